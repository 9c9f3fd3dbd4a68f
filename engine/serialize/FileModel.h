#pragma once
// Internal: a scene or template file after parsing and checking, before anything is created.
// Descriptions point into the parsed JSON, which lives as long as they do.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/TypeInfo.h"

namespace eng {

class GameObject;

namespace detail {

struct ObjectDesc;
struct TemplateData;

// Local ids of one file: their descriptions while checking, their objects once created.
struct IdTable {
  const std::unordered_map<int, const ObjectDesc*>* descs = nullptr;
  std::unordered_map<int, GameObject*> live;
  const ObjectDesc* FindDesc(int id) const {
    if (!descs) return nullptr;
    auto it = descs->find(id);
    return it == descs->end() ? nullptr : it->second;
  }
};

struct ComponentDesc {
  const TypeInfo* type = nullptr;
  const Json* json = nullptr;
};

// Fields set on a component inside a placed template.
struct OverrideDesc {
  std::string path;  // child path from the template root ("" for the root)
  const TypeInfo* type = nullptr;
  const Json* json = nullptr;
};

struct ObjectDesc {
  const Json* json = nullptr;
  int id = 0;
  std::string name = "GameObject";
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  bool hasName = false, hasTag = false, hasLayer = false, hasActive = false;
  bool hasPosition = false, hasRotation = false, hasScale = false;
  Vector3 position;
  Quaternion rotation = Quaternion::identity();
  Vector3 scale = Vector3::one();
  const TypeInfo* transformType = nullptr;  // a registered Transform subclass, or null
  const Json* transformJson = nullptr;
  std::vector<ComponentDesc> components;
  std::vector<ObjectDesc> children;
  std::shared_ptr<const TemplateData> templ;  // a placed template
  std::vector<OverrideDesc> overrides;
  // What references to this object can find: its transform's type, then its components'.
  std::vector<const TypeInfo*> types;
};

struct TemplateData {
  std::string path;
  std::unique_ptr<Json> json;
  ObjectDesc root;
  std::unordered_map<int, const ObjectDesc*> ids;
};

}  // namespace detail
}  // namespace eng

namespace eng::detail {

// Content paths: relative ones are under Application::contentPath().
std::string ResolveContentPath(const std::string& path);
// How a file is named in messages: relative to the content folder when it is inside it.
std::string DisplayName(const std::string& path);
bool ReadTextFile(const std::string& path, std::string& text, std::string& error);
// Parses JSON (comments allowed); a syntax error names the line and column.
bool ParseJsonText(std::string_view text, const std::string& display, Json& out, std::string& error);
std::shared_ptr<const TemplateData> LoadTemplateData(const std::string& path, std::string& error);
bool IsTemplateLoading(const std::string& path);

}  // namespace eng::detail

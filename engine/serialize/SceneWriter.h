#pragma once
// Writing scenes and templates in the format SceneFile.h reads. Objects get local ids in
// depth-first order; references to objects outside what is written become null with a warning.
#include <string>
#include <vector>

#include "engine/serialize/Json.h"

namespace eng {

class GameObject;
class Scene;

// One object tree (the template file format). Needs <nlohmann/json.hpp> to use the value.
Json ToJson(const GameObject& root, std::vector<std::string>* warnings = nullptr);
// A whole scene: {"objects": [...]}.
Json SceneToJson(const Scene& scene, std::vector<std::string>* warnings = nullptr);
std::string ToJsonText(const GameObject& root, std::vector<std::string>* warnings = nullptr);
std::string SceneToJsonText(const Scene& scene, std::vector<std::string>* warnings = nullptr);

// Writes the file atomically (a temporary file renamed over it); false with `error` on failure.
bool SaveScene(const Scene& scene, const std::string& path, std::string& error);
bool SaveTemplate(const GameObject& root, const std::string& path, std::string& error);

}  // namespace eng

/*
 * Turns live object trees into JSON and stores the text on disk. Writing an object takes two
 * passes sharing one WriteContext: the first numbers every object to be written, the second builds
 * the JSON and looks those numbers up. Both passes skip children that are being destroyed, and
 * these filters must stay the same so that each object written has an id. Scene, template and data
 * asset saves all end in the same temporary-file-and-rename step.
 */
#include "engine/serialize/SceneWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/Codec.h"
#include "engine/serialize/FileModel.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/serialize/WriteContext.h"

namespace eng {
namespace {

// `next` is shared by reference through the recursion, so ids stay unique across subtrees and
// roots. A root with children A and B, where A has a child C, gives root 1, A 2, C 3, B 4.
void AssignIds(const GameObject& go, WriteContext& ctx, int& next) {
  ctx.SetId(&go, next++);
  for (Transform* c : go.transform()->children())
    if (!c->gameObject()->IsDestroying()) AssignIds(*c->gameObject(), ctx, next);
}

Json WriteTransform(const Transform& t, WriteContext& ctx) {
  Json out = Json::object();
  Vector3 p = t.localPosition();
  Vector3 e = t.localEulerAngles();
  Vector3 s = t.localScale();
  Codec<Vector3>::Write(out["position"], p, ctx);
  Codec<Vector3>::Write(out["rotation"], e, ctx);
  Codec<Vector3>::Write(out["scale"], s, ctx);
  // Compares the exact dynamic type, so a plain Transform gets no "type" key and a subclass adds
  // its name and its own fields.
  if (typeid(t) != typeid(Transform)) {
    if (const TypeInfo* type = TypeRegistry::FindFor(t)) {
      out["type"] = type->name;
      // The field writers take an untyped address, so fromComponent must first convert the base
      // pointer; it accepts only a non-const one, hence the cast.
      detail::WriteFields(out, type->fromComponent(const_cast<Transform*>(&t)), *type, ctx);
    } else {
      ctx.Warn("the transform of '" + t.gameObject()->name() + "' is of an unregistered type; written as a Transform");
    }
  }
  return out;
}

Json WriteObject(const GameObject& go, WriteContext& ctx) {
  Json o = Json::object();
  o["id"] = ctx.IdOf(&go);
  o["name"] = go.name();
  if (go.tag() != "Untagged") o["tag"] = go.tag();
  if (go.layer() != 0) o["layer"] = go.layer();
  if (!go.activeSelf()) o["active"] = false;
  o["transform"] = WriteTransform(*go.transform(), ctx);
  Json comps = Json::array();
  for (auto& c : go.components()) {
    // The transform is also in the component list but was already written under its own key.
    if (c.get() == go.transform() || c->IsDestroying()) continue;
    const TypeInfo* type = TypeRegistry::FindFor(*c);
    if (!type) {
      ctx.Warn("a component of '" + go.name() + "' (" + typeid(*c).name() + ") is not registered; left out");
      continue;
    }
    Json cj = Json::object();
    cj["type"] = type->name;
    // The cast is valid only after isBehaviour has been tested. Only the false state is stored.
    if (type->isBehaviour && !static_cast<const Behaviour*>(c.get())->enabled()) cj["enabled"] = false;
    detail::WriteFields(cj, type->fromComponent(c.get()), *type, ctx);
    comps.push_back(std::move(cj));
  }
  if (!comps.empty()) o["components"] = std::move(comps);
  Json children = Json::array();
  for (Transform* c : go.transform()->children())
    if (!c->gameObject()->IsDestroying()) children.push_back(WriteObject(*c->gameObject(), ctx));
  if (!children.empty()) o["children"] = std::move(children);
  return o;
}

void Report(const WriteContext& ctx, std::vector<std::string>* warnings) {
  if (warnings) *warnings = ctx.warnings();
}

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error) {
  namespace fs = std::filesystem;
  std::string full = detail::ResolveContentPath(path);
  std::string tmp = full + ".tmp";
  {
    // The inner scope closes the stream before the rename below.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = detail::DisplayName(full) + ": cannot write the file";
      return false;
    }
    out << text;
    // Buffered output may fail only when flushed, so the check comes after this.
    out.flush();
    if (!out) {
      error = detail::DisplayName(full) + ": writing failed";
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, full, ec);
  if (ec) {
    error = detail::DisplayName(full) + ": " + ec.message();
    // This reuses `ec`, so the message has to be built first.
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace

Json ToJson(const GameObject& root, std::vector<std::string>* warnings) {
  WriteContext ctx;
  int next = 1;
  AssignIds(root, ctx, next);
  Json out = WriteObject(root, ctx);
  Report(ctx, warnings);
  return out;
}

Json SceneToJson(const Scene& scene, std::vector<std::string>* warnings) {
  WriteContext ctx;
  int next = 1;
  std::vector<const GameObject*> roots;
  for (Transform* r : scene.roots())
    if (!r->gameObject()->IsDestroying()) roots.push_back(r->gameObject());
  // Every root is numbered before any is written, so an object in the first root can refer to one
  // in the last.
  for (const GameObject* r : roots) AssignIds(*r, ctx, next);
  Json objects = Json::array();
  for (const GameObject* r : roots) objects.push_back(WriteObject(*r, ctx));
  Report(ctx, warnings);
  return Json{{"objects", std::move(objects)}};
}

std::string ToJsonText(const GameObject& root, std::vector<std::string>* warnings) {
  return ToJson(root, warnings).dump(2) + "\n";
}

std::string SceneToJsonText(const Scene& scene, std::vector<std::string>* warnings) {
  return SceneToJson(scene, warnings).dump(2) + "\n";
}

bool SaveScene(const Scene& scene, const std::string& path, std::string& error) {
  return WriteFileAtomically(path, SceneToJsonText(scene), error);
}

namespace detail {
bool SaveDataAsset(const std::string& path, const TypeInfo& type, FunctionRef<void(Json&, WriteContext&)> write,
                   std::string& error) {
  WriteContext ctx;
  Json out = Json::object();
  write(out, ctx);
  // Set after the callback, so it replaces any "type" key the callback wrote.
  out["type"] = type.name;
  return WriteFileAtomically(path, out.dump(2) + "\n", error);
}
}  // namespace detail

bool SaveTemplate(const GameObject& root, const std::string& path, std::string& error) {
  return WriteFileAtomically(path, ToJsonText(root), error);
}

}  // namespace eng

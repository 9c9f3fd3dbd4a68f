/*
 * Turns JSON text into live scene objects, template instances and data assets. Scene and template
 * text goes through the same steps: Parser builds an ObjectDesc tree that points into the JSON,
 * ReadObjectFields walks the tree with no live targets to check the field values, Build creates
 * the objects, and ReadObjectFields walks it again to fill them. The JSON must therefore outlive
 * its descriptions. A data asset takes a shorter way, being read in one pass into a fresh object.
 * Templates and data assets stay in process-wide caches keyed by resolved path, and a stack of
 * files in progress beside each cache stops a file from loading itself without end.
 */
#include "engine/serialize/SceneFile.h"

#include "engine/serialize/JsonParse.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "engine/runtime/Application.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/FileModel.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "engine/serialize/TypeRegistry.h"

namespace eng {
namespace detail {
namespace fs = std::filesystem;

// ============================================================ files

std::string ResolveContentPath(const std::string& path) {
  // The work is on the path's text alone, so the file need not exist and links are not followed.
  // "ui/../a.json" and "a.json" give the same result, which lets the caches use it as their key.
  fs::path p(path);
  if (p.is_absolute()) return p.lexically_normal().string();
  return (Application::contentPath() / p).lexically_normal().string();
}

std::string DisplayName(const std::string& path) {
  fs::path p = fs::path(path).lexically_normal();
  fs::path root = Application::contentPath().lexically_normal();
  // lexically_relative gives an empty path when one side is absolute and the other is not. With
  // root /game/content, /game/content/ui/a.json shows as "ui/a.json", while /game/other/a.json
  // would begin with ".." and is shown in full instead.
  if (!root.empty() && p.is_absolute() == root.is_absolute()) {
    fs::path rel = p.lexically_relative(root);
    if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
  }
  return p.generic_string();
}

bool ReadTextFile(const std::string& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = DisplayName(path) + ": cannot read the file";
    return false;
  }
  // For an empty file the stream insertion sets a fail bit on `ss`, but str() still gives "". The
  // function then returns true, and it is left to the JSON parser to judge the empty text.
  std::stringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

bool ParseJsonText(std::string_view text, const std::string& display, Json& out, std::string& error) {
  // The last argument allows comments, so the scene, template and data asset files read here may
  // all contain them.
  return ParseJson(text, display, out, error, true);
}

// ============================================================ parsing and checking

namespace {

std::string Kind(const Json& j) {
  if (j.is_object()) return "an object";
  if (j.is_array()) return "a list";
  if (j.is_string()) return "a string";
  if (j.is_boolean()) return "true/false";
  if (j.is_number()) return "a number";
  return "null";
}

// Such keys are skipped before any lookup, so a note like "_todo" is allowed beside real keys. It
// also means that a component field cannot be reached under a key starting with '_'.
bool IsComment(const std::string& key) { return !key.empty() && key[0] == '_'; }

// Walks one name at a time: "Hand/Finger" takes "Hand" (start 0, slash 4), then "Finger" from 5.
// An empty path gives the root itself, the first of several children with the same name wins, and
// a missing name ends the walk with null.
const ObjectDesc* FindByPath(const ObjectDesc& root, const std::string& path) {
  const ObjectDesc* cur = &root;
  size_t start = 0;
  while (cur && start < path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const ObjectDesc* next = nullptr;
    for (const ObjectDesc& c : cur->children)
      if (c.name == part) {
        next = &c;
        break;
      }
    cur = next;
    start = slash == std::string::npos ? path.size() : slash + 1;
  }
  return cur;
}

// IsBaseOf makes a base type match too, so an override may name a base class of the component the
// template holds. `types` must be complete before this is asked, which holds for a loaded
// template.
bool HasType(const ObjectDesc& d, const TypeInfo& type) {
  for (const TypeInfo* t : d.types)
    if (type.IsBaseOf(*t)) return true;
  return false;
}

// Builds descriptions from JSON, checking structure, ids and type names (not field values).
class Parser {
 public:
  // `ids` gets the address of each description that has an id, so the caller must keep both the
  // map and the descriptions in place for as long as ids are looked up.
  Parser(ReadContext& ctx, std::unordered_map<int, const ObjectDesc*>& ids) : ctx_(ctx), ids_(ids) {}

  bool Object(const Json& j, ObjectDesc& d) {
    if (!j.is_object()) return ctx_.Fail("expected an object, found " + Kind(j));
    d.json = &j;
    // Name and id come first, whatever the order of keys in the file, so that errors in the
    // remaining keys are reported against this object.
    if (!NameAndId(j, d)) return false;
    ctx_.SetObject(d.name, d.id);
    // The template must be loaded before the key loop: "overrides" is checked against its
    // descriptions, and a transform "type" is refused when a template is present.
    if (auto it = j.find("template"); it != j.end() && !PlacedTemplate(*it, d)) return false;
    for (auto& [key, value] : j.items()) {
      if (IsComment(key) || key == "name" || key == "id" || key == "template") continue;
      ReadContext::Scope at(ctx_, key);
      if (!Key(key, value, d)) return false;
    }
    // A placed template has already copied the types of its root, transform included, so just the
    // components added here are appended. Otherwise the list starts with the object's own
    // transform type.
    if (!d.templ) d.types.push_back(d.transformType ? d.transformType : TypeRegistry::Find("Transform"));
    for (const ComponentDesc& c : d.components) d.types.push_back(c.type);
    return true;
  }

  bool Objects(const Json& j, std::vector<ObjectDesc>& out) {
    if (!j.is_array()) return ctx_.Fail("expected a list of objects, found " + Kind(j));
    // Creating and walking the tree recurse; a bound keeps a hostile file from the stack's end.
    if (++depth_ > kMaxDepth) return ctx_.Fail("objects are nested more than " + std::to_string(kMaxDepth) + " deep");
    // Gives the level back on the exits below, so sibling lists count from the same depth. With a
    // limit of 200, the 200th nested list passes and the 201st fails.
    struct Leave {
      int& d;
      ~Leave() { --d; }
    } leave{depth_};
    out.resize(j.size());  // sized once: ids point at the elements
    for (size_t i = 0; i < j.size(); ++i) {
      ReadContext::Scope at(ctx_, i);
      if (!Object(j[i], out[i])) return false;
    }
    return true;
  }

 private:
  bool NameAndId(const Json& j, ObjectDesc& d) {
    if (auto it = j.find("name"); it != j.end()) {
      ReadContext::Scope at(ctx_, "name");
      if (!it->is_string()) return ctx_.Fail("expected a string, found " + Kind(*it));
      d.name = it->get<std::string>();
      d.hasName = true;
    }
    if (auto it = j.find("id"); it != j.end()) {
      ReadContext::Scope at(ctx_, "id");
      // Lets errors about the id name the object while the id itself is not yet accepted; Object
      // sets the pair again with the real id.
      ctx_.SetObject(d.name, 0);
      // The integer test runs first, so 3.0 is refused without being converted. An unsigned value
      // too large for long long wraps to a negative one, as 18446744073709551615 does to -1, and
      // fails the lower bound.
      if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > INT_MAX)
        return ctx_.Fail("an id is a whole number from 1 up");
      d.id = it->get<int>();
      // emplace leaves an existing entry alone, so on a duplicate `pos` is the earlier holder,
      // whose name goes into the message. An object without an id keeps the value that Build tests
      // as 0 and never enters the map.
      auto [pos, added] = ids_.emplace(d.id, &d);
      if (!added) return ctx_.Fail("duplicate id " + std::to_string(d.id) + " (also used by '" + pos->second->name + "')");
    }
    return true;
  }

  // The has... flags record that a key was present. Build needs them for placed templates, where
  // an absent key must leave the template's own value standing.
  bool Key(const std::string& key, const Json& value, ObjectDesc& d) {
    if (key == "tag") {
      if (!value.is_string()) return ctx_.Fail("expected a string, found " + Kind(value));
      d.tag = value.get<std::string>();
      d.hasTag = true;
    } else if (key == "layer") {
      if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 31)
        return ctx_.Fail("a layer is a number from 0 to 31");
      d.layer = value.get<int>();
      d.hasLayer = true;
    } else if (key == "active") {
      if (!value.is_boolean()) return ctx_.Fail("expected true or false, found " + Kind(value));
      d.active = value.get<bool>();
      d.hasActive = true;
    } else if (key == "transform") {
      return TransformKey(value, d);
    } else if (key == "components") {
      return Components(value, d);
    } else if (key == "children") {
      if (!Objects(value, d.children)) return false;
      // Parsing the children made the last of them the current object, so this one is set again
      // before its remaining keys are read.
      ctx_.SetObject(d.name, d.id);
    } else if (key == "overrides") {
      if (!d.templ) return ctx_.Fail("\"overrides\" belongs to a placed template (an object with \"template\")");
      return Overrides(value, d);
    } else {
      return ctx_.Fail("unknown key '" + key +
                       "' (an object has id, name, tag, layer, active, transform, components, children)");
    }
    return true;
  }

  bool TransformKey(const Json& j, ObjectDesc& d) {
    if (!j.is_object()) return ctx_.Fail("expected an object {position, rotation, scale}, found " + Kind(j));
    d.transformJson = &j;
    // "type" is read ahead of the loop because it decides whether keys other than position,
    // rotation and scale may be a subclass's fields or are errors.
    if (auto it = j.find("type"); it != j.end()) {
      ReadContext::Scope at(ctx_, "type");
      if (!it->is_string()) return ctx_.Fail("expected a Transform type name");
      const TypeInfo* t = TypeRegistry::Find(it->get<std::string>());
      // `create` is null for an abstract type or one without a default constructor. Refusing those
      // here lets Build call it unconditionally.
      if (!t || !t->isTransform || !t->create)
        return ctx_.Fail("'" + it->get<std::string>() + "' is not a registered Transform type");
      if (d.templ) return ctx_.Fail("a placed template keeps its template's transform type");
      // Plain "Transform" leaves transformType null, just as if no type were given: Build then
      // uses the ordinary Create, and unknown keys are refused below.
      if (t->name != "Transform") d.transformType = t;
    }
    for (auto& [key, value] : j.items()) {
      if (IsComment(key) || key == "type") continue;
      ReadContext::Scope at(ctx_, key);
      if (key == "position") {
        // The three values are decoded into the description during the check and set by Build,
        // which is why ReadObjectFields later skips these keys.
        if (!Codec<Vector3>::Read(value, d.position, ctx_)) return false;
        d.hasPosition = true;
      } else if (key == "rotation") {
        if (!Codec<Quaternion>::Read(value, d.rotation, ctx_)) return false;
        d.hasRotation = true;
      } else if (key == "scale") {
        if (!Codec<Vector3>::Read(value, d.scale, ctx_)) return false;
        d.hasScale = true;
      } else if (!d.transformType) {
        return ctx_.Fail("unknown key '" + key + "' in a transform (position, rotation, scale)");
      }  // a subclass's own fields are checked with the other fields
    }
    return true;
  }

  bool Components(const Json& j, ObjectDesc& d) {
    if (!j.is_array()) return ctx_.Fail("expected a list of components, found " + Kind(j));
    for (size_t i = 0; i < j.size(); ++i) {
      ReadContext::Scope at(ctx_, i);
      const Json& c = j[i];
      if (!c.is_object()) return ctx_.Fail("expected a component object, found " + Kind(c));
      auto type = c.find("type");
      if (type == c.end() || !type->is_string()) return ctx_.Fail("a component needs \"type\": \"<registered name>\"");
      // Adds "type" to the path, so an unknown name in the second component is reported at
      // ".../components/1/type".
      ReadContext::Scope typeAt(ctx_, "type");
      const std::string& name = type->get_ref<const std::string&>();
      const TypeInfo* t = TypeRegistry::Find(name);
      if (!t) return ctx_.Fail("unknown component type '" + name + "'");
      if (!t->isComponent) return ctx_.Fail("'" + name + "' is not a component");
      if (t->isTransform) return ctx_.Fail("the transform is given by the object's \"transform\" key");
      if (!t->create) return ctx_.Fail("'" + name + "' is abstract; name a concrete type");
      // Keeps pointers to the registered type and to the JSON object. The fields are left for
      // ReadObjectFields, as a reference in them may name an object further down whose id has not
      // been collected yet.
      d.components.push_back({t, &c});
    }
    return true;
  }

  bool PlacedTemplate(const Json& j, ObjectDesc& d) {
    ReadContext::Scope at(ctx_, "template");
    if (!j.is_string()) return ctx_.Fail("expected a template path, found " + Kind(j));
    std::string error;
    // May parse another file, which can place templates in turn; a loop comes back as an error
    // from LoadTemplateData. The shared pointer keeps the descriptions alive even if the cache is
    // cleared.
    d.templ = LoadTemplateData(j.get<std::string>(), error);
    if (!d.templ) return ctx_.Fail("cannot place template: " + error);
    // The borrowed name serves messages and path lookups. hasName stays false, so Build does not
    // rename the instance.
    if (!d.hasName) d.name = d.templ->root.name;
    d.types = d.templ->root.types;
    ctx_.SetObject(d.name, d.id);
    return true;
  }

  bool Overrides(const Json& j, ObjectDesc& d) {
    if (!j.is_array()) return ctx_.Fail("expected a list of overrides, found " + Kind(j));
    for (size_t i = 0; i < j.size(); ++i) {
      ReadContext::Scope at(ctx_, i);
      const Json& o = j[i];
      if (!o.is_object()) return ctx_.Fail("expected {\"path\": ..., \"type\": ..., fields}, found " + Kind(o));
      OverrideDesc od;
      od.json = &o;
      if (auto p = o.find("path"); p != o.end()) {
        if (!p->is_string()) return ctx_.Fail("\"path\" is a child path like \"Hand/Finger\"");
        od.path = p->get<std::string>();
      }
      auto type = o.find("type");
      if (type == o.end() || !type->is_string()) return ctx_.Fail("an override needs \"type\": \"<component type>\"");
      od.type = TypeRegistry::Find(type->get<std::string>());
      if (!od.type || !od.type->isComponent) return ctx_.Fail("unknown component type '" + type->get<std::string>() + "'");
      // A missing "path" leaves od.path empty, which selects the template's root. Target and type
      // are checked against the descriptions, so a wrong override is found before anything is
      // created.
      const ObjectDesc* target = FindByPath(d.templ->root, od.path);
      if (!target) return ctx_.Fail("the template has no child '" + od.path + "'");
      if (!HasType(*target, *od.type))
        return ctx_.Fail("'" + (od.path.empty() ? target->name : od.path) + "' in the template has no " + od.type->name);
      d.overrides.push_back(std::move(od));
    }
    return true;
  }

  static constexpr int kMaxDepth = 200;
  ReadContext& ctx_;
  std::unordered_map<int, const ObjectDesc*>& ids_;
  int depth_ = 0;
};

}  // namespace

// ============================================================ fields: checked, then applied

struct Built {
  // Stays null until Build has created the object, and DestroyBuilt accepts that, so a
  // half-finished tree can be handed to it.
  GameObject* go = nullptr;
  std::vector<Component*> components;  // parallel to the description's components
  // In the same order as the description's children, since ReadObjectFields pairs the two lists by
  // index.
  std::vector<Built> children;
};

namespace {

// Reads one component's keys. `target` is null while checking.
bool ReadComponentKeys(const Json& j, const TypeInfo& type, Component* target, ReadContext& ctx,
                       std::initializer_list<std::string_view> skip) {
  // The field functions cast this void* back to the class that `type` describes, so it must come
  // from the same TypeInfo's fromComponent. When null, reflected fields are decoded into a scratch
  // value, which checks them without an object.
  void* object = target ? type.fromComponent(target) : nullptr;
  for (auto& [key, value] : j.items()) {
    // `skip` names the keys that belong to the file's structure, such as "type" or "path"; without
    // it they would be reported as unknown fields.
    if (IsComment(key) || std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
    ReadContext::Scope at(ctx, key);
    // Taken before the field lookup, so this key is always the component's switch. A type that is
    // not a Behaviour has none, and the key is an error there.
    if (key == "enabled") {
      if (!type.isBehaviour) return ctx.Fail(type.name + " cannot be disabled (it is not a Behaviour)");
      bool on = true;
      if (!detail::ReadBool(value, on, ctx)) return false;
      if (target) static_cast<Behaviour*>(target)->SetEnabled(on);
      continue;
    }
    const FieldInfo* f = type.FindField(key);
    if (!f) return ctx.Fail("unknown field '" + key + "' of " + type.name + " (fields: " + type.FieldList() + ")");
    if (!f->read(value, object, ctx)) return false;
  }
  return true;
}

// Takes the first live match. isInstance is a dynamic_cast for reflected components, so a derived
// component answers for its base type, in line with HasType during the check.
Component* FindComponent(GameObject* go, const TypeInfo& type) {
  for (auto& c : go->components())
    if (!c->IsDestroying() && type.isInstance(c.get())) return c.get();
  return nullptr;
}

// `b` is null while checking and mirrors `d` while applying. Both passes walk in the same order
// and push the same path segments, so an error reads alike in either.
bool ReadObjectFields(const ObjectDesc& d, const Built* b, ReadContext& ctx) {
  ctx.SetObject(d.name, d.id);
  if (d.transformType) {
    ReadContext::Scope at(ctx, "transform");
    if (!ReadComponentKeys(*d.transformJson, *d.transformType, b ? b->go->transform() : nullptr, ctx,
                           {"type", "position", "rotation", "scale"}))
      return false;
  }
  // BuildTemplate has already filled the instance from the template's file, so overrides land on
  // top and fields they do not list keep the template's values.
  if (!d.overrides.empty()) {
    ReadContext::Scope at(ctx, "overrides");
    for (size_t i = 0; i < d.overrides.size(); ++i) {
      ReadContext::Scope item(ctx, i);
      const OverrideDesc& o = d.overrides[i];
      Component* target = nullptr;
      if (b) {
        // The path was checked against descriptions; here it is looked up again among the live
        // transforms, and the null test turns a mismatch into an error instead of a null
        // dereference.
        Transform* t = o.path.empty() ? b->go->transform() : b->go->transform()->Find(o.path);
        target = t ? FindComponent(t->gameObject(), *o.type) : nullptr;
        if (!target) return ctx.Fail("the placed template has no " + o.type->name + " at '" + o.path + "'");
      }
      if (!ReadComponentKeys(*o.json, *o.type, target, ctx, {"type", "path"})) return false;
    }
  }
  if (!d.components.empty()) {
    ReadContext::Scope at(ctx, "components");
    for (size_t i = 0; i < d.components.size(); ++i) {
      ReadContext::Scope item(ctx, i);
      const ComponentDesc& c = d.components[i];
      if (!ReadComponentKeys(*c.json, *c.type, b ? b->components[i] : nullptr, ctx, {"type"})) return false;
    }
  }
  if (!d.children.empty()) {
    ReadContext::Scope at(ctx, "children");
    for (size_t i = 0; i < d.children.size(); ++i) {
      ReadContext::Scope item(ctx, i);
      if (!ReadObjectFields(d.children[i], b ? &b->children[i] : nullptr, ctx)) return false;
    }
    // The children changed the current object, so it is set back for the caller.
    ctx.SetObject(d.name, d.id);
  }
  return true;
}

// ============================================================ creating

GameObject* BuildTemplate(const TemplateData& t, Transform* parent, std::string& error);

// Creates the tree but reads no component fields of this file, since references in them need the
// objects in `ids.live` first. On failure b.go may hold a partial tree, and the caller destroys it
// from the root.
bool Build(const ObjectDesc& d, Transform* parent, IdTable& ids, Built& b, std::string& error) {
  if (d.templ) {
    b.go = BuildTemplate(*d.templ, parent, error);
    if (!b.go) return false;
    if (d.hasName) b.go->SetName(d.name);
    if (d.hasTag) b.go->SetTag(d.tag);
    if (d.hasLayer) b.go->SetLayer(d.layer);
  } else {
    if (d.transformType) {
      std::unique_ptr<Component> t = d.transformType->create();
      // Ownership moves from the Component pointer to a Transform pointer in one expression. The
      // cast relies on TransformKey having accepted only types with isTransform.
      b.go = GameObject::Create(d.name, parent, std::unique_ptr<Transform>(static_cast<Transform*>(t.release())));
    } else {
      b.go = GameObject::Create(d.name, parent);
    }
    b.go->SetTag(d.tag);
    if (d.layer != 0) b.go->SetLayer(d.layer);
  }
  Transform* tr = b.go->transform();
  // Absent keys set nothing, so a placed template keeps the position, rotation or scale from its
  // own file.
  if (d.hasPosition) tr->SetLocalPosition(d.position);
  if (d.hasRotation) tr->SetLocalRotation(d.rotation);
  if (d.hasScale) tr->SetLocalScale(d.scale);
  b.components.reserve(d.components.size());
  // On a placed template these are added to the components it already has; b.components holds just
  // the added ones, matching d.components index for index.
  for (const ComponentDesc& c : d.components) b.components.push_back(b.go->AddComponentInstance(c.type->create()));
  b.children.resize(d.children.size());
  for (size_t i = 0; i < d.children.size(); ++i)
    if (!Build(d.children[i], tr, ids, b.children[i], error)) return false;
  // Done after the components and children are in place. If the key is absent and `active` is true
  // nothing is called, so a placed template keeps the state its own file gave it.
  if (d.hasActive || !d.active) b.go->SetActive(d.active);
  if (d.id != 0) ids.live[d.id] = b.go;
  return true;
}

void DestroyBuilt(GameObject* go) {
  if (go) World::Get().DestroyNow(go);
}

// Creates and fills one instance, or returns null after destroying what was made. It opens no
// World batch itself; its callers do so.
GameObject* BuildTemplate(const TemplateData& t, Transform* parent, std::string& error) {
  // A fresh table per instance: id 1 in a template does not clash with id 1 in the scene placing
  // it, and two instances each resolve references to their own objects.
  IdTable ids;
  ids.descs = &t.ids;
  Built b;
  if (!Build(t.root, parent, ids, b, error)) {
    DestroyBuilt(b.go);
    return nullptr;
  }
  ReadContext ctx(t.path, ReadContext::Mode::Apply, &ids);
  if (!ReadObjectFields(t.root, &b, ctx)) {
    error = ctx.error();
    DestroyBuilt(b.go);
    return nullptr;
  }
  return b.go;
}

// ============================================================ templates

struct TemplateCache {
  // Entries are shared, so clearing the map frees only those templates that no description or
  // handle still holds.
  std::unordered_map<std::string, std::shared_ptr<const TemplateData>> loaded;
  std::vector<std::string> loading;  // files being parsed, innermost last
};

TemplateCache& Templates() {
  static TemplateCache c;
  return c;
}

std::string CacheKey(const std::string& path) { return ResolveContentPath(path); }

}  // namespace

bool IsTemplateLoading(const std::string& path) {
  auto& l = Templates().loading;
  return std::find(l.begin(), l.end(), CacheKey(path)) != l.end();
}

std::shared_ptr<const TemplateData> LoadTemplateData(const std::string& path, std::string& error) {
  TemplateCache& cache = Templates();
  const std::string key = CacheKey(path);
  // Only fully checked templates are in `loaded`; one still being parsed is found in `loading`
  // instead.
  if (auto it = cache.loaded.find(key); it != cache.loaded.end()) return it->second;
  const std::string display = DisplayName(key);
  // Finds indirect loops too: if A places B and B places A, the stack is [A, B] when A is asked
  // for again.
  if (std::find(cache.loading.begin(), cache.loading.end(), key) != cache.loading.end()) {
    error = display + ": the template places itself inside itself";
    return nullptr;
  }
  std::string text;
  if (!ReadTextFile(key, text, error)) return nullptr;
  // The descriptions point into the JSON and `ids` points at the descriptions, so all three live
  // in one heap object that does not move once shared.
  auto data = std::make_shared<TemplateData>();
  data->path = display;
  data->json = std::make_unique<Json>();
  if (!ParseJsonText(text, display, *data->json, error)) return nullptr;
  cache.loading.push_back(key);
  IdTable ids;
  ids.descs = &data->ids;
  ReadContext ctx(display, ReadContext::Mode::Validate, &ids);
  Parser parser(ctx, data->ids);
  // The field check needs the complete id map, so it runs after the whole tree is parsed and is
  // skipped if parsing failed.
  bool ok = parser.Object(*data->json, data->root) && ReadObjectFields(data->root, nullptr, ctx);
  cache.loading.pop_back();
  // A failure is not cached, so the next request reads the file again and can succeed once the
  // file is corrected.
  if (!ok) {
    error = ctx.error();
    return nullptr;
  }
  cache.loaded[key] = data;
  return data;
}

// ============================================================ data assets

namespace {
struct AssetCacheEntry {
  // Remembers what the untyped pointer was made as. A hit must match exactly; asking for the same
  // file as a base class is an error.
  std::type_index type;
  std::shared_ptr<void> data;
};
struct AssetCache {
  std::unordered_map<std::string, AssetCacheEntry> loaded;
  std::vector<std::string> loading;
};
AssetCache& Assets() {
  static AssetCache c;
  return c;
}
}  // namespace

std::shared_ptr<void> LoadDataAsset(const std::string& path, const TypeInfo& type,
                                    FunctionRef<std::shared_ptr<void>()> make,
                                    FunctionRef<bool(const Json&, void*, ReadContext&)> read, std::string& error) {
  AssetCache& cache = Assets();
  const std::string key = CacheKey(path);
  const std::string display = DisplayName(key);
  if (auto it = cache.loaded.find(key); it != cache.loaded.end()) {
    if (it->second.type == type.type) return it->second.data;
    error = display + ": already loaded as another type than " + type.name;
    return nullptr;
  }
  if (std::find(cache.loading.begin(), cache.loading.end(), key) != cache.loading.end()) {
    error = display + ": the data asset refers to itself";
    return nullptr;
  }
  std::string text;
  if (!ReadTextFile(key, text, error)) return nullptr;
  Json json;
  if (!ParseJsonText(text, display, json, error)) return nullptr;
  // One Apply pass is enough here: the object is new and unshared, so on failure it is simply
  // dropped. There is no id table, as the file holds no scene objects.
  ReadContext ctx(display, ReadContext::Mode::Apply);
  if (!json.is_object()) {
    ctx.Fail("a data asset is an object of " + type.name + " fields, found " + Kind(json));
    error = ctx.error();
    return nullptr;
  }
  if (auto t = json.find("type"); t != json.end()) {
    ReadContext::Scope at(ctx, "type");
    if (!t->is_string() || t->get<std::string>() != type.name) {
      ctx.Fail("this file holds " + (t->is_string() ? "a " + t->get<std::string>() : std::string("an unnamed type")) +
               ", not a " + type.name);
      error = ctx.error();
      return nullptr;
    }
    // Removed so that `read` sees just the asset's fields. The iterator `t` is invalid from here
    // on.
    json.erase("type");
  }
  std::shared_ptr<void> data = make();
  cache.loading.push_back(key);
  // Fields may load further assets, which come back through this function; the entry in `loading`
  // is what stops a circle. The push and pop must stay paired around this call.
  bool ok = read(json, data.get(), ctx);
  cache.loading.pop_back();
  if (!ok) {
    error = ctx.error();
    return nullptr;
  }
  cache.loaded.emplace(key, AssetCacheEntry{type.type, data});
  return data;
}

void LogAssetError(const std::string& error) { Debug::LogError("SERIALIZE: " + error); }

// ============================================================ loading a scene file

namespace {

// Parses and checks a file of {"objects": [...]}, then creates it in `into` (or the active
// scene) inside a World batch. Nothing is created unless the whole file is sound.
bool LoadObjects(Scene* into, const Json& json, const std::string& display, std::string& error,
                 std::vector<GameObject*>* rootsOut) {
  std::unordered_map<int, const ObjectDesc*> descs;
  IdTable ids;
  ids.descs = &descs;
  ReadContext check(display, ReadContext::Mode::Validate, &ids);
  std::vector<ObjectDesc> roots;
  Parser parser(check, descs);
  if (!json.is_object()) {
    check.Fail("expected {\"objects\": [...]}, found " + Kind(json));
    error = check.error();
    return false;
  }
  // An empty file would load as an empty scene and leave a level waiting for ever.
  if (!json.contains("objects")) {
    check.Fail("expected {\"objects\": [...]}: the file has no \"objects\"");
    error = check.error();
    return false;
  }
  // The breaks below only leave a loop, and the context keeps the first error, so check.failed()
  // after the loop decides the outcome.
  for (auto& [key, value] : json.items()) {
    if (IsComment(key)) continue;
    ReadContext::Scope at(check, key);
    if (key != "objects") {
      check.Fail("unknown key '" + key + "' (a scene file holds \"objects\")");
      break;
    }
    if (!parser.Objects(value, roots)) break;
    check.ClearObject();
    for (size_t i = 0; i < roots.size(); ++i) {
      ReadContext::Scope item(check, i);
      if (!ReadObjectFields(roots[i], nullptr, check)) break;
    }
  }
  if (check.failed()) {
    error = check.error();
    return false;
  }
  if (!into && !rootsOut) return true;  // a check only (CheckSceneFile)

  World& w = World::Get();
  Scene* previous = w.activeScene();
  // The roots are created without a parent and Create is given no scene, so the target scene is
  // made active for the duration.
  if (into) w.SetActiveScene(into);
  w.BeginBatch();
  std::vector<Built> built(roots.size());
  bool ok = true;
  // All roots are created before any is filled, so a reference in the first object can name one in
  // the last.
  for (size_t i = 0; i < roots.size() && ok; ++i) ok = Build(roots[i], nullptr, ids, built[i], error);
  ReadContext apply(display, ReadContext::Mode::Apply, &ids);
  if (ok) {
    ReadContext::Scope at(apply, "objects");
    for (size_t i = 0; i < roots.size() && ok; ++i) {
      ReadContext::Scope item(apply, i);
      ok = ReadObjectFields(roots[i], &built[i], apply);
    }
    if (!ok) error = apply.error();
  }
  // `built` was sized up front, so roots that were never reached hold null and are skipped by
  // DestroyBuilt.
  if (!ok)
    for (Built& b : built) DestroyBuilt(b.go);
  else if (rootsOut)
    for (Built& b : built) rootsOut->push_back(b.go);
  // Restored before EndBatch, on success and failure alike, so whatever EndBatch runs sees the
  // previous scene as active.
  if (into) w.SetActiveScene(previous);
  w.EndBatch();
  return ok;
}

}  // namespace
}  // namespace detail

// `name` serves messages only and need not be a real path.
bool LoadSceneText(Scene& into, std::string_view text, std::string_view name, std::string& error) {
  Json json;
  std::string display(name);
  if (!detail::ParseJsonText(text, display, json, error)) return false;
  return detail::LoadObjects(&into, json, display, error, nullptr);
}

bool LoadSceneFile(Scene& into, const std::string& path, std::string& error) {
  std::string full = detail::ResolveContentPath(path);
  std::string text;
  if (!detail::ReadTextFile(full, text, error)) return false;
  return LoadSceneText(into, text, detail::DisplayName(full), error);
}

bool CheckSceneFile(const std::string& path, std::string& error) {
  std::string full = detail::ResolveContentPath(path);
  std::string text;
  Json json;
  if (!detail::ReadTextFile(full, text, error)) return false;
  const std::string display = detail::DisplayName(full);
  if (!detail::ParseJsonText(text, display, json, error)) return false;
  // With neither a scene nor a root list, LoadObjects stops after the check. Templates the file
  // names are still loaded and stay in the cache.
  return detail::LoadObjects(nullptr, json, display, error, nullptr);
}

// Data assets stay cached, unlike in ClearContentCaches. Template handles that already hold their
// data go on using it.
void ForgetCachedTemplates() { detail::Templates().loaded.clear(); }

// An empty result can also come from an empty "objects" list, so pass in an empty `error` and test
// it to tell failure apart.
std::vector<GameObject*> LoadObjectsText(std::string_view text, std::string_view name, std::string& error) {
  std::vector<GameObject*> roots;
  Json json;
  std::string display(name);
  if (!detail::ParseJsonText(text, display, json, error)) return roots;
  detail::LoadObjects(nullptr, json, display, error, &roots);
  return roots;
}

void InstallSceneLoader() {
  SceneManager::SetSceneLoader([](Scene& into, const std::string& path) {
    std::string error;
    if (LoadSceneFile(into, path, error)) return true;
    Debug::LogError("SERIALIZE: " + error);
    return false;
  });
}

// ============================================================ template handles

std::shared_ptr<const detail::TemplateData> Template::data() const {
  // Loads on first use and then keeps the result. After a failure data_ is still null, so each
  // later call tries, and logs, again.
  if (!data_ && !path_.empty()) {
    std::string error;
    data_ = detail::LoadTemplateData(path_, error);
    if (!data_) Debug::LogError("SERIALIZE: " + error);
  }
  return data_;
}

Template LoadTemplate(const std::string& path, std::string& error) {
  Template t(path);
  auto data = detail::LoadTemplateData(path, error);
  // The file is loaded here to report errors early, but the handle carries just the path; its
  // first data() call normally finds the template in the cache.
  return data ? t : Template();
}

Template LoadTemplate(const std::string& path) {
  std::string error;
  Template t = LoadTemplate(path, error);
  if (!t) Debug::LogError("SERIALIZE: " + error);
  return t;
}

void ClearContentCaches() {
  detail::Templates().loaded.clear();
  detail::Assets().loaded.clear();
}

bool Codec<Template>::Read(const Json& j, Template& out, ReadContext& ctx) {
  if (j.is_null()) {
    out = Template();
    return true;
  }
  if (!j.is_string()) return ctx.Fail("expected a template path, found " + detail::Kind(j));
  // null and "" both mean no template. Any other path is loaded at once, so a broken template
  // fails the file that names it, not a later Instantiate.
  const std::string& path = j.get_ref<const std::string&>();
  if (path.empty()) {
    out = Template();
    return true;
  }
  // A template may name itself (a spawner of its own kind); it is checked once it is loaded.
  if (!detail::IsTemplateLoading(path)) {
    std::string error;
    if (!detail::LoadTemplateData(path, error)) return ctx.Fail("cannot load template: " + error);
  }
  out = Template(path);
  return true;
}

void Codec<Template>::Write(Json& out, const Template& t, WriteContext&) {
  if (t)
    out = t.path();
  else
    out = nullptr;
}

// ============================================================ instantiating templates

namespace {
GameObject* InstantiateTemplate(const Template& source, Transform* parent, const Vector3* position,
                                const Quaternion* rotation) {
  // The local shared pointer keeps the template alive throughout, even if the caches are cleared
  // meanwhile.
  auto data = source.data();
  if (!data) return nullptr;
  World& w = World::Get();
  w.BeginBatch();
  std::string error;
  GameObject* go = detail::BuildTemplate(*data, parent, error);
  if (go) {
    go->SetName(go->name() + "(Clone)");
    // Applied after the build, so the given pose replaces the one from the template's file.
    // Without a pose, the file's own values stand.
    if (position && rotation) go->transform()->SetPositionAndRotation(*position, *rotation);
  }
  w.EndBatch();
  if (!go) Debug::LogError("SERIALIZE: cannot instantiate " + data->path + ": " + error);
  return go;
}
}  // namespace

GameObject* Instantiate(const Template& source, Transform* parent) {
  return InstantiateTemplate(source, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  return InstantiateTemplate(source, parent, &position, &rotation);
}

namespace detail {
void LogMissingComponent(const Template& source, const char* typeName) {
  Debug::LogError("SERIALIZE: " + source.path() + ": the template's root has no " + typeName + " component");
}
}  // namespace detail

}  // namespace eng

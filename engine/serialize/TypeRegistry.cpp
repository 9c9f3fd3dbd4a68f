/*
 * Keeps one process-wide table of type descriptions, looked up by name or by C++ type.
 * Registration stores each description's address in two maps, and lookups hand that same pointer
 * back, so a registered description must outlive every use of the table. The helpers in detail
 * fill a description's fields and methods, turning code names into file keys and asserting that
 * none repeats.
 */
#include "engine/serialize/TypeRegistry.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

namespace eng {
namespace {

struct Registry {
  std::unordered_map<std::string, const TypeInfo*> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byType;
};

// Built on first call, so static initialisers in other source files can register before this
// file's own have run.
Registry& State() {
  static Registry r;
  return r;
}

// Plain transforms are not reflected in the runtime, but files and references name them.
const bool transformRegistered = [] {
  // Static because the registry keeps its address after the lambda returns.
  static const TypeInfo info = detail::BuildTypeInfo<Transform>("Transform");
  TypeRegistry::Add(info);
  return true;
}();

}  // namespace

void TypeRegistry::Add(const TypeInfo& info) {
  Registry& r = State();
  auto it = r.byName.find(info.name);
  if (it != r.byName.end()) {
    ENG_ASSERT(it->second->type == info.type,
               "two classes are registered under one name; rename one of them (registered names are unqualified)");
    return;
  }
  r.byName.emplace(info.name, &info);
  // emplace keeps an existing entry: a type added under two names is found by both, but lookup by
  // type gives the first.
  r.byType.emplace(info.type, &info);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  (void)transformRegistered;
  auto& m = State().byName;
  auto it = m.find(std::string(name));
  return it == m.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  (void)transformRegistered;
  auto& m = State().byType;
  auto it = m.find(type);
  return it == m.end() ? nullptr : it->second;
}

// Matches the exact dynamic class: an unregistered subclass gives null even if its base is
// registered.
const TypeInfo* TypeRegistry::FindFor(const Component& component) { return Find(std::type_index(typeid(component))); }

std::vector<std::string> TypeRegistry::ComponentNames() {
  std::vector<std::string> out;
  for (auto& [name, info] : State().byName)
    if (info->isComponent) out.push_back(name);
  // Hash map order is unspecified; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

bool TypeInfo::IsBaseOf(const TypeInfo& other) const {
  if (&other == this || other.type == type) return true;
  // A thrown pointer is caught by a handler for any of its bases; remember each answer.
  static std::map<std::pair<const TypeInfo*, const TypeInfo*>, bool> cache;
  auto key = std::make_pair(this, &other);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // Without both hooks the answer is false, and that is cached too.
  bool result = catches && other.throwPointer && catches(other.throwPointer);
  cache.emplace(key, result);
  return result;
}

std::string TypeInfo::FieldList() const {
  std::string out;
  for (auto& f : fields) out += (out.empty() ? "" : ", ") + f.name;
  return out.empty() ? "none" : out;
}

std::string TypeInfo::MethodList() const {
  std::string out;
  for (auto& m : methods) out += (out.empty() ? "" : ", ") + m.name;
  return out.empty() ? "none" : out;
}

namespace detail {
// Drops one trailing underscore, then puts it back on reserved keys: "speed_" gives "speed", while
// "type" and "type_" both give "type_". A lone "_" stays.
std::string FileKey(std::string_view codeName, bool isComponent) {
  if (codeName.size() > 1 && codeName.back() == '_') codeName.remove_suffix(1);
  std::string key(codeName);
  if (key == "type" || (isComponent && key == "enabled")) key += '_';
  return key;
}

void AddField(TypeInfo& info, std::string_view codeName, bool isComponent, decltype(FieldInfo::read) read,
              decltype(FieldInfo::write) write, decltype(FieldInfo::copy) copy) {
  FieldInfo f{FileKey(codeName, isComponent), read, write, copy};
  // Compares converted keys, so "speed" and "speed_" clash.
  ENG_ASSERT(!info.FindField(f.name), "ENG_REFLECT: a field is listed twice (or hides a base class field)");
  info.fields.push_back(std::move(f));
}

void AddMethod(TypeInfo& info, std::string_view name, const char* argType, decltype(MethodInfo::readArg) readArg,
               decltype(MethodInfo::writeArg) writeArg, decltype(MethodInfo::invoke) invoke) {
  MethodInfo m{std::string(name), argType, readArg != nullptr, readArg, writeArg, invoke};
  ENG_ASSERT(!info.FindMethod(m.name), "ENG_REFLECT: an operation is listed twice");
  info.methods.push_back(std::move(m));
}
}  // namespace detail

}  // namespace eng

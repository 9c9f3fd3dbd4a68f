#pragma once
// What the registry knows about one reflected class or struct: how to create it, its
// serialized fields and its event-list operations. Built once from ENG_REFLECT, never edited.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/serialize/Json.h"

namespace eng {

class Component;
class GameObject;
class ReadContext;
class WriteContext;
class CopyContext;

// The constant argument of an event-list call (at most one).
using EventArg = std::variant<std::monostate, long long, double, bool, std::string, Ref<GameObject>, Ref<Component>>;

struct FieldInfo {
  std::string name;  // the key in files: the code name without a trailing '_'
  // Reads a value into the field of `object`; a null object only checks the value.
  bool (*read)(const Json& value, void* object, ReadContext& ctx);
  void (*write)(Json& out, const void* object, WriteContext& ctx);
  // Copies the field between two instances, remapping references (Instantiate).
  void (*copy)(const void* from, void* to, CopyContext& ctx);
};

struct MethodInfo {
  std::string name;
  const char* argType;  // "none", "int", "float", "bool", "string", an enum or class name
  bool hasArg;
  bool (*readArg)(const Json& value, EventArg& out, ReadContext& ctx);
  void (*writeArg)(Json& out, const EventArg& arg, WriteContext& ctx);
  void (*invoke)(Component* target, const EventArg& arg);
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  bool isComponent = false;
  bool isBehaviour = false;
  bool isTransform = false;
  // Components only; null for abstract classes.
  std::unique_ptr<Component> (*create)() = nullptr;
  bool (*isInstance)(const Component* c) = nullptr;
  // The address field functions expect, from the component's base subobject.
  void* (*fromComponent)(Component* c) = nullptr;
  // Type tests without an instance: `catches(other.throwPointer)` is true when other is a kind of this.
  void (*throwPointer)() = nullptr;
  bool (*catches)(void (*thrower)()) = nullptr;
  std::vector<FieldInfo> fields;  // base classes' fields first
  std::vector<MethodInfo> methods;

  const FieldInfo* FindField(std::string_view key) const {
    for (const FieldInfo& f : fields)
      if (f.name == key) return &f;
    return nullptr;
  }
  const MethodInfo* FindMethod(std::string_view method) const {
    for (const MethodInfo& m : methods)
      if (m.name == method) return &m;
    return nullptr;
  }
  // True when `other` is this type or derives from it.
  bool IsBaseOf(const TypeInfo& other) const;
  std::string FieldList() const;
  std::string MethodList() const;
};

}  // namespace eng

#pragma once
// Registered types by name (as files write them) and by C++ type. Filled at static
// initialisation by ENG_REFLECT; read-only afterwards.
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/serialize/TypeInfo.h"

namespace eng {

class TypeRegistry {
 public:
  // A second type under a registered name is a programmer's mistake and aborts.
  static void Add(const TypeInfo& info);
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index type);
  // The registered type of a live component (its dynamic type), or null.
  static const TypeInfo* FindFor(const Component& component);
  static std::vector<std::string> ComponentNames();
};

}  // namespace eng

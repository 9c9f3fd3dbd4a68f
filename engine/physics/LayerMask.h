#pragma once
// A set of layers as bits (layer n is bit n), with the project's layer names.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }

  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // Names that match no layer are skipped.
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace eng

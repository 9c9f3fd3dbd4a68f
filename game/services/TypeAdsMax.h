#pragma once
// Which mediation formats the game uses (flags). In scene files: a list of names
// (["Inter", "Banner", "Reward"]), a comma-separated text, or the number.
#include <string>

#include "engine/serialize/Codec.h"

enum class TypeAdsMax : int { Inter = 1, Banner = 2, Reward = 4, Inter_Reward = 8, MRec = 16 };

constexpr TypeAdsMax operator|(TypeAdsMax a, TypeAdsMax b) {
  return static_cast<TypeAdsMax>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(TypeAdsMax set, TypeAdsMax flag) { return (static_cast<int>(set) & static_cast<int>(flag)) != 0; }
std::string TypeAdsMaxText(TypeAdsMax set);

namespace eng {
template <>
struct Codec<TypeAdsMax> : ValueCopy<TypeAdsMax> {
  static bool Read(const Json& j, TypeAdsMax& out, ReadContext& ctx);
  static void Write(Json& out, TypeAdsMax v, WriteContext& ctx);
};
}  // namespace eng

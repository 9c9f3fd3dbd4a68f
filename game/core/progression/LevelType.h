#pragma once
// The blocks of level scenes in the build list, in build-list order.
#include <array>
#include <string>

#include "engine/serialize/Reflect.h"

enum class LevelType : int { Normal = 0, Bonus = 1 };
ENG_ENUM(LevelType, Normal, Bonus);

constexpr int kLevelTypeCount = 2;
constexpr std::array<LevelType, kLevelTypeCount> kAllLevelTypes{LevelType::Normal, LevelType::Bonus};

inline const char* LevelTypeName(LevelType t) { return t == LevelType::Normal ? "Normal" : "Bonus"; }

// The type after `t`, wrapping to Normal after the last.
inline LevelType NextLevelType(LevelType t) {
  return static_cast<LevelType>((static_cast<int>(t) + 1) % kLevelTypeCount);
}

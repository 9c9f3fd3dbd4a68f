#pragma once
#include "game/core/progression/LevelType.h"

// Read-only view of the progression for screens.
class ILevelInfo {
 public:
  virtual ~ILevelInfo() = default;
  virtual LevelType GetLevelType() const = 0;
  virtual int DisplayLevel() const = 0;
  virtual int GetCurrentLevel() const = 0;
};

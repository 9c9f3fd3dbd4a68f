/*
 * Lets callers read, advance and save the progression without knowing the concrete record.
 */
#pragma once
#include "game/core/progression/ILevelInfo.h"

class LevelConstraint;

// The game controller's handle on the progression record.
class IDataLevel : public ILevelInfo {
 public:
  virtual LevelConstraint& GetLevelConstraint() = 0;
  virtual void SetLevelConstraint(const LevelConstraint& constraint) = 0;
  virtual void SetLevel(LevelType levelType, int level) = 0;
  // Takes a scene's position in the build list, not a level number, so leaving out the type
  // changes the meaning of the argument.
  virtual void SetLevel(int buildIndex) = 0;
  virtual int GetBuildIndex() = 0;
  virtual void IncreaseLevel() = 0;
  virtual void Save() = 0;
  virtual void IncreaseLevelNotChangeType() = 0;
  virtual bool IsBonusFree() = 0;
  virtual bool IsKeyCollected() const = 0;
  virtual void SetIsKeyCollected(bool collected) = 0;
};

#pragma once
// The player's progression record: the type and number of the next level, the display level and
// per-type progress. It saves itself through the player data store after every change.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/core/progression/IDataLevel.h"
#include "game/core/progression/LevelConstraint.h"
#include "game/core/progression/LevelTypeInfo.h"

class PegasusDataLevel : public IDataLevel, public std::enable_shared_from_this<PegasusDataLevel> {
 public:
  PegasusDataLevel() = default;
  explicit PegasusDataLevel(const LevelConstraint& constraint) : levelConstraint(constraint) {}

  // ---- ILevelInfo ----
  LevelType GetLevelType() const override { return levelType; }
  int DisplayLevel() const override { return displayLevel; }
  int GetCurrentLevel() const override;

  // ---- IDataLevel ----
  LevelConstraint& GetLevelConstraint() override;
  // Also brings stored level numbers that the build list no longer has back into range.
  void SetLevelConstraint(const LevelConstraint& constraint) override;
  void SetLevel(LevelType type, int level) override;
  void SetLevel(int buildIndex) override;
  int GetBuildIndex() override;
  void IncreaseLevel() override;
  void Save() override;
  void IncreaseLevelNotChangeType() override;
  bool IsBonusFree() override;
  bool IsKeyCollected() const override { return isKeyCollected; }
  void SetIsKeyCollected(bool collected) override;

  // The map with every level type present (records from older versions gain new types here).
  std::map<LevelType, LevelTypeInfo>& LevelTypesIndex();
  const LevelTypeInfo& InfoFor(LevelType type);

  // ---- the stored JSON form ----
  std::string ToJson();
  // Nothing for the JSON null; throws on text that is not a JSON object. Values of the wrong kind
  // or out of range are logged and replaced, so one bad field never costs the whole record.
  static std::shared_ptr<PegasusDataLevel> FromJson(const std::string& text);

 private:
  void ClampLevelsToBuildList();
  void IncreaseDisplayLevel();

  LevelType levelType = LevelType::Normal;
  int displayLevel = 1;
  bool isKeyCollected = false;
  std::map<LevelType, LevelTypeInfo> levelTypesIndex;
  std::optional<LevelConstraint> levelConstraint;
};

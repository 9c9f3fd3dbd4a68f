#include "game/core/progression/PegasusDataLevel.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/runtime/Debug.h"
#include "game/core/progression/DataLevelStore.h"

using nlohmann::json;

std::map<LevelType, LevelTypeInfo>& PegasusDataLevel::LevelTypesIndex() {
  for (LevelType t : kAllLevelTypes)
    if (!levelTypesIndex.count(t)) levelTypesIndex.emplace(t, LevelTypeInfo(t));
  return levelTypesIndex;
}

const LevelTypeInfo& PegasusDataLevel::InfoFor(LevelType type) { return LevelTypesIndex().at(type); }

int PegasusDataLevel::GetCurrentLevel() const {
  auto it = levelTypesIndex.find(levelType);
  return it == levelTypesIndex.end() ? 1 : it->second.currentLevel;
}

LevelConstraint& PegasusDataLevel::GetLevelConstraint() {
  if (!levelConstraint) {
    eng::Debug::LogError("levelConstraint is not set, using default value!");
    levelConstraint = LevelConstraint();
  }
  return *levelConstraint;
}

void PegasusDataLevel::SetLevel(LevelType type, int level) {
  eng::Debug::LogError(std::string(LevelTypeName(type)) + " " + std::to_string(level));
  LevelTypesIndex().at(type).SetLevel(level, GetLevelConstraint());
  levelType = type;
  Save();
}

void PegasusDataLevel::SetLevel(int) {}  // loading a particular scene never moves the progression

int PegasusDataLevel::GetBuildIndex() {
  LevelConstraint& c = GetLevelConstraint();
  int start = c.GetStartIndex(levelType);
  if (start <= 0) {
    levelType = NextLevelType(levelType);
    start = c.GetStartIndex(levelType);
    if (start <= 0) return -1;
  }
  LevelTypesIndex();
  return start + GetCurrentLevel() - 1;
}

void PegasusDataLevel::IncreaseLevel() {
  isKeyCollected = false;
  Save();
  int level = LevelTypesIndex().at(levelType).IncreaseLevel(GetLevelConstraint());
  if (GetLevelConstraint().isNextLevelType(levelType, level)) levelType = NextLevelType(levelType);
  if (levelType == LevelType::Normal) displayLevel += 1;
  Save();
}

void PegasusDataLevel::IncreaseLevelNotChangeType() {
  if (levelType == LevelType::Normal) displayLevel += 1;
  LevelTypesIndex().at(levelType).IncreaseLevel(GetLevelConstraint());
  Save();
}

bool PegasusDataLevel::IsBonusFree() {
  int limit = GetLevelConstraint().GetFreeLevelBonus();
  eng::Debug::Log("displayLevel " + std::to_string(displayLevel) + " free bonus up to " + std::to_string(limit));
  return displayLevel <= limit;
}

void PegasusDataLevel::SetIsKeyCollected(bool collected) {
  isKeyCollected = collected;
  Save();
}

void PegasusDataLevel::Save() { DataLevelStore::Set(shared_from_this()); }

std::string PegasusDataLevel::ToJson() {
  json types = json::object();
  for (auto& [type, info] : LevelTypesIndex())
    types[LevelTypeName(type)] = {{"levelType", static_cast<int>(info.levelType)},
                                  {"currentLevel", info.currentLevel},
                                  {"maxLevel", info.maxLevel}};
  json j = {{"levelType", static_cast<int>(levelType)},
            {"displayLevel", displayLevel},
            {"isKeyCollected", isKeyCollected},
            {"levelTypesIndex", types},
            {"LevelType", static_cast<int>(levelType)},
            {"DisplayLevel", displayLevel}};
  return j.dump();
}

namespace {

LevelType ReadLevelType(const json& j, const char* key) {
  int v = j.at(key).get<int>();
  if (v < 0 || v >= kLevelTypeCount) throw std::out_of_range(std::string(key) + " " + std::to_string(v) + " is not a level type");
  return static_cast<LevelType>(v);
}

}  // namespace

std::shared_ptr<PegasusDataLevel> PegasusDataLevel::FromJson(const std::string& text) {
  json j = json::parse(text);
  if (j.is_null()) return nullptr;
  if (!j.is_object()) throw std::runtime_error("the record is not a JSON object");
  auto record = std::make_shared<PegasusDataLevel>();
  if (j.contains("levelType")) record->levelType = ReadLevelType(j, "levelType");
  if (j.contains("displayLevel")) record->displayLevel = j.at("displayLevel").get<int>();
  if (j.contains("isKeyCollected")) record->isKeyCollected = j.at("isKeyCollected").get<bool>();
  if (j.contains("levelTypesIndex")) {
    for (auto& [name, value] : j.at("levelTypesIndex").items()) {
      LevelType type;
      if (name == "Normal") type = LevelType::Normal;
      else if (name == "Bonus") type = LevelType::Bonus;
      else continue;  // a type this version does not know
      LevelTypeInfo info(type);
      if (value.contains("currentLevel")) info.currentLevel = value.at("currentLevel").get<int>();
      if (value.contains("maxLevel")) info.maxLevel = value.at("maxLevel").get<int>();
      record->levelTypesIndex[type] = info;
    }
  }
  return record;
}

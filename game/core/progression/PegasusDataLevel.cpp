/*
 * Holds the player's progression, advances it and converts it to and from JSON. Levels are counted
 * from 1 within each type, and GetBuildIndex turns the current one into a scene index with the
 * help of the constraint. Changes made through the public setters and steps end in Save, which
 * passes the record to DataLevelStore. When loading, FromJson repairs single fields first, and
 * SetLevelConstraint then fits the level numbers to the build list, because the block sizes are
 * not part of the JSON.
 */
#include "game/core/progression/PegasusDataLevel.h"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/runtime/Debug.h"
#include "engine/serialize/JsonParse.h"
#include "game/core/progression/DataLevelStore.h"

using nlohmann::json;

std::map<LevelType, LevelTypeInfo>& PegasusDataLevel::LevelTypesIndex() {
  // Adds only missing types, so at() on the result finds both and stored progress is untouched.
  for (LevelType t : kAllLevelTypes)
    if (!levelTypesIndex.count(t)) levelTypesIndex.emplace(t, LevelTypeInfo(t));
  return levelTypesIndex;
}

const LevelTypeInfo& PegasusDataLevel::InfoFor(LevelType type) { return LevelTypesIndex().at(type); }

int PegasusDataLevel::GetCurrentLevel() const {
  auto it = levelTypesIndex.find(levelType);
  // A const method cannot fill the map, so a missing type reports 1, the same level a new entry
  // starts with.
  return it == levelTypesIndex.end() ? 1 : it->second.currentLevel;
}

LevelConstraint& PegasusDataLevel::GetLevelConstraint() {
  if (!levelConstraint) {
    eng::Debug::LogError("levelConstraint is not set, using default value!");
    // The default has no start indexes, so asking it for a start or a count throws; a real
    // constraint has to be set first.
    levelConstraint = LevelConstraint();
  }
  return *levelConstraint;
}

void PegasusDataLevel::SetLevel(LevelType type, int level) {
  eng::Debug::LogError(std::string(LevelTypeName(type)) + " " + std::to_string(level));
  // Runs before the type changes, so if the constraint lookup throws, the record still points at
  // its old type.
  LevelTypesIndex().at(type).SetLevel(level, GetLevelConstraint());
  levelType = type;
  Save();
}

void PegasusDataLevel::SetLevel(int) {}  // loading a particular scene never moves the progression

// A stored level past the end of its block (an update removed levels) or below 1 would make the
// game ask for a scene that does not exist and wait on the loading screen for good.
void PegasusDataLevel::ClampLevelsToBuildList() {
  if (!levelConstraint) return;
  for (auto& [type, info] : LevelTypesIndex()) {
    // GetLevelCount would throw for a type without a start entry.
    if (static_cast<size_t>(type) >= levelConstraint->startIndexes.size()) continue;
    int count = levelConstraint->GetLevelCount(type);
    // A count below 1 offers no range to clamp to. With 20 levels, a stored 25 becomes 20 and a
    // stored -3 becomes 1.
    if (count < 1 || (info.currentLevel >= 1 && info.currentLevel <= count)) continue;
    int clamped = std::clamp(info.currentLevel, 1, count);
    eng::Debug::LogWarning("PROGRESS: stored " + std::string(LevelTypeName(type)) + " level " +
                           std::to_string(info.currentLevel) + " is outside 1.." + std::to_string(count) +
                           "; continuing at level " + std::to_string(clamped));
    info.currentLevel = clamped;
  }
}

void PegasusDataLevel::SetLevelConstraint(const LevelConstraint& constraint) {
  levelConstraint = constraint;
  ClampLevelsToBuildList();
}

int PegasusDataLevel::GetBuildIndex() {
  LevelConstraint& c = GetLevelConstraint();
  // GetLevelConstraint hands out a mutable reference, so the blocks may have changed since the
  // last clamp.
  ClampLevelsToBuildList();
  int start = c.GetStartIndex(levelType);
  // A start of 0 or less means this type has no playable block. The other type is tried and stays
  // selected; -1 tells the caller that neither has one.
  if (start <= 0) {
    levelType = NextLevelType(levelType);
    start = c.GetStartIndex(levelType);
    if (start <= 0) return -1;
  }
  LevelTypesIndex();
  // Levels count from 1, so start 3 and level 4 give scene 3 + 4 - 1 = 6.
  return start + GetCurrentLevel() - 1;
}

void PegasusDataLevel::IncreaseLevel() {
  isKeyCollected = false;
  // Stores the cleared key even if a constraint lookup below throws.
  Save();
  int level = LevelTypesIndex().at(levelType).IncreaseLevel(GetLevelConstraint());
  // With step 5 and Normal starting at 1, moving from level 4 to 5 gives (5 + 1 - 1) % 5 = 0 and
  // switches to Bonus.
  if (GetLevelConstraint().isNextLevelType(levelType, level)) levelType = NextLevelType(levelType);
  // Tested after the switch, so entering a bonus level leaves the display level alone and
  // returning to Normal raises it.
  if (levelType == LevelType::Normal) IncreaseDisplayLevel();
  Save();
}

void PegasusDataLevel::IncreaseDisplayLevel() {
  // Stops at INT_MAX, because signed overflow is undefined.
  if (displayLevel < INT_MAX) displayLevel += 1;
}

void PegasusDataLevel::IncreaseLevelNotChangeType() {
  // The type stays the same here, so bonus levels never raise the display level on this path.
  if (levelType == LevelType::Normal) IncreaseDisplayLevel();
  LevelTypesIndex().at(levelType).IncreaseLevel(GetLevelConstraint());
  Save();
}

bool PegasusDataLevel::IsBonusFree() {
  // Three bonus levels at step 5 give a limit of 15: display level 15 is still free, 16 is not.
  int limit = GetLevelConstraint().GetFreeLevelBonus();
  eng::Debug::Log("displayLevel " + std::to_string(displayLevel) + " free bonus up to " + std::to_string(limit));
  return displayLevel <= limit;
}

void PegasusDataLevel::SetIsKeyCollected(bool collected) {
  isKeyCollected = collected;
  Save();
}

// shared_from_this needs the record to be owned by a shared_ptr, so create it with make_shared.
// Saving also makes this record the current one.
void PegasusDataLevel::Save() { DataLevelStore::Set(shared_from_this()); }

std::string PegasusDataLevel::ToJson() {
  json types = json::object();
  for (auto& [type, info] : LevelTypesIndex())
    types[LevelTypeName(type)] = {{"levelType", static_cast<int>(info.levelType)},
                                  {"currentLevel", info.currentLevel},
                                  {"maxLevel", info.maxLevel}};
  // The type and display level are written under two spellings; FromJson reads the ones starting
  // in lower case.
  json j = {{"levelType", static_cast<int>(levelType)},
            {"displayLevel", displayLevel},
            {"isKeyCollected", isKeyCollected},
            {"levelTypesIndex", types},
            {"LevelType", static_cast<int>(levelType)},
            {"DisplayLevel", displayLevel}};
  return j.dump();
}

namespace {

// ---- reading a stored record: every value comes from outside and is checked ----

void WarnField(const std::string& field, const json& v, const std::string& action) {
  eng::Debug::LogWarning("PROGRESS: DataLevel " + field + " = " + v.dump() + " " + action);
}

// Any JSON number as an int, saturated to the int range; false for non-numbers and NaN.
bool SaturatedInt(const json& v, int& out) {
  // Must come first: is_number_integer is also true for unsigned values, and one above the long
  // long range would not survive the signed read.
  if (v.is_number_unsigned()) {
    out = static_cast<int>(std::min<unsigned long long>(v.get<unsigned long long>(), INT_MAX));
    return true;
  }
  if (v.is_number_integer()) {
    out = static_cast<int>(std::clamp<long long>(v.get<long long>(), INT_MIN, INT_MAX));
    return true;
  }
  // NaN would pass through clamp, and casting it to int is undefined.
  if (!v.is_number_float() || std::isnan(v.get<double>())) return false;
  // Clamped before the cast for the same reason: 2.6 becomes 3 and 1e20 becomes INT_MAX.
  double d = std::clamp(std::round(v.get<double>()), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
  out = static_cast<int>(d);
  return true;
}

// Reads an int member into `out`, brought into [lo, hi]; anything else keeps `out` with a warning.
void ReadInt(const json& obj, const char* key, const std::string& field, int lo, int hi, int& out) {
  // A missing key is no error and keeps the caller's default without a warning.
  if (!obj.is_object() || !obj.contains(key)) return;
  const json& v = obj.at(key);
  int read = 0;
  if (!SaturatedInt(v, read)) return WarnField(field, v, "is not a number; using " + std::to_string(out));
  int kept = std::clamp(read, lo, hi);
  // A fraction such as 2.6 is kept as 3 but still logged, since the stored form was not an
  // integer.
  if (kept != read || !v.is_number_integer()) WarnField(field, v, "is out of range; using " + std::to_string(kept));
  out = kept;
}

LevelType ReadLevelType(const json& j) {
  int v = static_cast<int>(LevelType::Normal);
  // Read with the full int range, so that an unknown type 7 falls back to Normal instead of being
  // clamped to the nearest type.
  ReadInt(j, "levelType", "levelType", INT_MIN, INT_MAX, v);
  if (v >= 0 && v < kLevelTypeCount) return static_cast<LevelType>(v);
  // Reached only when a value was read, as the default is valid, so the key exists for this const
  // lookup.
  WarnField("levelType", j["levelType"], "is not a level type; using Normal");
  return LevelType::Normal;
}

// Display levels far beyond any real play only risk overflow when counted up.
constexpr int kMaxDisplayLevel = 1000000000;

}  // namespace

std::shared_ptr<PegasusDataLevel> PegasusDataLevel::FromJson(const std::string& text) {
  json j;
  std::string error;
  // DataLevelStore::Load catches this, keeps the text aside and starts a fresh record.
  if (!eng::ParseJson(text, "", j, error)) throw std::runtime_error("the record is not valid JSON: " + error);
  if (j.is_null()) return nullptr;
  if (!j.is_object()) throw std::runtime_error("the record is not a JSON object");
  auto record = std::make_shared<PegasusDataLevel>();
  record->levelType = ReadLevelType(j);
  ReadInt(j, "displayLevel", "displayLevel", 1, kMaxDisplayLevel, record->displayLevel);
  if (j.contains("isKeyCollected")) {
    if (j["isKeyCollected"].is_boolean()) record->isKeyCollected = j["isKeyCollected"].get<bool>();
    else WarnField("isKeyCollected", j["isKeyCollected"], "is not true/false; using false");
  }
  const json* types = j.contains("levelTypesIndex") ? &j["levelTypesIndex"] : nullptr;
  if (types && !types->is_object()) WarnField("levelTypesIndex", *types, "is not an object; starting every type afresh");
  if (types && types->is_object()) {
    for (auto& [name, value] : types->items()) {
      LevelType type;
      if (name == "Normal") type = LevelType::Normal;
      else if (name == "Bonus") type = LevelType::Bonus;
      else continue;  // a type this version does not know
      // Starts from the defaults, so an entry that is no object or lacks a key still gives level
      // 1.
      LevelTypeInfo info(type);
      const std::string field = "levelTypesIndex." + name;
      // Left unbounded because the block size is unknown until SetLevelConstraint clamps the
      // level.
      ReadInt(value, "currentLevel", field + ".currentLevel", INT_MIN, INT_MAX, info.currentLevel);
      ReadInt(value, "maxLevel", field + ".maxLevel", INT_MIN, INT_MAX, info.maxLevel);
      record->levelTypesIndex[type] = info;
    }
  }
  // Returned without a constraint; the caller has to set one before asking for a scene.
  return record;
}

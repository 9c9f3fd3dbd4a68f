// The stored progress record: read, fitted to a build list, asked for its level, advanced, saved.
#include <stdexcept>

#include "engine/runtime/SceneManager.h"
#include "game/core/progression/PegasusDataLevel.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  static bool listed = [] {
    std::vector<std::string> list{"scenes/Start.json", "scenes/Main.json"};
    for (int i = 1; i <= 9; ++i) list.push_back("scenes/Level " + std::to_string(i) + ".json");
    list.push_back("scenes/Level Bonus 1.json");
    eng::SceneManager::SetBuildList(list);
    return true;
  }();
  (void)listed;
  std::shared_ptr<PegasusDataLevel> record;
  try {
    record = PegasusDataLevel::FromJson(fuzz::Text(data, size));
  } catch (const std::runtime_error&) {
    return 0;  // not a JSON object: the store keeps it aside and starts afresh
  }
  if (!record) return 0;
  LevelConstraint constraint;
  constraint.startIndexes = {2, 11};
  constraint.bonusStep = {5};
  record->SetLevelConstraint(constraint);
  int index = record->GetBuildIndex();
  if (index < 2 || index > 11) __builtin_trap();  // a stored record must never point outside the levels
  for (int i = 0; i < 12; ++i) {
    record->IncreaseLevel();
    index = record->GetBuildIndex();
    if (index < 2 || index > 11) __builtin_trap();
  }
  record->IsBonusFree();
  PegasusDataLevel::FromJson(record->ToJson());
  return 0;
}

/*
 * Moves the progression record between memory and JSON text in PlayerPrefs. Set makes a record
 * current and then writes it. Load parses the text, falls back to a fresh record, applies the
 * constraint and only then makes the result current.
 */
#include "game/core/progression/DataLevelStore.h"

#include <stdexcept>
#include <string>

#include "engine/runtime/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/progression/PegasusDataLevel.h"

using eng::PlayerPrefs;

void DataLevelStore::Set(std::shared_ptr<IDataLevel> dataLevel) {
  current_ = dataLevel;
  // A null or a record of another type still becomes current, but nothing is written.
  auto* record = dynamic_cast<PegasusDataLevel*>(dataLevel.get());
  if (record) PlayerPrefs::SetString("DataLevel", record->ToJson());
}

std::shared_ptr<IDataLevel> DataLevelStore::Load(const LevelConstraint& levelConstraint) {
  std::string text = PlayerPrefs::GetString("DataLevel", "");
  std::shared_ptr<PegasusDataLevel> record;
  if (!text.empty()) {
    try {
      record = PegasusDataLevel::FromJson(text);
      if (!record) return std::make_shared<PegasusDataLevel>(levelConstraint);  // JSON null: not current
    } catch (const std::exception& e) {
      // A damaged record must not stop the game or be lost: keep it aside and start afresh.
      eng::Debug::LogError(std::string("DataLevel is not a valid record (") + e.what() + "); kept under \"" +
                           kBrokenKey + "\" and starting from a fresh record");
      // One key holds the copy, so a later damaged record replaces an earlier one.
      PlayerPrefs::SetString(kBrokenKey, text);
      record.reset();
    }
  }
  if (!record) record = std::make_shared<PegasusDataLevel>(levelConstraint);
  // The JSON carries no constraint, so a parsed record needs it here; this also clamps its level
  // numbers.
  record->SetLevelConstraint(levelConstraint);
  current_ = record;
  return record;
}

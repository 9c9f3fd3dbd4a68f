#pragma once
// Keeps the current progression record and writes it to the player store under "DataLevel".
// The player data store fronts it; the record saves itself here without knowing that store.
#include <memory>

class IDataLevel;
class LevelConstraint;

class DataLevelStore {
 public:
  // Keeps dataLevel as the current record and writes its JSON.
  static void Set(std::shared_ptr<IDataLevel> dataLevel);
  // Reads the stored record (a fresh one when there is none) and makes it current; the JSON
  // null yields a fresh record that does not become current.
  static std::shared_ptr<IDataLevel> Load(const LevelConstraint& levelConstraint);
  static std::shared_ptr<IDataLevel> Current() { return current_; }
  static void Clear() { current_.reset(); }

  // Key under which an unreadable record is kept before a fresh one replaces it.
  static constexpr const char* kBrokenKey = "DataLevelBroken";

 private:
  static inline std::shared_ptr<IDataLevel> current_;
};

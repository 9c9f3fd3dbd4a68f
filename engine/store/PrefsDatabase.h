#pragma once
// The SQLite file behind PlayerPrefs: one table of typed values, WAL journal, one committed
// transaction per write. Knows nothing about fallbacks; PlayerPrefs decides what to do when a
// file cannot be used.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// Index order is the stored type code (0 int, 1 float, 2 string): do not reorder.
using PrefsValue = std::variant<int, float, std::string>;
using PrefsTable = std::unordered_map<std::string, PrefsValue>;

class PrefsDatabase {
 public:
  enum class Status {
    Ok,        // open for writing; `database` is set
    ReadOnly,  // readable but not writable; rows were loaded, `database` is null
    Broken,    // not a database, corrupt, or an unreadable schema: the file is no use as it is
    Failed,    // could not be opened for another reason (folder not writable, locked, I/O)
  };
  struct OpenResult {
    Status status = Status::Failed;
    std::string error;  // SQLite's words for what went wrong
    std::unique_ptr<PrefsDatabase> database;
  };

  // Opens or creates `file` and loads every readable row into `rows`. Rows whose stored value
  // does not match its type are logged and left out (and left untouched in the file).
  static OpenResult Open(const std::filesystem::path& file, PrefsTable& rows);

  // Loads every readable row of `file` without writing to it or beside it: a read-only open, or
  // else a private copy of the file and its log. For a store that cannot be opened for writing.
  static bool ReadOnly(const std::filesystem::path& file, PrefsTable& rows, std::string& error);

  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Each call is its own committed transaction. On failure `error` says why.
  bool Write(const std::string& key, const PrefsValue& value, std::string& error);
  bool Delete(const std::string& key, std::string& error);
  bool DeleteAll(std::string& error);
  // Moves the log into the database and truncates it: frees the space a full disk needs.
  bool Checkpoint(std::string& error);

 private:
  explicit PrefsDatabase(sqlite3* db) : db_(db) {}
  int Prepare();
  bool Run(sqlite3_stmt* statement, std::string& error);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace eng

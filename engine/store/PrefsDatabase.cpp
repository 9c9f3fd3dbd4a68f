#include "engine/store/PrefsDatabase.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <stdlib.h>

#include "engine/runtime/Debug.h"

namespace eng {
namespace {

// WITHOUT ROWID: the key is the only lookup, so the table is one b-tree keyed by it.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
// A checkpoint leaves the log at most this long, so one busy stretch does not keep its size.
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit=65536";
constexpr int kMaxBadRowsLogged = 10;

// ---------------------------------------------------------------------------------------------
// Small statement helpers

std::string Message(sqlite3* db, int rc) {
  const char* text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return text ? text : sqlite3_errstr(rc);
}

// Runs one statement to the end; `firstValue` receives the first row's first column.
int Exec(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  bool first = true;
  while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (first && firstValue) {
      const auto* text = sqlite3_column_text(statement, 0);
      *firstValue = text ? reinterpret_cast<const char*>(text) : "";
    }
    first = false;
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_STATIC: the statement is reset before the caller's string can go away.
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
  const void* data = sqlite3_column_type(statement, column) == SQLITE_BLOB
                         ? sqlite3_column_blob(statement, column)
                         : sqlite3_column_text(statement, column);
  int size = sqlite3_column_bytes(statement, column);
  return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : "";
}

// ---------------------------------------------------------------------------------------------
// Reading stored values: anything that does not fit its type is refused, never guessed at.

std::optional<PrefsValue> DecodeInt(sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) return std::nullopt;
  sqlite3_int64 v = sqlite3_column_int64(row, 2);
  if (v < INT_MIN || v > INT_MAX) return std::nullopt;
  return PrefsValue(std::in_place_index<0>, static_cast<int>(v));
}

std::optional<PrefsValue> DecodeFloat(sqlite3_stmt* row) {
  int type = sqlite3_column_type(row, 2);
  // SQLite turns NaN into NULL when it is bound, so NULL is how a stored NaN comes back.
  if (type == SQLITE_NULL) return PrefsValue(std::numeric_limits<float>::quiet_NaN());
  if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
  double v = sqlite3_column_double(row, 2);
  if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return std::nullopt;
  return PrefsValue(static_cast<float>(v));
}

std::optional<PrefsValue> DecodeString(sqlite3_stmt* row) {
  int type = sqlite3_column_type(row, 2);
  if (type != SQLITE_TEXT && type != SQLITE_BLOB) return std::nullopt;
  return PrefsValue(ColumnBytes(row, 2));
}

std::optional<PrefsValue> Decode(sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
  switch (sqlite3_column_int64(row, 1)) {
    case 0: return DecodeInt(row);
    case 1: return DecodeFloat(row);
    case 2: return DecodeString(row);
    default: return std::nullopt;
  }
}

int LoadRows(sqlite3* db, const std::filesystem::path& file, PrefsTable& rows) {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &select, nullptr);
  int bad = 0;
  while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    std::string key = ColumnBytes(select, 0);
    if (auto value = Decode(select)) {
      rows.insert_or_assign(std::move(key), std::move(*value));
    } else if (++bad <= kMaxBadRowsLogged) {
      Debug::LogWarning("STORE: " + file.string() + ": key '" + key +
                        "' holds a value that does not match its type; it reads as the default "
                        "until it is written again");
    }
  }
  sqlite3_finalize(select);
  if (bad > kMaxBadRowsLogged)
    Debug::LogWarning("STORE: " + file.string() + ": " + std::to_string(bad - kMaxBadRowsLogged) +
                      " more unreadable values left out");
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// ---------------------------------------------------------------------------------------------
// Opening

// Which failures mean "this file is no use" (move it aside) and which may pass or are not the
// file's fault (keep it where it is). `schema` is set once the file's own tables are being read:
// only there does our fixed SQL fail with a plain error, on a foreign schema. Failing to open the
// journal files (a read-only folder, a full disk, a directory in their place) says nothing about
// the database itself.
PrefsDatabase::Status Classify(int rc, bool schema) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return PrefsDatabase::Status::Broken;
    case SQLITE_ERROR:
      return schema ? PrefsDatabase::Status::Broken : PrefsDatabase::Status::Failed;
    default:
      return PrefsDatabase::Status::Failed;
  }
}

int CheckIntegrity(sqlite3* db, std::string& error) {
  std::string verdict;
  int rc = Exec(db, "PRAGMA quick_check", &verdict);
  if (rc == SQLITE_OK && verdict != "ok") {
    error = "integrity check: " + verdict;
    return SQLITE_CORRUPT;
  }
  return rc;
}

int UseWal(sqlite3* db, const std::filesystem::path& file) {
  std::string mode;
  int rc = Exec(db, "PRAGMA journal_mode=WAL", &mode);
  if (rc == SQLITE_OK && mode != "wal")
    Debug::LogWarning("STORE: " + file.string() + ": WAL journal not available (journal is '" +
                      mode + "'); writes are still committed one at a time");
  return rc;
}

}  // namespace

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::filesystem::path& file,
                                              PrefsTable& rows) {
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return {Status::Broken, "not a regular file", nullptr};

  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string error = Message(db, rc);
    sqlite3_close_v2(db);
    bool existed = std::filesystem::exists(status);
    return {existed ? Classify(rc, false) : Status::Failed, error, nullptr};
  }
  std::unique_ptr<PrefsDatabase> self(new PrefsDatabase(db));
  sqlite3_busy_timeout(db, 2000);  // another copy of the game on the same folder
  bool readOnly = sqlite3_db_readonly(db, "main") == 1;

  std::string error;
  if (!readOnly) {
    rc = UseWal(db, file);
    if (rc == SQLITE_OK) rc = Exec(db, "PRAGMA synchronous=NORMAL");
    if (rc == SQLITE_OK) rc = Exec(db, kJournalSizeLimit);
    if (rc == SQLITE_OK) rc = Exec(db, kCreateTable);
  }
  bool schema = rc == SQLITE_OK;
  if (rc == SQLITE_OK) rc = CheckIntegrity(db, error);
  if (rc == SQLITE_OK && !readOnly) rc = self->Prepare();
  if (rc == SQLITE_OK) rc = LoadRows(db, file, rows);

  if (rc != SQLITE_OK) {
    if (error.empty()) error = Message(db, rc);
    // Leave a broken file exactly as found: no checkpoint, no WAL clean-up on close.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    rows.clear();
    return {Classify(rc, schema), error, nullptr};
  }
  if (readOnly) return {Status::ReadOnly, "the file is read-only", nullptr};
  return {Status::Ok, "", std::move(self)};
}

namespace {

bool LoadOpened(sqlite3* db, const std::filesystem::path& file, PrefsTable& rows,
                std::string& error) {
  int rc = CheckIntegrity(db, error);
  if (rc == SQLITE_OK) rc = LoadRows(db, file, rows);
  if (rc != SQLITE_OK) {
    if (error.empty()) error = Message(db, rc);
    rows.clear();
  }
  return rc == SQLITE_OK;
}

bool LoadWith(const std::filesystem::path& file, int flags, PrefsTable& rows, std::string& error) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  bool ok = rc == SQLITE_OK;
  if (ok) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ok = LoadOpened(db, file, rows, error);
  } else {
    error = Message(db, rc);
  }
  sqlite3_close_v2(db);
  return ok;
}

// The copy lives in the temp folder, which may be on another disk than the data folder.
bool LoadCopy(const std::filesystem::path& file, PrefsTable& rows, std::string& error) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "stretchy-prefs-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    error = "no temp folder for a copy";
    return false;
  }
  fs::path dir = pattern;
  fs::path copy = dir / "prefs.sqlite";
  std::error_code ec;
  fs::copy_file(file, copy, ec);
  fs::path wal = file.string() + "-wal";
  std::error_code absent;  // no log is the usual case after a clean close
  if (!ec && fs::is_regular_file(wal, absent)) fs::copy_file(wal, copy.string() + "-wal", ec);
  bool ok = false;
  if (ec)
    error = "copying it: " + ec.message();
  else
    ok = LoadWith(copy, SQLITE_OPEN_READWRITE, rows, error);
  fs::remove_all(dir, ec);
  return ok;
}

}  // namespace

bool PrefsDatabase::ReadOnly(const std::filesystem::path& file, PrefsTable& rows,
                             std::string& error) {
  if (LoadWith(file, SQLITE_OPEN_READONLY, rows, error)) return true;
  std::string direct = error;
  error.clear();
  if (LoadCopy(file, rows, error)) return true;
  error = direct + "; " + error;
  return false;
}

PrefsDatabase::~PrefsDatabase() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_finalize(deleteAll_);
  sqlite3_close_v2(db_);
}

int PrefsDatabase::Prepare() {
  int rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v3(db_, kDelete, -1, SQLITE_PREPARE_PERSISTENT, &delete_, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v3(db_, kDeleteAll, -1, SQLITE_PREPARE_PERSISTENT, &deleteAll_, nullptr);
  return rc;
}

// ---------------------------------------------------------------------------------------------
// Writing: each statement runs in autocommit mode, so each is one committed transaction.

bool PrefsDatabase::Run(sqlite3_stmt* statement, std::string& error) {
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) error = Message(db_, rc);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE;
}

bool PrefsDatabase::Write(const std::string& key, const PrefsValue& value, std::string& error) {
  BindText(upsert_, 1, key);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert_, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    if (std::isnan(*f))
      sqlite3_bind_null(upsert_, 3);
    else
      sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
  } else {
    BindText(upsert_, 3, std::get<std::string>(value));
  }
  return Run(upsert_, error);
}

bool PrefsDatabase::Delete(const std::string& key, std::string& error) {
  BindText(delete_, 1, key);
  return Run(delete_, error);
}

bool PrefsDatabase::DeleteAll(std::string& error) { return Run(deleteAll_, error); }

bool PrefsDatabase::Checkpoint(std::string& error) {
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) error = Message(db_, rc);
  return rc == SQLITE_OK;
}

}  // namespace eng

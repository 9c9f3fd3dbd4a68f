#include "engine/store/PlayerPrefs.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>

#include "engine/runtime/Debug.h"
#include "engine/store/PrefsDatabase.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

enum class Mode {
  Unopened,  // nobody called Open yet (or Close was called): memory only, with one warning
  Database,  // a file backs every write
  Memory,    // Open failed; memory only for this run
};

struct Store {
  // Uncontended in normal use; it only keeps a stray call from another thread from tearing
  // the cache apart.
  std::mutex mutex;
  Mode mode = Mode::Unopened;
  std::unique_ptr<PrefsDatabase> database;
  fs::path path;
  PrefsTable values;

  // Writes that failed (full disk, locked file): retried before the next write and on Save.
  std::unordered_set<std::string> pendingKeys;
  bool pendingDeleteAll = false;
  bool writesFailing = false;

  bool warnedUnopened = false;
  std::optional<std::thread::id> owner;
  bool warnedThread = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

// ---------------------------------------------------------------------------------------------
// Guards

void CheckThread(Store& s) {
  auto self = std::this_thread::get_id();
  if (!s.owner) s.owner = self;
  if (*s.owner == self || s.warnedThread) return;
  s.warnedThread = true;
  Debug::LogWarning(
      "STORE: PlayerPrefs called from a second thread; calls are serialized, but keep store "
      "use on the main thread (post the work with MainThread)");
}

std::unique_lock<std::mutex> Enter() {
  Store& s = TheStore();
  std::unique_lock lock(s.mutex);
  CheckThread(s);
  if (s.mode == Mode::Unopened && !s.warnedUnopened) {
    s.warnedUnopened = true;
    Debug::LogWarning(
        "STORE: PlayerPrefs used before Open; values are kept in memory only and are not saved "
        "(call PlayerPrefs::Open with <data dir>/prefs.sqlite at start-up)");
  }
  return lock;
}

// ---------------------------------------------------------------------------------------------
// Writing through, with retry of earlier failures

void ReportWrite(Store& s, bool ok, const std::string& what, const std::string& error) {
  if (ok) {
    if (s.writesFailing) Debug::Log("STORE: writes to " + s.path.string() + " work again");
    s.writesFailing = false;
    return;
  }
  if (s.writesFailing) return;  // one line per outage, not one per write
  s.writesFailing = true;
  Debug::LogError("STORE: could not save " + what + " to " + s.path.string() + " (" + error +
                  "); the change is kept in memory and retried with later writes");
}

bool SyncKey(Store& s, const std::string& key, std::string& error) {
  auto it = s.values.find(key);
  return it == s.values.end() ? s.database->Delete(key, error)
                              : s.database->Write(key, it->second, error);
}

// On a full disk the log is what grows: folding it into the database frees room for the write.
template <typename Write>
bool WithCheckpoint(Store& s, std::string& error, Write write) {
  if (write(error)) return true;
  std::string ignored;
  return s.database->Checkpoint(ignored) && write(error);
}

bool SyncWithCheckpoint(Store& s, const std::string& key, std::string& error) {
  return WithCheckpoint(s, error, [&](std::string& e) { return SyncKey(s, key, e); });
}

// Brings the file up to date with every change that failed before; stops at the first failure.
bool FlushPending(Store& s) {
  std::string error;
  if (s.pendingDeleteAll) {
    bool ok = WithCheckpoint(s, error, [&](std::string& e) { return s.database->DeleteAll(e); });
    ReportWrite(s, ok, "the deletion of all keys", error);
    if (!ok) return false;
    s.pendingDeleteAll = false;
  }
  for (auto it = s.pendingKeys.begin(); it != s.pendingKeys.end();) {
    bool ok = SyncWithCheckpoint(s, *it, error);
    ReportWrite(s, ok, "key '" + *it + "'", error);
    if (!ok) return false;
    it = s.pendingKeys.erase(it);
  }
  return true;
}

// `key` has just changed in the cache (set or erased); make the file match.
void Persist(Store& s, const std::string& key) {
  if (!s.database) return;
  if (!s.pendingKeys.empty() || s.pendingDeleteAll) {
    s.pendingKeys.insert(key);
    FlushPending(s);
    return;
  }
  std::string error;
  bool ok = SyncWithCheckpoint(s, key, error);
  if (!ok) s.pendingKeys.insert(key);
  ReportWrite(s, ok, "key '" + key + "'", error);
}

void Set(const std::string& key, PrefsValue value) {
  auto lock = Enter();
  Store& s = TheStore();
  s.values.insert_or_assign(key, std::move(value));
  Persist(s, key);
}

template <typename T>
T Get(const std::string& key, const T& defaultValue) {
  auto lock = Enter();
  Store& s = TheStore();
  auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

// ---------------------------------------------------------------------------------------------
// Opening, closing, moving broken files aside

// The last chance for writes that failed: whatever still cannot be stored is named in the log.
void FlushBeforeClose(Store& s) {
  if (!s.database || (s.pendingKeys.empty() && !s.pendingDeleteAll)) return;
  if (FlushPending(s)) return;
  std::string keys;
  int listed = 0;
  for (const auto& key : s.pendingKeys)
    if (listed++ < 10) keys += (keys.empty() ? "'" : ", '") + key + "'";
  if (s.pendingKeys.size() > 10) keys += " and " + std::to_string(s.pendingKeys.size() - 10) + " more";
  Debug::LogError("STORE: closing " + s.path.string() + " with changes that could not be saved" +
                  (s.pendingDeleteAll ? " (the deletion of all keys)" : "") +
                  (keys.empty() ? "" : ": " + keys) + "; they are lost");
}

void CloseLocked(Store& s) {
  FlushBeforeClose(s);
  s.database.reset();
  s.values.clear();
  s.pendingKeys.clear();
  s.pendingDeleteAll = false;
  s.writesFailing = false;
  s.path.clear();
  s.mode = Mode::Unopened;
  s.warnedUnopened = false;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

// Also true for a dangling symlink: never rename over anything.
bool Exists(const fs::path& path) {
  std::error_code ignored;  // "not found" is reported here too
  return fs::exists(fs::symlink_status(path, ignored));
}

bool AnyExists(const fs::path& base) {
  if (Exists(base)) return true;
  for (const char* suffix : kSidecars)
    if (Exists(base.string() + suffix)) return true;
  return false;
}

// Renames the file and its journal files to "<file>.broken-<time>[-n]". Returns the new name.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  std::string base = file.string() + ".broken-" + Timestamp();
  fs::path target = base;
  for (int n = 2; AnyExists(target); ++n) target = base + "-" + std::to_string(n);

  std::error_code ec;
  fs::rename(file, target, ec);
  for (const char* suffix : kSidecars) {
    fs::path from = file.string() + suffix;
    // A stale journal left beside a fresh database would be replayed into it: move it or stop.
    if (!ec && Exists(from))
      fs::rename(from, fs::path(target.string() + suffix), ec);
  }
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  return target;
}

bool FallBackToMemory(Store& s, const std::string& why) {
  Debug::LogError("STORE: " + why + "; keeping values in memory for this run");
  s.mode = Mode::Memory;
  return false;
}

// A healthy store that cannot take writes (read-only folder, full disk, a journal name taken):
// play goes on with its values rather than from scratch.
bool ReadWithoutWriting(Store& s, const fs::path& file, const std::string& why) {
  PrefsTable rows;
  std::string error;
  if (!PrefsDatabase::ReadOnly(file, rows, error))
    return FallBackToMemory(s, "cannot open " + file.string() + " for writing (" + why +
                                   ") nor read it (" + error + ")");
  s.values = std::move(rows);
  Debug::LogWarning("STORE: cannot open " + file.string() + " for writing (" + why +
                    "); its values are loaded, but changes made in this run will not be kept");
  s.mode = Mode::Memory;
  return false;
}

bool OpenLocked(Store& s, const fs::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec)
    return FallBackToMemory(s, "cannot create the folder " + file.parent_path().string() +
                                   " for " + file.string() + " (" + ec.message() + ")");

  PrefsTable rows;
  auto result = PrefsDatabase::Open(file, rows);
  if (result.status == PrefsDatabase::Status::Broken) {
    std::string moveError;
    auto moved = MoveAside(file, moveError);
    if (!moved)
      return FallBackToMemory(s, file.string() + " cannot be read (" + result.error +
                                     ") and could not be moved aside (" + moveError + ")");
    Debug::LogError("STORE: " + file.string() + " cannot be read (" + result.error +
                    "); moved it aside to " + moved->string() + " and started a fresh store");
    result = PrefsDatabase::Open(file, rows);
  }

  if (result.status == PrefsDatabase::Status::Ok) {
    s.database = std::move(result.database);
    s.values = std::move(rows);
    s.path = file;
    s.mode = Mode::Database;
    return true;
  }
  if (Exists(file)) return ReadWithoutWriting(s, file, result.error);
  return FallBackToMemory(s, "cannot open a store at " + file.string() + " (" + result.error + ")");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Public surface

bool PlayerPrefs::Open(const std::string& dbFileName) {
  const fs::path dbFile(dbFileName);
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.owner = std::this_thread::get_id();
  if (s.mode == Mode::Unopened && !s.values.empty())
    Debug::LogWarning("STORE: " + std::to_string(s.values.size()) +
                      " values set before Open were never saved and are dropped");
  CloseLocked(s);
  return OpenLocked(s, dbFile);
}

void PlayerPrefs::Close() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  CloseLocked(s);
}

bool PlayerPrefs::IsOpen() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return s.mode == Mode::Database;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, PrefsValue(value)); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, PrefsValue(value)); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Set(key, PrefsValue(value));
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  return Get<int>(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Get<float>(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
  auto lock = Enter();
  return TheStore().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  auto lock = Enter();
  Store& s = TheStore();
  if (s.values.erase(key) > 0) Persist(s, key);
}

void PlayerPrefs::DeleteAll() {
  auto lock = Enter();
  Store& s = TheStore();
  s.values.clear();
  s.pendingKeys.clear();
  if (!s.database) return;
  std::string error;
  bool ok = s.database->DeleteAll(error);
  s.pendingDeleteAll = !ok;
  ReportWrite(s, ok, "the deletion of all keys", error);
}

void PlayerPrefs::Save() {
  auto lock = Enter();
  Store& s = TheStore();
  if (s.database && (s.pendingDeleteAll || !s.pendingKeys.empty())) FlushPending(s);
}

std::string PlayerPrefs::Path() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return s.path.string();
}

}  // namespace eng

#pragma once
// The game's persistent key-value store: int, float and string values under string keys.
//
// Reads come from an in-memory copy; every Set and Delete is written through at once as its own
// committed SQLite transaction (WAL journal, synchronous=NORMAL). A write therefore survives the
// process being killed at any point after the call returns; a power cut or an OS crash may lose
// the last few writes, but never leaves a half-written store.
//
// A key holds one typed value: reading it as another type gives the default, and setting it with
// another type replaces it. A file SQLite finds corrupt or not a database is moved aside (kept,
// never deleted) and a fresh store is used. A healthy file that cannot be opened for writing
// (read-only folder, full disk) is read, and this run's changes live in memory only; if no file
// can be made at all, values live in memory for this run.
//
// A write that fails (a full disk) stays in memory and is retried, after a checkpoint of the log,
// with later writes, on Save and on Close; what Close still cannot store is logged as lost.
//
// Meant for the main thread. Calls from other threads are serialized rather than undefined.
#include <string>

namespace eng {

class PlayerPrefs {
 public:
  // Opens (or creates, with its folders) the store at `dbFile`, closing any open one first.
  // Returns false only when the store ends up in memory (no usable file could be made).
  // Paths are strings here (a std::filesystem::path converts): the store header is widely included.
  static bool Open(const std::string& dbFile);
  // Makes a last attempt at writes that failed before.
  static void Close();
  // True while a database file backs the store.
  static bool IsOpen();

  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes are already durable when they return. Save only retries writes that failed earlier
  // (a full disk, say); callers that expect a flush can keep calling it.
  static void Save();

  // The database file in use; empty while the store is in memory only.
  static std::string Path();
};

}  // namespace eng

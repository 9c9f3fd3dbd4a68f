#pragma once
// Collects every log line while alive, for assertions on warnings and errors.
#include <string>
#include <vector>

#include "engine/runtime/Debug.h"

namespace eng::test {

struct LogEntry {
  LogType type;
  std::string message;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  bool Contains(LogType type, const std::string& fragment) const;
  int Count(LogType type) const;
  void Clear() { entries_.clear(); }
  // Room for this many lines up front, so a test that counts heap calls does not count the log's.
  void Reserve(size_t lines) { entries_.reserve(lines); }
  std::string Dump() const;

 private:
  std::vector<LogEntry> entries_;
  int hookId_ = 0;
};

}  // namespace eng::test

/*
 * Keeps one log file behind a mutex-guarded state that holds the handle, the bytes written and
 * whether the limit was hit. Open sets the state up afresh, and Append passes what it keeps to
 * WriteLine, which stamps, counts and flushes it. Debug::Write takes this lock while holding its
 * own, so code under this lock must not log through Debug.
 */
#include "engine/runtime/LogFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "engine/runtime/Debug.h"

namespace eng {
namespace {

struct State {
  std::mutex mutex;
  std::FILE* file = nullptr;
  size_t written = 0;
  size_t maxBytes = LogFile::kDefaultMaxBytes;
  bool full = false;
};

State& S() {
  static State s;
  return s;
}

std::string Stamp() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[96];
  auto ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  // tm counts years from 1900 and months from 0, hence the two additions. The time is UTC, as the
  // closing Z says.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
  return text;
}

// Under the state's lock.
void WriteLine(State& s, std::string_view type, std::string_view message) {
  if (!s.file || s.full) return;
  std::string line = Stamp() + " " + std::string(type) + ": " + std::string(message) + "\n";
  // Checked before writing: with 90 of 100 bytes used, a 10-byte line still fits, while an 11-byte
  // one is dropped and sets full until the next Open. The closing notice is not counted.
  if (s.written + line.size() > s.maxBytes) {
    s.full = true;
    std::fprintf(s.file, "%s INFO: LOG: size limit of %zu bytes reached; later messages are dropped\n",
                 Stamp().c_str(), s.maxBytes);
  } else {
    std::fwrite(line.data(), 1, line.size(), s.file);
    s.written += line.size();
  }
  std::fflush(s.file);  // a crash right after must not lose the line
}

void CloseLocked(State& s) {
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

}  // namespace

std::string LogFile::PreviousPath(const std::string& path) {
  // "logs/game.txt" becomes "logs/game.previous.txt", in the same folder.
  std::filesystem::path p(path);
  return (p.parent_path() / (p.stem().string() + ".previous" + p.extension().string())).string();
}

bool LogFile::Open(const std::string& path, size_t maxBytes, std::string_view firstLine) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  CloseLocked(s);
  std::error_code ec;
  // The error_code overloads report failure without throwing and ec is not read; fopen alone
  // decides the result.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, PreviousPath(path), ec);
  s.file = std::fopen(path.c_str(), "w");
  s.written = 0;
  s.maxBytes = maxBytes;
  s.full = false;
  // Append would drop an info line and lock the mutex already held here, so WriteLine is called
  // directly.
  if (s.file && !firstLine.empty()) WriteLine(s, "INFO", firstLine);
  return s.file != nullptr;
}

void LogFile::Close() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  CloseLocked(s);
}

bool LogFile::isOpen() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.file != nullptr;
}

void LogFile::Append(LogType type, std::string_view message) {
  if (type == LogType::Log) return;
  State& s = S();
  std::lock_guard lock(s.mutex);
  WriteLine(s, LogTypeName(type), message);
}

}  // namespace eng

/*
 * Passes each message to the capture hooks, then the log file, then stderr. The Log calls only
 * pick a type and end in Write, which holds one mutex for the whole pass, so messages from
 * different threads do not mix. The enabled flag is read last and gates stderr alone. Fail stays
 * off this path: it writes to the file and stderr itself, then aborts.
 */
#include "engine/runtime/Debug.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/runtime/LogFile.h"

namespace eng {
namespace {

struct HookEntry {
  int id;
  Debug::Hook hook;
};

// A function-local static is built on first use, so constructors of globals in other source files
// can already log.
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
std::vector<HookEntry>& Hooks() {
  static std::vector<HookEntry> hooks;
  return hooks;
}
std::atomic<bool> g_enabled{true};
int g_nextHookId = 1;

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Log: return "INFO";
    case LogType::Warning: return "WARNING";
    case LogType::Error: return "ERROR";
    case LogType::Assert: return "ASSERT";
    case LogType::Exception: return "EXCEPTION";
  }
  return "?";
}

void Debug::Write(LogType type, std::string_view message) {
  std::string text(message);
  std::lock_guard lock(LogMutex());
  // The mutex is held here and is not recursive, so a hook must not log, add hooks or remove them.
  for (auto& entry : Hooks()) entry.hook(type, text);
  LogFile::Append(type, text);
  if (!g_enabled.load()) return;
  std::fprintf(stderr, "%s: %s\n", LogTypeName(type), text.c_str());
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }

void Debug::SetEnabled(bool enabled) { g_enabled.store(enabled); }
bool Debug::IsEnabled() { return g_enabled.load(); }

int Debug::AddHook(Hook hook) {
  std::lock_guard lock(LogMutex());
  int id = g_nextHookId++;
  Hooks().push_back({id, std::move(hook)});
  return id;
}

void Debug::RemoveHook(int id) {
  std::lock_guard lock(LogMutex());
  auto& hooks = Hooks();
  std::erase_if(hooks, [id](const HookEntry& e) { return e.id == id; });
}

void Debug::Fail(std::string_view message, std::source_location where) {
  // Takes neither LogMutex nor the hooks, so an assertion raised inside a hook does not wait for a
  // lock its own thread holds.
  LogFile::Append(LogType::Assert, std::string(message) + " (" + where.file_name() + ":" + std::to_string(where.line()) + ")");
  std::fprintf(stderr, "ASSERT: %s (%s:%u)\n", std::string(message).c_str(), where.file_name(),
               static_cast<unsigned>(where.line()));
  std::abort();
}

}  // namespace eng

#pragma once
// Engine log: one line per message, each starting with its module ("PHYSICS: ", "STORE: ").
// Printing can be switched off (the shipped game does); capture hooks still see every message,
// so tests can assert on warnings the player never sees, and warnings and errors still reach the
// log file when one is open (LogFile.h). Safe to call from any thread.
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace eng {

enum class LogType { Log, Warning, Error, Assert, Exception };

class Debug {
 public:
  using Hook = std::function<void(LogType, const std::string&)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& e);
  static void Write(LogType type, std::string_view message);

  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Returns an id for RemoveHook. Hooks run under the log's lock: keep them short.
  static int AddHook(Hook hook);
  static void RemoveHook(int id);

  // A programmer's mistake: logs and aborts in every build.
  [[noreturn]] static void Fail(std::string_view message,
                                std::source_location where = std::source_location::current());
};

const char* LogTypeName(LogType type);

}  // namespace eng

// Assertion for impossible states; the message should say what to do instead.
#define ENG_ASSERT(cond, msg)                 \
  do {                                        \
    if (!(cond)) ::eng::Debug::Fail(msg);     \
  } while (0)

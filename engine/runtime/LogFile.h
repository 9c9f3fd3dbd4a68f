#pragma once
// The log a player's bug report carries: warnings and errors (never plain info lines) go to a
// file whether or not printing is on. Opening moves the last run's file aside to
// <stem>.previous<ext>, so one earlier run is always kept beside the current one. The file stops
// growing at its size limit, with a closing line that says so. Safe to call from any thread.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

enum class LogType;

class LogFile {
 public:
  static constexpr size_t kDefaultMaxBytes = 1u << 20;

  // False (and nothing written) when the file cannot be created. Closes an open one first.
  static bool Open(const std::string& path, size_t maxBytes = kDefaultMaxBytes, std::string_view firstLine = {});
  static void Close();
  static bool isOpen();
  // Where the previous run's file goes when `path` is opened.
  static std::string PreviousPath(const std::string& path);

  // Debug::Write calls this for every message; plain info lines are left out.
  static void Append(LogType type, std::string_view message);
};

}  // namespace eng

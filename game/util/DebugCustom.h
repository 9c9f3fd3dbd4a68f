#pragma once
// Debug output the shipped game keeps silent: call sites stay in place, nothing is written.
class DebugCustom {
 public:
  template <typename... Args>
  static void Log(const Args&...) {}
  template <typename... Args>
  static void LogError(const Args&...) {}
  template <typename... Args>
  static void LogColor(const Args&...) {}
};

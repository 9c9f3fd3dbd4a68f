#pragma once
// Logging façade for the skin changers: messages and exceptions reach the engine log; warnings
// and error texts are deliberately dropped.
#include <exception>
#include <string_view>

class Logger {
 public:
  static void Log(std::string_view message);
  static void LogError(const std::exception& exception);
  static void LogWarning(std::string_view) {}
  static void LogError(std::string_view) {}
};

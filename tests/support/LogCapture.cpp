/*
 * Hooks into Debug for the lifetime of the object and stores each message in order for the query
 * methods to scan. The hook captures this, so the destructor has to remove it before the entries
 * go away.
 */
#include "tests/support/LogCapture.h"

namespace eng::test {

LogCapture::LogCapture() {
  hookId_ = Debug::AddHook([this](LogType type, const std::string& msg) {
    entries_.push_back({type, msg});
  });
}

LogCapture::~LogCapture() { Debug::RemoveHook(hookId_); }

// Matches a part of the message, with the type exactly equal.
bool LogCapture::Contains(LogType type, const std::string& fragment) const {
  for (const auto& e : entries_)
    if (e.type == type && e.message.find(fragment) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogType type) const {
  int n = 0;
  for (const auto& e : entries_) n += e.type == type ? 1 : 0;
  return n;
}

std::string LogCapture::Dump() const {
  std::string out;
  for (const auto& e : entries_) out += std::string(LogTypeName(e.type)) + ": " + e.message + "\n";
  return out;
}

}  // namespace eng::test

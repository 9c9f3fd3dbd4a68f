#pragma once
// Stand-in for the analytics platform: the dependency check, events with typed parameters, user
// properties, the app-instance id and the session time-out. Events and properties go as JSON
// lines to analytics.jsonl in the data folder (and stay in memory for tests).
//
// The platform is usable once a dependency check has answered Available; until then, and after
// any other answer, events and properties are dropped, as they would be by an SDK that could not
// start. Collection can be switched off as well (it starts on).
//
// Settings (platform.json, "analytics"): dependencyStatus (a DependencyStatus name, "Available"),
// dependencyCheckSeconds (0.05), dependencyCheckThrows (false), instanceIdSeconds (0.05),
// instanceIdFails (false), logFile ("analytics.jsonl").
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/EngineSystem.h"
#include "platform/analytics/AnalyticsParameter.h"
#include "platform/analytics/DependencyStatus.h"
#include "platform/core/JsonLinesLog.h"
#include "platform/core/PlatformTask.h"

namespace plat {

class AnalyticsService : public eng::EngineSystem {
 public:
  static AnalyticsService& Get();
  AnalyticsService();

  // Answers on the platform's worker thread. Throws std::runtime_error when the settings say the
  // request itself fails.
  Task<DependencyStatus> CheckAndFixDependenciesAsync();
  bool isAvailable() const { return available_; }

  void SetAnalyticsCollectionEnabled(bool enabled);
  bool collectionEnabled() const { return collectionEnabled_; }
  void SetUserProperty(const std::string& name, const std::string& value);
  void SetSessionTimeoutDuration(std::chrono::milliseconds duration);
  std::chrono::milliseconds sessionTimeout() const { return sessionTimeout_; }

  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
  template <typename V>
  void LogEvent(const std::string& name, const std::string& parameter, V value) {
    LogEvent(name, std::vector<AnalyticsParameter>{AnalyticsParameter(parameter, value)});
  }

  // Answers on the main thread; the id is made once per installation and kept.
  Task<std::string> GetAnalyticsInstanceIdAsync();

  // ---- what was recorded ----
  const std::vector<nlohmann::ordered_json>& records() const { return log_.records(); }
  // The logged events, optionally only those named `name`.
  std::vector<nlohmann::ordered_json> Events(const std::string& name = "") const;
  std::optional<std::string> userProperty(const std::string& name) const;
  int droppedCount() const { return dropped_; }
  std::filesystem::path logPath() const { return log_.path(); }

 private:
  bool Usable();

  JsonLinesLog log_;
  bool available_ = false;
  bool collectionEnabled_ = true;
  std::chrono::milliseconds sessionTimeout_{30 * 60 * 1000};
  std::map<std::string, std::string> userProperties_;
  int dropped_ = 0;
};

}  // namespace plat

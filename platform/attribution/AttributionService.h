#pragma once
// Stand-in for the install-attribution SDK: a device id made once per installation and kept,
// and in-app events with text values, written as JSON lines to attribution.jsonl in the data
// folder (and kept in memory for tests). The developer key and app id handed to InitSdk are
// kept, never written anywhere.
//
// Settings ("attribution"): logFile ("attribution.jsonl").
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/EngineSystem.h"
#include "platform/core/JsonLinesLog.h"

namespace plat {

class AttributionService : public eng::EngineSystem {
 public:
  static AttributionService& Get();
  AttributionService();

  void InitSdk(const std::string& devKey, const std::string& appId);
  void StartSdk();
  bool started() const { return started_; }

  // "1700000000000-1234567890123456789": install time in milliseconds and 19 digits.
  const std::string& GetAppsFlyerId();
  void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);

  const std::vector<nlohmann::ordered_json>& records() const { return log_.records(); }
  std::vector<nlohmann::ordered_json> Events(const std::string& name = "") const;

 private:
  JsonLinesLog log_;
  std::string devKey_, appId_, deviceId_;
  bool started_ = false;
};

}  // namespace plat

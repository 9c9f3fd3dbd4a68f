/*
 * Records install-attribution calls as JSON lines instead of sending them anywhere. InitSdk,
 * StartSdk and SendEvent each append a record marked with a kind to log_, and Events filters the
 * records still in memory. The device id comes from PersistentId, which keeps it in a file, and is
 * then cached in deviceId_.
 */
#include "platform/attribution/AttributionService.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/runtime/World.h"
#include "platform/core/PersistentId.h"
#include "platform/core/PlatformSettings.h"

namespace plat {

AttributionService& AttributionService::Get() { return eng::World::Get().GetSystem<AttributionService>(); }

// The log's file name is read from the settings once, here; a later change of the setting does not
// move this log.
AttributionService::AttributionService()
    : log_("ATTRIBUTION", PlatformSettings::String("attribution.logFile", "attribution.jsonl")) {}

void AttributionService::InitSdk(const std::string& devKey, const std::string& appId) {
  devKey_ = devKey;
  appId_ = appId;
  log_.Append({{"kind", "init"}, {"hasDevKey", !devKey.empty()}});
}

void AttributionService::StartSdk() {
  started_ = true;
  log_.Append({{"kind", "start"}});
}

const std::string& AttributionService::GetAppsFlyerId() {
  if (deviceId_.empty()) {
    // A stored id that does not match this form in full is replaced by a new one.
    static const std::regex kForm("[0-9]{13}-[0-9]{19}");
    deviceId_ = PersistentId::LoadOrCreate(
        "attribution_device_id",
        [] {
          using namespace std::chrono;
          auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
          return std::to_string(ms) + "-" + PersistentId::RandomDigits(19);
        },
        [](const std::string& s) { return std::regex_match(s, kForm); });
  }
  return deviceId_;
}

void AttributionService::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  // Starting from an object makes an empty map log as {} rather than null.
  nlohmann::ordered_json v = nlohmann::ordered_json::object();
  for (const auto& [k, text] : values) v[k] = text;
  log_.Append({{"kind", "event"}, {"name", name}, {"values", v}});
}

std::vector<nlohmann::ordered_json> AttributionService::Events(const std::string& name) const {
  std::vector<nlohmann::ordered_json> out;
  // value() gives "" for a missing key, so a record without a name is passed over instead of
  // throwing.
  for (const auto& r : log_.records())
    if (r.value("kind", "") == "event" && (name.empty() || r.value("name", "") == name)) out.push_back(r);
  return out;
}

}  // namespace plat

/*
 * Records analytics events, user properties and setting changes as JSON records in a log. A
 * dependency check decides whether the service is available; events and properties then pass
 * through Usable, which also needs collection to be on and counts what it refuses. Setting changes
 * are kept regardless, but logged only while available. The two asynchronous calls return a task
 * at once and complete it later, one on the worker and one through the scheduler.
 */
#include "platform/analytics/AnalyticsService.h"

#include <cctype>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/runtime/World.h"
#include "platform/core/PersistentId.h"
#include "platform/core/PlatformScheduler.h"
#include "platform/core/PlatformSettings.h"
#include "platform/core/PlatformWorker.h"

namespace plat {
namespace {

// Indexed by the enum's numeric value, so the order must match DependencyStatus exactly; a new
// status needs its name at the same position.
constexpr const char* kNames[] = {"Available",          "UnavailableDisabled",       "UnavailableInvalid",
                                  "UnavailableMissing", "UnavailablePermission",     "UnavailableUpdaterequired",
                                  "UnavailableUpdating", "UnavailableOther"};

nlohmann::ordered_json ParameterJson(const AnalyticsParameter::Value& v) {
  // Visiting with the held type keeps integers, doubles and strings distinct in the JSON, so the
  // integer 3 is written as 3 and the text 3 in quotes.
  return std::visit([](const auto& x) { return nlohmann::ordered_json(x); }, v);
}

// Accepts exactly 32 hexadecimal digits in either case. The cast matters because isxdigit is
// undefined for negative char values.
bool IsHexId(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  auto i = static_cast<size_t>(status);
  // The bound check covers a value cast from an integer outside the enum.
  return i < std::size(kNames) ? kNames[i] : "UnavailableOther";
}

DependencyStatus DependencyStatusFromName(const char* name) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (std::strcmp(kNames[i], name) == 0) return static_cast<DependencyStatus>(i);
  return DependencyStatus::UnavailableOther;
}

AnalyticsService& AnalyticsService::Get() { return eng::World::Get().GetSystem<AnalyticsService>(); }

AnalyticsService::AnalyticsService()
    : log_("ANALYTICS", PlatformSettings::String("analytics.logFile", "analytics.jsonl")) {}

Task<DependencyStatus> AnalyticsService::CheckAndFixDependenciesAsync() {
  // Thrown from the call itself, before any state changes, so the caller gets no task and
  // availability stays as it was.
  if (PlatformSettings::Bool("analytics.dependencyCheckThrows", false))
    throw std::runtime_error("dependency check could not be started");
  DependencyStatus status =
      DependencyStatusFromName(PlatformSettings::String("analytics.dependencyStatus", "Available").c_str());
  // The platform becomes usable with the answer; the flag is set here, on the main thread, so
  // the worker touches nothing but the task.
  available_ = status == DependencyStatus::Available;
  // The lambda copies the task, so the copy returned here and the one completed on the worker must
  // share their result.
  Task<DependencyStatus> task = Task<DependencyStatus>::Make();
  PlatformWorker::Post([task, status]() mutable { task.SetResult(status); },
                       PlatformSettings::Number("analytics.dependencyCheckSeconds", 0.05));
  return task;
}

// Not a pure query: each refusal adds one to the dropped count, so call it once per event or
// property.
bool AnalyticsService::Usable() {
  if (available_ && collectionEnabled_) return true;
  ++dropped_;
  return false;
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
  collectionEnabled_ = enabled;
  // Tests availability alone, because Usable would refuse the record that says collection was
  // switched off, and would count it as dropped.
  if (available_) log_.Append({{"kind", "collection"}, {"enabled", enabled}});
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
  if (!Usable()) return;
  userProperties_[name] = value;
  log_.Append({{"kind", "user_property"}, {"name", name}, {"value", value}});
}

void AnalyticsService::SetSessionTimeoutDuration(std::chrono::milliseconds duration) {
  // Kept even while unavailable, so sessionTimeout() returns the latest value although no record
  // was written.
  sessionTimeout_ = duration;
  if (available_) log_.Append({{"kind", "session_timeout"}, {"ms", duration.count()}});
}

void AnalyticsService::LogEvent(const std::string& name) { LogEvent(name, {}); }

void AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  if (!Usable()) return;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();  // keeps the caller's order
  // A repeated parameter name keeps its first position but takes the last value, since the
  // assignment goes through the key.
  for (const auto& p : parameters) params[p.name] = ParameterJson(p.value);
  log_.Append({{"kind", "event"}, {"name", name}, {"params", params}});
}

Task<std::string> AnalyticsService::GetAnalyticsInstanceIdAsync() {
  Task<std::string> task = Task<std::string>::Make();
  // Read at the call, so changing the setting during the delay does not alter this request's
  // outcome.
  bool fails = PlatformSettings::Bool("analytics.instanceIdFails", false);
  PlatformScheduler::Get().After(PlatformSettings::Number("analytics.instanceIdSeconds", 0.05), [task, fails]() mutable {
    if (fails) {
      task.SetException("app instance id unavailable");
      return;
    }
    task.SetResult(PersistentId::LoadOrCreate("analytics_instance_id", [] { return PersistentId::RandomHex(32); }, IsHexId));
  });
  return task;
}

// Filters the in-memory records by kind, leaving out properties and setting changes. An empty name
// selects all events, and the fallbacks let a record without these fields be compared instead of
// throwing.
std::vector<nlohmann::ordered_json> AnalyticsService::Events(const std::string& name) const {
  std::vector<nlohmann::ordered_json> out;
  for (const auto& r : log_.records())
    if (r.value("kind", "") == "event" && (name.empty() || r.value("name", "") == name)) out.push_back(r);
  return out;
}

// Only accepted properties are found; one dropped while the service was unusable gives nullopt.
std::optional<std::string> AnalyticsService::userProperty(const std::string& name) const {
  auto it = userProperties_.find(name);
  if (it == userProperties_.end()) return std::nullopt;
  return it->second;
}

}  // namespace plat

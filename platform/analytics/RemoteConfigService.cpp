/*
 * Serves configuration values from three maps: defaults set by the caller, values last fetched,
 * and values activated. A fetch replaces only the fetched map; ActivateAsync copies it to the
 * active one, and GetValue looks there before the defaults, so fetched values stay invisible until
 * activation. Fetched and active values are written to a file and loaded by the constructor, while
 * defaults must be set again in each run. State changes happen in the calls and their main-thread
 * callbacks, and the worker merely completes tasks.
 */
#include "platform/analytics/RemoteConfigService.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/World.h"
#include "platform/core/PlatformScheduler.h"
#include "platform/core/PlatformSettings.h"
#include "platform/core/PlatformWorker.h"
#include "engine/serialize/JsonParse.h"

namespace plat {
namespace {

using nlohmann::json;
using Clock = std::chrono::system_clock;

constexpr const char* kStoreFile = "remote_config.json";

// Whole milliseconds are what the store file holds, so a time loses its finer part when saved and
// loaded again.
int64_t ToMillis(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}
Clock::time_point FromMillis(int64_t ms) { return Clock::time_point(std::chrono::milliseconds(ms)); }

// Every member of a JSON object as text; numbers and booleans as their JSON spelling.
bool ValuesFrom(const json& j, RemoteConfigService::Values& out) {
  // Refused before the clear, so the output keeps its contents when the JSON is not an object.
  if (!j.is_object()) return false;
  out.clear();
  // Strings are taken raw because dump would add quotes: {"a": 5, "b": true, "c": "x"} becomes 5,
  // true and x. A nested object or array becomes its compact JSON text.
  for (auto it = j.begin(); it != j.end(); ++it)
    out[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
  return true;
}

json ValuesTo(const RemoteConfigService::Values& v) {
  json j = json::object();
  for (const auto& [k, text] : v) j[k] = text;
  return j;
}

}  // namespace

RemoteConfigService& RemoteConfigService::Get() { return eng::World::Get().GetSystem<RemoteConfigService>(); }

RemoteConfigService::RemoteConfigService() { Load(); }

Task<Unit> RemoteConfigService::SetDefaultsAsync(Values defaults) {
  // Replaces the whole set at once, before the task completes; keys absent from the new set lose
  // their defaults.
  defaults_ = std::move(defaults);
  Task<Unit> task = Task<Unit>::Make();
  PlatformWorker::Post([task]() mutable { task.SetResult(Unit{}); });
  return task;
}

Task<Unit> RemoteConfigService::FetchAsync(std::chrono::seconds cacheExpiration) {
  Task<Unit> task = Task<Unit>::Make();
  // Set at the call, so the status reads Pending throughout the latency.
  info_.lastFetchStatus = LastFetchStatus::Pending;
  double latency = PlatformSettings::Number("remoteConfig.latencySeconds", 0.05);
  PlatformScheduler::Get().After(latency, [this, task, cacheExpiration]() mutable {
    auto now = Clock::now();
    // The checks run in a fixed order, and the first that applies ends the fetch. A fetch inside a
    // throttle window fails without lengthening it.
    if (info_.throttledEndTime > now)
      return FinishFetch(task, false, FetchFailureReason::Throttled, "fetch throttled");
    double throttle = PlatformSettings::Number("remoteConfig.throttleSeconds", 0.0);
    // The fetch that opens the window fails as well. With throttleSeconds at 60, this one and any
    // in the next 60 seconds are throttled, and the first one after that opens a new window if the
    // setting still stands.
    if (throttle > 0.0) {
      info_.throttledEndTime = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(throttle));
      return FinishFetch(task, false, FetchFailureReason::Throttled, "fetch throttled");
    }
    if (PlatformSettings::Bool("remoteConfig.failFetch", false))
      return FinishFetch(task, false, FetchFailureReason::Error, "fetch failed");
    // Recent values count as success without reading the source: with an expiration of 3600 s, a
    // fetch 600 s after the last good one ends here. This comes before the reachability check, so
    // it also works offline. The fetch time is stored, so the cache holds across restarts.
    if (hasFetched_ && now - info_.fetchTime < cacheExpiration)
      return FinishFetch(task, true, FetchFailureReason::Invalid, "");
    if (!eng::Reachability::IsReachable())
      return FinishFetch(task, false, FetchFailureReason::Error, "network unreachable");
    if (PlatformSettings::String("remoteConfig.source", "file") == "http")
      ReadHttpSource(task);
    else
      ReadFileSource(task);
  });
  return task;
}

void RemoteConfigService::ReadFileSource(Task<Unit> task) {
  ++sourceReads_;
  auto path = eng::Application::contentPath() / PlatformSettings::String("remoteConfig.file", "data/remote_config.json");
  std::ifstream in(path);
  // These iterators read the buffer directly and leave the stream's state alone, so the tests of
  // the stream below still tell whether the file opened, even when it is empty.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error = in ? "" : "source missing";
  bool ok = in && TakeAnswer(text, error);
  FinishFetch(task, ok, FetchFailureReason::Error, error);
}

void RemoteConfigService::ReadHttpSource(Task<Unit> task) {
  ++sourceReads_;
  auto req = eng::WebRequest::Get(PlatformSettings::String("remoteConfig.url", ""));
  req->SetTimeout(10.0f);
  req->SetMaxBytes(static_cast<size_t>(PlatformSettings::Int("remoteConfig.maxBytes", 65536)));
  // The completion runs on the main thread; the service belongs to the world that asked, so a
  // reset world (whose service is gone) only ends the task.
  eng::World* world = &eng::World::Get();
  // The world is compared before it is dereferenced, and no member is touched until both tests
  // pass, because the service may have been destroyed while the request ran.
  req->Send([this, task, world](eng::WebRequest& r) mutable {
    if (eng::World::TryGet() != world || world->FindSystem<RemoteConfigService>() != this) {
      task.SetException("service gone");
      return;
    }
    std::string error = r.error();
    // Text is parsed only after a successful request. A failed request keeps its own error, and a
    // bad answer replaces it with the parser's.
    bool ok = r.result() == eng::WebRequest::Result::Success && TakeAnswer(r.text(), error);
    FinishFetch(task, ok, FetchFailureReason::Error, error);
  });
}

bool RemoteConfigService::ParseAnswer(const std::string& text, Values& values, std::string& error) {
  json j;
  if (!eng::ParseJson(text, "answer", j, error)) return false;
  if (!ValuesFrom(j, values)) {
    error = "answer is not a JSON object of config values";
    return false;
  }
  return true;
}

bool RemoteConfigService::TakeAnswer(const std::string& text, std::string& error) {
  // Parsed into a local first, so a bad answer leaves the earlier values and fetch time as they
  // were, and the cache is not renewed by a failure.
  Values values;
  if (!ParseAnswer(text, values, error)) return false;
  fetched_ = std::move(values);
  hasFetched_ = true;
  info_.fetchTime = Clock::now();
  // Comes after the three assignments above, because the file is written from the members.
  Store();
  return true;
}

// Common end of a fetch. The status is updated here, before the worker is given the task, so
// whoever waits on the task finds it already settled. On success the reason is set to Invalid,
// which clears an earlier failure.
void RemoteConfigService::FinishFetch(Task<Unit> task, bool ok, FetchFailureReason reason, const std::string& error) {
  info_.lastFetchStatus = ok ? LastFetchStatus::Success : LastFetchStatus::Failure;
  info_.lastFetchFailureReason = ok ? FetchFailureReason::Invalid : reason;
  PlatformWorker::Post([task, ok, error]() mutable {
    if (ok)
      task.SetResult(Unit{});
    else
      task.SetException(error);
  });
}

Task<bool> RemoteConfigService::ActivateAsync() {
  // Fetched values switch over after the service's latency, as the real activation is
  // asynchronous too; the answer is true when anything changed.
  Task<bool> task = Task<bool>::Make();
  PlatformScheduler::Get().After(PlatformSettings::Number("remoteConfig.latencySeconds", 0.05), [this, task]() mutable {
    // Without the hasFetched_ test, an empty fetched map could replace active values before any
    // fetch had succeeded.
    bool changed = hasFetched_ && fetched_ != active_;
    if (changed) {
      // Copied, not moved: the fetched map must remain for the next comparison, so that a second
      // activation without new values answers false.
      active_ = fetched_;
      Store();
    }
    PlatformWorker::Post([task, changed]() mutable { task.SetResult(changed); });
  });
  return task;
}

// Lists each key once: those with defaults first, then active ones that have none. Keys fetched
// but not yet activated are left out.
std::vector<std::string> RemoteConfigService::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [k, v] : defaults_) keys.push_back(k);
  for (const auto& [k, v] : active_)
    if (!defaults_.count(k)) keys.push_back(k);
  return keys;
}

ConfigValue RemoteConfigService::GetValue(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::RemoteValue};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::DefaultValue};
  // An unknown key gives an empty text marked StaticValue, which reads as false for a boolean and
  // as no value for a number.
  return {};
}

void RemoteConfigService::Load() {
  std::ifstream in(eng::Application::persistentDataPath() / kStoreFile);
  // A missing file is normal on a first run, so it passes without a warning.
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  json j;
  std::string error;
  Values fetched, active;
  if (!eng::ParseJson(text.str(), kStoreFile, j, error)) {
    eng::Debug::LogWarning("REMOTECONFIG: stored values are unreadable (" + error + "); starting without them");
    return;
  }
  // The object test must come first, since value() throws on other JSON types. A missing map
  // counts as empty, but a missing or non-integer fetchTime rejects the whole file. Reading into
  // locals means a rejected file changes no member.
  if (!j.is_object() || !ValuesFrom(j.value("fetched", json::object()), fetched) ||
      !ValuesFrom(j.value("active", json::object()), active) || !j.value("fetchTime", json()).is_number_integer()) {
    eng::Debug::LogWarning("REMOTECONFIG: stored values are unreadable; starting without them");
    return;
  }
  fetched_ = std::move(fetched);
  active_ = std::move(active);
  hasFetched_ = j.value("hasFetched", false);
  info_.fetchTime = FromMillis(j["fetchTime"].get<int64_t>());
}

void RemoteConfigService::Store() const {
  json j = {{"fetched", ValuesTo(fetched_)}, {"active", ValuesTo(active_)},
            {"hasFetched", hasFetched_}, {"fetchTime", ToMillis(info_.fetchTime)}};
  auto path = eng::Application::persistentDataPath() / kStoreFile;
  std::error_code ec;
  // The error code overload does not throw; if the folder cannot be made, the stream below fails
  // to open and the warning reports it.
  std::filesystem::create_directories(path.parent_path(), ec);
  // The whole file is rewritten each time, so both maps are saved even when only one changed.
  std::ofstream out(path, std::ios::trunc);
  out << j.dump(2);
  if (!out) eng::Debug::LogWarning("REMOTECONFIG: cannot keep fetched values in the data folder");
}

}  // namespace plat

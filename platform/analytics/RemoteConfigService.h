#pragma once
// Stand-in for the remote-configuration service: string values by key from a JSON file or an
// HTTP endpoint, fetched with a cache lifetime, readable only once activated. Fetched and
// activated values, and the time of the last fetch, are kept in remote_config.json in the data
// folder, so a later run starts with the values it activated before.
//
// Tasks end on the platform's worker thread, as the real service's do; callers continue on the
// main thread. All bookkeeping happens on the main thread before a task is ended.
//
// Settings ("remoteConfig"): source ("file" or "http"), file (relative to the content folder,
// "data/remote_config.json"), url (http source), latencySeconds (0.05), throttleSeconds (0: a
// positive value makes every fetch fail as throttled for that long), failFetch (false),
// maxBytes (65536).
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/EngineSystem.h"
#include "platform/analytics/ConfigValue.h"
#include "platform/core/PlatformTask.h"

namespace plat {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
  using TimePoint = std::chrono::system_clock::time_point;
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  TimePoint fetchTime{};         // of the last successful fetch
  TimePoint throttledEndTime{};
};

class RemoteConfigService : public eng::EngineSystem {
 public:
  using Values = std::map<std::string, std::string>;

  static RemoteConfigService& Get();
  RemoteConfigService();

  Task<Unit> SetDefaultsAsync(Values defaults);
  // Values fetched less than `cacheExpiration` ago are reused without asking the source.
  Task<Unit> FetchAsync(std::chrono::seconds cacheExpiration);
  // True when fetched values replaced the active ones.
  Task<bool> ActivateAsync();

  const ConfigInfo& Info() const { return info_; }
  // Reads a source's answer: a JSON object of config values. False with `error` otherwise.
  static bool ParseAnswer(const std::string& text, Values& values, std::string& error);
  // Keys with a default or an active value.
  std::vector<std::string> Keys() const;
  ConfigValue GetValue(const std::string& key) const;

  // ---- for tests ----
  int sourceReads() const { return sourceReads_; }
  const Values& fetched() const { return fetched_; }
  const Values& active() const { return active_; }

 private:
  void FinishFetch(Task<Unit> task, bool ok, FetchFailureReason reason, const std::string& error);
  void ReadFileSource(Task<Unit> task);
  void ReadHttpSource(Task<Unit> task);
  bool TakeAnswer(const std::string& text, std::string& error);
  void Load();
  void Store() const;

  Values defaults_;
  Values fetched_;
  Values active_;
  bool hasFetched_ = false;
  ConfigInfo info_;
  int sourceReads_ = 0;
};

}  // namespace plat

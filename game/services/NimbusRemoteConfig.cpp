/*
 * Wraps the remote configuration service behind static state. RemoteConfigServiceInit opens the
 * gate that Lookup checks, FetchData fetches and then activates new values, and the typed getters
 * parse the text Lookup hands them. Each asynchronous step captures the run number and does
 * nothing if ResetState has raised it since, so a late continuation can't alter the state of a
 * newer run.
 */
#include "game/services/NimbusRemoteConfig.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "engine/runtime/Debug.h"
#include "game/services/GameService.h"
#include "game/util/Helper.h"
#include "platform/analytics/RemoteConfigService.h"

using plat::RemoteConfigService;

void NimbusRemoteConfig::ResetState() {
  InitSuccess = false;
  isInit = false;
  // Continuations compare their captured number with this one, so raising it disowns all those
  // still pending.
  ++run;
}

void NimbusRemoteConfig::RemoteConfigServiceInit() {
  // Set before the asynchronous call starts, so a second call in the same run returns here even
  // while the first is still pending.
  if (isInit) return;
  isInit = true;
  int thisRun = run;
  RemoteConfigService::Get().SetDefaultsAsync({}).ContinueWithOnMainThread([thisRun](const plat::Task<plat::Unit>&) {
    if (thisRun != run) return;
    eng::Debug::Log("RemoteConfig configured and ready!");
    InitSuccess = true;
  });
}

plat::Task<plat::Unit> NimbusRemoteConfig::FetchData() {
  eng::Debug::Log("Fetching data...");
  int thisRun = run;
  // The three hours are the age up to which already fetched values are accepted without asking the
  // server again.
  return RemoteConfigService::Get()
      .FetchAsync(std::chrono::hours(3))
      .ContinueWithOnMainThread([thisRun](const plat::Task<plat::Unit>& task) {
        if (thisRun == run) FetchComplete(task);
      });
}

void NimbusRemoteConfig::FetchComplete(const plat::Task<plat::Unit>& fetchTask) {
  // Set before the outcome is looked at, so a cancelled or failed fetch marks the load as finished
  // too.
  if (GameService* service = GameService::Instance()) service->IsLoadRemoteConfigSucces = true;
  if (fetchTask.IsCanceled())
    eng::Debug::Log("Fetch canceled.");
  else if (fetchTask.IsFaulted())
    eng::Debug::Log("Fetch encountered an error.");
  else
    eng::Debug::Log("Fetch completed successfully!");

  RemoteConfigService& remote = RemoteConfigService::Get();
  const plat::ConfigInfo& info = remote.Info();
  // The task above tells how this call ended; the branch here follows the status the service
  // itself records, and only a recorded success leads to activation.
  switch (info.lastFetchStatus) {
    case plat::LastFetchStatus::Success: {
      int thisRun = run;
      // Fetched values are not served until they are activated. The task returned by FetchData
      // doesn't wait for this step, so look-ups made right after it ends may still see the earlier
      // values.
      remote.ActivateAsync().ContinueWithOnMainThread([thisRun](const plat::Task<bool>&) {
        if (thisRun != run) return;
        eng::Debug::Log("Remote data loaded and ready (last fetch time " +
                        Helper::FormatDateTime(RemoteConfigService::Get().Info().fetchTime) + ").");
      });
      break;
    }
    case plat::LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == plat::FetchFailureReason::Throttled)
        eng::Debug::Log("Fetch throttled until " + Helper::FormatDateTime(info.throttledEndTime));
      else if (info.lastFetchFailureReason == plat::FetchFailureReason::Error)
        eng::Debug::Log("Fetch failed for unknown reason");
      break;
    case plat::LastFetchStatus::Pending:
      eng::Debug::Log("Latest Fetch call still pending.");
      break;
  }
}

bool NimbusRemoteConfig::Lookup(const std::string& key, std::string& text) {
  if (!InitSuccess) return false;
  RemoteConfigService& remote = RemoteConfigService::Get();
  std::vector<std::string> keys = remote.Keys();
  // Checking the key list first separates a key that is absent from one that is present with empty
  // text. On false, `text` is left untouched.
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) return false;
  text = remote.GetValue(key).StringValue();
  return true;
}

bool NimbusRemoteConfig::GetBoolConfig(const std::string& key, bool defaultValue) {
  std::string text;
  if (!Lookup(key, text)) return defaultValue;
  // The text is wrapped in a ConfigValue again to reuse the service's own parsing, which yields an
  // empty result when the text is no boolean.
  auto value = plat::ConfigValue(text, plat::ValueSource::RemoteValue).BooleanValue();
  if (!value) {
    eng::Debug::LogWarning("Remote value of " + key + " is not a boolean; using " + (defaultValue ? "true" : "false"));
    return defaultValue;
  }
  return *value;
}

int NimbusRemoteConfig::GetIntConfig(const std::string& key, int defaultValue) {
  std::string text;
  if (!Lookup(key, text)) return defaultValue;
  auto value = plat::ConfigValue(text, plat::ValueSource::RemoteValue).LongValue();
  // The parsed number can be wider than int. A value such as 3000000000 is above INT_MAX and gives
  // the default instead of a wrapped number.
  if (!value || *value < INT_MIN || *value > INT_MAX) return defaultValue;
  return static_cast<int>(*value);
}

float NimbusRemoteConfig::GetFloatConfig(const std::string& key, float defaultValue) {
  std::string text;
  if (!Lookup(key, text)) return defaultValue;
  auto value = plat::ConfigValue(text, plat::ValueSource::RemoteValue).DoubleValue();
  return value ? static_cast<float>(*value) : defaultValue;
}

std::string NimbusRemoteConfig::GetStringConfig(const std::string& key, const std::string& defaultValue) {
  std::string text;
  // No parsing can fail here, so an active value that is empty is returned as it is and doesn't
  // fall back to the default.
  return Lookup(key, text) ? text : defaultValue;
}

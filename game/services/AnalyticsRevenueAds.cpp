/*
 * Turns ad impressions into revenue reports by two separate routes. SendEvent logs the impression
 * at once and then adds it to a stored total for its format, which goes out as one event when it
 * is due; SendEventServer posts a single impression as a web form. Init should run before the
 * server route is used, since it fetches the two ids the form carries and they stay empty until
 * then.
 */
#include "game/services/AnalyticsRevenueAds.h"

#include <charconv>
#include <ctime>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "game/services/NimbusRemoteConfig.h"
#include "game/services/ServiceSettings.h"
#include "game/util/Helper.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/attribution/AttributionService.h"

using eng::PlayerPrefs;

namespace {

// The shortest text that reads back as the same double ("0.0012", "1.2000000476837158").
std::string DecimalText(double value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

}  // namespace

void AnalyticsRevenueAds::ResetState() {
  AttributionDeviceID.clear();
  AnalyticsInstanceID.clear();
  // Makes any id request still in flight belong to an older run, so its late answer cannot fill
  // the field just cleared.
  ++run;
}

void AnalyticsRevenueAds::Init() {
  AttributionDeviceID = plat::AttributionService::Get().GetAppsFlyerId();
  // The id arrives later, so the callback keeps the run number it was asked in and drops the
  // answer if ResetState has raised `run` since.
  int thisRun = run;
  plat::AnalyticsService::Get().GetAnalyticsInstanceIdAsync().ContinueWithOnMainThread(
      [thisRun](const plat::Task<std::string>& task) {
        // A failed request leaves the id empty; nothing else depends on it.
        if (thisRun == run && task.IsCompletedSuccessfully()) AnalyticsInstanceID = task.Result();
      });
}

void AnalyticsRevenueAds::SendEvent(const ImpressionData& data, AdFormat type) {
  SendEventRealtime(data, type);
  SendEventThreshold(data, type);
}

// `value` is passed apart from the impression because the threshold event reports a total. The
// other fields then describe just the impression that triggered it.
void AnalyticsRevenueAds::LogRevenueEvent(const char* name, const ImpressionData& data, double value) {
  plat::AnalyticsService::Get().LogEvent(
      name, {{"ad_platform", ServiceSettings::Current().adPlatform},
             {"ad_source", data.NetworkName},
             {"ad_unit_name", data.AdUnitIdentifier},
             {"currency", "USD"},
             {"value", value},
             {"placement", data.Placement},
             {"country_code", data.CountryCode},
             {"ad_format", data.AdFormat}});
}

void AnalyticsRevenueAds::SendEventRealtime(const ImpressionData& data, AdFormat) {
  LogRevenueEvent("ad_impression_nimbus", data, data.Revenue);
}

void AnalyticsRevenueAds::SendEventThreshold(const ImpressionData& data, AdFormat type) {
  // The format name ends both keys, so each format has its own total and period; renaming a format
  // would orphan its stored amounts.
  const std::string revenueKey = std::string(Helper::KeyRevenueAdPrefix) + AdFormatName(type);
  const std::string timeKey = std::string(Helper::KeyTimeLoginCheckRevPrefix) + AdFormatName(type);
  double total = static_cast<double>(PlayerPrefs::GetFloat(revenueKey, 0.0f)) + data.Revenue;
  bool periodOver = CheckConditionDay(PlayerPrefs::GetString(timeKey, Helper::NowText()),
                                      NimbusRemoteConfig::GetIntConfig("config_max_day_send_revenue", 1));
  double threshold = NimbusRemoteConfig::GetFloatConfig("min_value_revenue", 1.0f);
  // Either condition is enough to send. With a threshold of 1.0 and 0.7 stored, an impression of
  // 0.2 only stores 0.9; another 0.2 makes 1.1, which is sent and resets the total to 0. When the
  // period is over, a smaller total goes out as well.
  if (!periodOver && total < threshold) {
    PlayerPrefs::SetFloat(revenueKey, static_cast<float>(total));
    return;
  }
  LogRevenueEvent("ad_impression_threshold", data, total);
  PlayerPrefs::SetFloat(revenueKey, 0.0f);
  PlayerPrefs::SetString(timeKey, Helper::NowText());
}

bool AnalyticsRevenueAds::CheckConditionDay(const std::string& stringTimeCheck, int maxDays) {
  if (stringTimeCheck.empty()) return false;
  auto start = Helper::ParseDateTime(stringTimeCheck);
  if (!start) return true;
  std::time_t t = Helper::Clock::to_time_t(*start);
  std::tm local{};
  localtime_r(&t, &local);
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  // Minus one lets mktime work out whether daylight saving applied on that date; a value carried
  // over from another hour could shift midnight.
  local.tm_isdst = -1;
  auto midnight = Helper::Clock::from_time_t(std::mktime(&local));
  // Days count from midnight, not from the start time. A period begun Monday at 18:00 with
  // `maxDays` 1 is not over at 23:00 (23/24, about 0.96), but is over from Tuesday 00:00, six
  // hours after it began.
  double days = std::chrono::duration<double>(Helper::Now() - midnight).count() / 86400.0;
  return days >= static_cast<double>(maxDays);
}

plat::Task<plat::Unit> AnalyticsRevenueAds::SendEventServer(const ImpressionData& data, AdFormat) {
  const ServiceSettings& s = ServiceSettings::Current();
  eng::WebForm form;
  form.AddField("platform", 0);
  form.AddField("packagename", s.storePackage);
  form.AddField("ad_platform", s.adPlatform);
  form.AddField("ad_source", data.NetworkName);
  form.AddField("ad_unit_name", data.AdUnitIdentifier);
  form.AddField("ad_format", data.AdFormat);
  form.AddField("currency", "USD");
  // std::to_string keeps six decimals and would turn a revenue of 0.0000004 into 0.000000, hence
  // DecimalText.
  form.AddField("value", DecimalText(data.Revenue));
  form.AddField("appsflyer_id", AttributionDeviceID);
  form.AddField("firebase_id", AnalyticsInstanceID);
  auto req = eng::WebRequest::Post(s.revenueServer + kServerPath, form);
  req->SetTimeout(15.0f);
  req->SetMaxBytes(64 * 1024);  // the answer is not used; a huge one is refused
  plat::Task<plat::Unit> done = plat::Task<plat::Unit>::Make();
  req->Send([done](eng::WebRequest& r) mutable {
    if (r.result() == eng::WebRequest::Result::Success)
      eng::Debug::Log("SendAnalystic Done");
    else
      eng::Debug::Log("SendAnalystic ex " + r.error());
    // Set on success and on error alike, so a waiting caller is released either way; the task does
    // not tell which it was.
    done.SetResult(plat::Unit{});
  });
  return done;
}

#include "game/services/Analytics.h"

#include <cstdlib>

#include "engine/store/PlayerPrefs.h"
#include "game/services/GameService.h"
#include "game/util/Helper.h"
#include "platform/analytics/AnalyticsService.h"

using eng::PlayerPrefs;
using plat::AnalyticsService;

bool Analytics::Ready() {
  GameService* service = GameService::Instance();
  return service && service->ServicesInitialized;
}

std::string Analytics::Padded(int value) {
  std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
  if (Ready()) AnalyticsService::Get().SetUserProperty(key, value);
}

void Analytics::LogTapToPlay() {
  if (Ready()) AnalyticsService::Get().LogEvent("tap_to_play");
}

void Analytics::LogFirstLogJoystick() {
  if (!Ready() || PlayerPrefs::GetInt(Helper::KeyFirstUseJoystick, 0) != 0) return;
  AnalyticsService::Get().LogEvent("first_use_joystik");
  PlayerPrefs::SetInt(Helper::KeyFirstUseJoystick, 1);
}

void Analytics::LogEndGameWin(int lvl) {
  if (Ready()) AnalyticsService::Get().LogEvent("level_win_" + Padded(lvl));
}

void Analytics::LogEndGameLose(int lvl) {
  if (Ready()) AnalyticsService::Get().LogEvent("level_lose_" + Padded(lvl));
}

void Analytics::LogCollectCoinLevel1(int value) {
  if (Ready()) AnalyticsService::Get().LogEvent("collect_coin_lvl_1", "coin", value);
}

void Analytics::LogTimeWinLevel1(int value) {
  if (Ready()) AnalyticsService::Get().LogEvent("time_win_level_1", "time", value);
}

void Analytics::LogTimeLoseLevel1(int value) {
  if (Ready()) AnalyticsService::Get().LogEvent("time_lose_level_1", "time", value);
}

void Analytics::LogLevelCollectKeyTheFirst(int lvl) {
  if (!Ready() || PlayerPrefs::GetInt(Helper::KeyCollectKeyTheFirst, 0) != 0) return;
  AnalyticsService::Get().LogEvent("collect_key_first_lvl_" + std::to_string(lvl));
  PlayerPrefs::SetInt(Helper::KeyCollectKeyTheFirst, 1);
}

void Analytics::LogLevelCollectKeyTheSecond(int lvl) {
  if (!Ready() || PlayerPrefs::GetInt(Helper::KeyCollectKeyTheSecond, 0) != 0 ||
      PlayerPrefs::GetInt(Helper::KeyCollectKeyTheFirst, 0) != 1)
    return;
  AnalyticsService::Get().LogEvent("collect_key_second_lvl_" + std::to_string(lvl));
  PlayerPrefs::SetInt(Helper::KeyCollectKeyTheSecond, 1);
}

void Analytics::LogLevelCollectRainBowTheFirst(int lvl) {
  if (!Ready() || PlayerPrefs::GetInt(Helper::KeyCollectKeyTheFirst, 0) != 0) return;
  AnalyticsService::Get().LogEvent("collect_rain_bow_first_lvl_" + std::to_string(lvl));
  PlayerPrefs::SetInt(Helper::KeyCollectKeyTheFirst, 1);
}

void Analytics::LogLevelCollectRainBowTheSecond(int lvl) {
  if (!Ready() || PlayerPrefs::GetInt(Helper::KeyCollectRainBowTheSecond, 0) != 0 ||
      PlayerPrefs::GetInt(Helper::KeyCollectKeyTheFirst, 0) != 1)
    return;
  AnalyticsService::Get().LogEvent("collect_rain_bow_second_lvl_" + std::to_string(lvl));
  PlayerPrefs::SetInt(Helper::KeyCollectRainBowTheSecond, 1);
}

void Analytics::LogEventByName(const std::string& name) {
  if (Ready()) AnalyticsService::Get().LogEvent(name);
}

void Analytics::LogEventWatchVideo(const std::string& name) {
  if (Ready()) AnalyticsService::Get().LogEvent("event_watch_video", "watch_video", name);
}

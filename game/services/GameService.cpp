#include "game/services/GameService.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Object.h"
#include "game/core/game/GameManager.h"
#include "game/core/progression/IDataLevel.h"
#include "game/core/progression/LevelType.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/NimbusConfig.h"
#include "game/services/NimbusRemoteConfig.h"
#include "game/services/ServicesGamePorts.h"
#include "game/util/Helper.h"
#include "platform/analytics/AnalyticsService.h"

using plat::AnalyticsService;
using plat::DependencyStatus;

void GameService::OnAwake() {
  // The service lives for the whole run, across the start-up scene's replacement.
  if (isDestroy) return;
  eng::Object::DontDestroyOnLoad(transform()->root()->gameObject());
  ServicesGamePorts::InstallAnalytics();
}

void GameService::Start() {
  if (isDestroy) return;
  try {
    auto ready = serviceReady_;
    AnalyticsService::Get().CheckAndFixDependenciesAsync().ContinueWith([ready](const plat::Task<DependencyStatus>& task) {
      if (task.IsCompletedSuccessfully() && task.Result() == DependencyStatus::Available) {
        ready->store(VerifyService::Done);
        return;
      }
      // Logged before the state turns, so whoever sees the error can already read why.
      std::string why = task.IsCompletedSuccessfully() ? plat::DependencyStatusName(task.Result()) : task.Exception();
      eng::Debug::LogError("Analytics platform is not ready: " + why);
      ready->store(VerifyService::Error);
    });
  } catch (const std::exception& e) {
    eng::Debug::LogError(std::string("Analytics platform is not ready: ") + e.what());
    serviceReady_->store(VerifyService::Error);
  }
  StartCoroutine(IEWaitForService());
}

namespace {
// Frames the services wait for the main scene's progression record once the platform is ready.
constexpr int kRecordWaitFrames = 600;

bool ProgressionRecordLoaded() {
  GameManager* game = GameManager::Instance();
  return game && game->DataLevel();
}
}  // namespace

eng::Routine GameService::IEWaitForService() {
  while (serviceReady() == VerifyService::Verifying) co_await eng::NextFrame{};
  if (serviceReady() != VerifyService::Done) co_return;
  // The platform check can be done before the main scene has loaded the record (a slow
  // device, a busy machine); initialising then would leave analytics off for the whole run.
  for (int f = 0; f < kRecordWaitFrames && !ProgressionRecordLoaded(); ++f) co_await eng::NextFrame{};
  InitializeFirebase();
}

std::string GameService::ProgressText(const ILevelInfo& level) {
  return "level: " + std::to_string(level.GetCurrentLevel()) + ", levelType: " + LevelTypeName(level.GetLevelType());
}

void GameService::InitializeFirebase() {
  try {
    ServicesInitialized = true;
    NimbusRemoteConfig::RemoteConfigServiceInit();
    NimbusRemoteConfig::FetchData();
    AnalyticsService& analytics = AnalyticsService::Get();
    analytics.SetAnalyticsCollectionEnabled(true);
    std::time_t now = std::chrono::system_clock::to_time_t(Helper::Now());
    std::tm local{};
    localtime_r(&now, &local);
    analytics.SetUserProperty("last_login", std::to_string(local.tm_yday + 1));
    analytics.SetUserProperty("app_version", std::to_string(NimbusConfig::versionCode));
    GameManager* game = GameManager::Instance();
    const ILevelInfo* record = game ? game->DataLevel() : nullptr;
    if (!record) throw std::runtime_error("the progression record is not loaded yet");
    analytics.SetUserProperty("current_level", ProgressText(*record));
    analytics.SetSessionTimeoutDuration(std::chrono::minutes(30));
    AnalyticsRevenueAds::Init();
    Analytics::Flush();
  } catch (const std::exception& e) {
    eng::Debug::LogError(std::string("Analytics initialization failed: ") + e.what());
    ServicesInitialized = false;
    IsLoadRemoteConfigSucces = true;
  }
}

ENG_REGISTER(GameService);

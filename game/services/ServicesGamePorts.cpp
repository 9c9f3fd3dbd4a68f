/*
 * Connects the game core's analytics and ads ports to the service classes. Each adapter forwards
 * its calls, and the install functions hand its address to GamePorts, so the core can call through
 * the interfaces alone.
 */
#include "game/services/ServicesGamePorts.h"

#include "game/core/game/GamePorts.h"
#include "game/services/AdManager.h"
#include "game/services/Analytics.h"
#include "game/services/PegasusAdManager.h"

namespace {

class AnalyticsPort : public IGameAnalyticsPort {
 public:
  void LogTapToPlay() override { Analytics::LogTapToPlay(); }
  void LogEndGameWin(int level) override { Analytics::LogEndGameWin(level); }
  void LogEndGameLose(int level) override { Analytics::LogEndGameLose(level); }
};

class AdsPort : public IGameAdsPort {
 public:
  void Init() override {
    // Without an AdManager instance the start-up request is dropped.
    if (auto* ads = NimbusTeam::Sdk::Services::Ads::AdManager::Instance()) ads->Init();
  }
  void LoadBannerAds() override { Pegasus::PegasusAdManager::LoadBannerAds(); }
};

// Static storage keeps the addresses given to GamePorts valid while the game runs.
AnalyticsPort g_analytics;
AdsPort g_ads;

}  // namespace

void ServicesGamePorts::InstallAnalytics() { GamePorts::SetAnalytics(&g_analytics); }
void ServicesGamePorts::InstallAds() { GamePorts::SetAds(&g_ads); }
void ServicesGamePorts::RemoveAds() { GamePorts::SetAds(nullptr); }

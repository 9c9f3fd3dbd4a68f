#pragma once
// The services fixture with the ad stack of the main scene (AdManager and its mediation
// controller on one object) and instant ad networks; full-screen ads run one second.
#include "engine/runtime/Application.h"
#include "game/services/AdManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/MaxMediationController.h"
#include "game/services/SdkManager.h"
#include "platform/ads/AdCanvas.h"
#include "platform/ads/MaxSdk.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_test {

using NimbusTeam::Sdk::Services::Ads::AdManager;
using NimbusTeam::Sdk::Services::Ads::RewardAdStatus;

class AdsFixture : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    AppOpenAdManager::ResetInstance();
    for (const char* s : {"ads.initSeconds=0", "ads.interstitial.loadSeconds=0", "ads.rewarded.loadSeconds=0",
                          "ads.rewardedInterstitial.loadSeconds=0", "ads.banner.loadSeconds=0",
                          "ads.rewarded.runSeconds=1", "ads.interstitial.runSeconds=1",
                          "ads.interstitial.closeDelaySeconds=0", "ads.countryCode=\"VN\"", "ads.interstitial.fillRate=1",
                          "ads.rewarded.fillRate=1", "ads.banner.fillRate=1", "appOpen.fillRate=1", "ads.interstitial.revenue=0.25",
                          "ads.rewarded.revenue=0.5", "ads.banner.revenue=0.125", "mobileAds.initSeconds=0",
                          "appOpen.loadSeconds=0.1", "appOpen.runSeconds=1"})
      plat::PlatformSettings::ApplyAssignment(s);
  }
  void TearDown() override {
    if (eng::Application::isPaused()) eng::Application::SetPaused(false);
    ServicesFixture::TearDown();
    AppOpenAdManager::ResetInstance();
  }

  // The ad stack, started; with `ready`, waits until the interstitial and rewarded ads it
  // uses have loaded (as far as their fill rates allow).
  AdManager* MakeAds(TypeAdsMax types = TypeAdsMax::Inter | TypeAdsMax::Banner | TypeAdsMax::Reward) {
    auto* go = eng::GameObject::Create("Ads");
    max = go->AddComponent<MaxMediationController>();
    max->TypeAdsUse = types;
    AdManager* ads = go->AddComponent<AdManager>();
    ads->MaxMediation = max;
    max->adsManager = ads;
    ads->Init();
    EXPECT_TRUE(StepUntil([] { return plat::MaxSdk::Get().IsInitialized(); }));
    Step(2);
    return ads;
  }
  plat::AdCanvas* Ad() { return plat::AdCanvas::Current(); }
  // Lets the ad on screen run out and closes it.
  void WatchToTheEnd() {
    ASSERT_NE(Ad(), nullptr);
    Step(70);
    ASSERT_NE(Ad(), nullptr);
    ASSERT_TRUE(Ad()->Close());
    Step(1);
  }
  int Loads(const std::string& unit) { return plat::MaxSdk::Get().loadRequests(unit); }

  MaxMediationController* max = nullptr;
};

}  // namespace services_test

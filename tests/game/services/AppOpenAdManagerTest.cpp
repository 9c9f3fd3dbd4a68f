/*
 * Checks the app-open ad manager against the simulated ad platform: loading, showing, closing and
 * reloading. Loading walks through three ad units, moving on after each failure and stopping when
 * the last one fails. The first ad loaded in a run shows by itself; later ones wait to be asked
 * for.
 */
#include "game/services/AppOpenAdManager.h"

#include "platform/ads/MobileAds.h"
#include "tests/game/services/AdsFixture.h"

namespace services_test {
namespace {

using plat::PlatformSettings;

class AppOpenAdManagerTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    bool ready = false;
    plat::MobileAds::Initialize([&](const plat::InitializationStatus&) { ready = true; });
    // The ad platform has to be initialised before the manager asks it for an ad. The callback
    // writes to a local variable, so it has to run before this function returns.
    ASSERT_TRUE(StepUntil([&] { return ready; }));
  }
  AppOpenAdManager& manager() { return *AppOpenAdManager::Instance(); }
};

TEST_F(AppOpenAdManagerTest, FirstLoadedAdShowsAtOnceLaterOnesWait) {
  manager().LoadAd();
  ASSERT_TRUE(StepUntil([] { return plat::AdCanvas::Current() != nullptr; }));
  Step(1);
  EXPECT_TRUE(manager().IsShowingAd());
  EXPECT_TRUE(manager().IsFirstShow());
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "Displayed app open ad"));
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "Received paid event. (currency: USD, value: 2000"));
  ASSERT_TRUE(Ad()->Close());
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "Closed app open ad"));
  EXPECT_FALSE(manager().IsShowingAd());
  EXPECT_FALSE(manager().IsAdAvailable()) << "dismissed";
  ASSERT_TRUE(StepUntil([&] { return manager().IsAdAvailable(); })) << "reloaded from the first unit";
  Step(30);
  EXPECT_EQ(Ad(), nullptr) << "only the first load of a run shows by itself";
  manager().ShowAdIfAvailable();
  EXPECT_NE(Ad(), nullptr);
}

// NumberRequest is the index of the unit in use and starts at 0, so 2 means the third unit, while
// loadRequests counts the requests themselves and reaches 3.
TEST_F(AppOpenAdManagerTest, WaterfallTriesTheThreeUnitsInOrder) {
  PlatformSettings::ApplyAssignment("appOpen.failNextLoads=2");
  manager().LoadAd();
  ASSERT_TRUE(StepUntil([&] { return manager().IsAdAvailable(); }));
  EXPECT_EQ(manager().NumberRequest(), 2) << "the third unit filled";
  EXPECT_EQ(plat::MobileAds::Get().loadRequests(), 3);
  int failures = 0;
  // A search that may only match at position 0 is a prefix test; its result adds 0 or 1.
  for (const auto& e : log.Entries()) failures += e.message.rfind("Failed to load the ad. (reason: No fill)", 0) == 0;
  EXPECT_EQ(failures, 2);
}

TEST_F(AppOpenAdManagerTest, AllThreeUnitsFailingStopsLoadingForTheRun) {
  PlatformSettings::ApplyAssignment("appOpen.fillRate=0");
  manager().LoadAd();
  Step(120);
  EXPECT_EQ(plat::MobileAds::Get().loadRequests(), 3);
  manager().LoadAd();
  Step(120);
  EXPECT_EQ(plat::MobileAds::Get().loadRequests(), 3) << "nothing resets the waterfall but a show";
  EXPECT_FALSE(manager().IsAdAvailable());
}

TEST_F(AppOpenAdManagerTest, ShowFailureDropsTheAdAndLoadsAgain) {
  PlatformSettings::ApplyAssignment("ads.rewarded.runSeconds=5");
  MakeAds();
  max->ShowRewardedAd("video_reward_skip");  // a full-screen ad is up
  manager().SetIsShowAds(true);
  manager().LoadAd();
  Step(20);
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "Failed to present the ad (reason: Another full-screen ad is showing)"));
  EXPECT_EQ(manager().NumberRequest(), 0);
}

}  // namespace
}  // namespace services_test

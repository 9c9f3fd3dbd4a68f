/*
 * Checks the controller between the game and the MAX SDK: loading and retrying ads, showing them,
 * paying rewards and passing impressions and clicks on to analytics and attribution. MakeAds
 * starts the controller with a chosen set of formats, and the tests then step frames and count the
 * load requests for each ad unit. Event handlers sit on the shared SDK object, so the controller
 * has to take its own off again when it is destroyed.
 */
#include "game/services/MaxMediationController.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/attribution/AttributionService.h"
#include "tests/game/services/AdsFixture.h"

namespace services_test {
namespace {

using plat::MaxSdk;
using plat::PlatformSettings;

class MaxMediationControllerTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    auto check = analytics().CheckAndFixDependenciesAsync();  // revenue events need the platform
    ASSERT_TRUE(Pump([&] { return check.IsCompleted(); }));
  }
  const std::string& Inter() { return MaxMediationController::InterstitialAdUnitId(); }
  const std::string& Rewarded() { return MaxMediationController::RewardedAdUnitId(); }
};

// Entry i of failedAt is a failure and entry i of loadedAt the retry that follows it, so their
// difference is the wait. The handler is added before MakeAds in order to catch the very first
// failure. The seven waits add up to 190 seconds, which fits in 4200 frames of 0.05 seconds, or
// 210 seconds.
TEST_F(MaxMediationControllerTest, FailedLoadsBackOffTwoFourEightUpToSixtyFourSeconds) {
  PlatformSettings::ApplyAssignment("ads.interstitial.fillRate=0");
  std::vector<double> failedAt, loadedAt;
  MaxSdk::Get().Interstitial.OnAdLoadFailedEvent.Add(
      [&](const std::string&, const plat::MaxErrorInfo&) { failedAt.push_back(eng::Time::timeAsDouble()); });
  MakeAds(TypeAdsMax::Inter);
  const float dt = 0.05f;
  // The first load has already been requested by MakeAds, so only requests after this count are
  // retries.
  int seen = Loads(Inter());
  for (int frame = 0; frame < 4200 && loadedAt.size() < 8; ++frame) {
    Step(1, dt);
    if (Loads(Inter()) != seen) {
      seen = Loads(Inter());
      loadedAt.push_back(eng::Time::timeAsDouble());
    }
  }
  ASSERT_GE(loadedAt.size(), 7u) << "retries keep coming";
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (size_t i = 0; i < 7; ++i) {
    double wait = loadedAt[i] - failedAt[i];
    EXPECT_GE(wait, expected[i] - 1e-6) << "retry " << i + 1;
    // A retry can only start on a frame, so it may come up to two frames late but never early.
    EXPECT_LT(wait, expected[i] + 2 * dt) << "retry " << i + 1;
  }
  EXPECT_EQ(max->interstitialRetryAttempt, static_cast<int>(failedAt.size()));
  PlatformSettings::ApplyAssignment("ads.interstitial.fillRate=1");
  // Seventy seconds is longer than the largest delay of 64, so the pending retry is sure to run
  // and now gets an ad.
  Step(static_cast<int>(70 / dt), dt);
  EXPECT_TRUE(max->IsLoadInterstitial());
  EXPECT_EQ(max->interstitialRetryAttempt, 0) << "a load resets the count";
}

// The delay is 2 to the power of the attempt, with the exponent held at 6: attempt 3 gives 8 and
// attempt 8 still gives 64. The first failure in the test above waits 2 seconds and not 1, so the
// count has already been raised when the delay is worked out.
TEST_F(MaxMediationControllerTest, RetryDelayTable) {
  const float table[] = {1, 2, 4, 8, 16, 32, 64, 64, 64};
  for (int attempt = 0; attempt < 9; ++attempt) EXPECT_FLOAT_EQ(MaxMediationController::RetryDelay(attempt), table[attempt]);
}

// The reward reaches onGetReward once, with the value 1, after the ad has run its full second.
// NumberPlay had no stored value, and the payment leaves it at -1, so that number can be negative.
TEST_F(MaxMediationControllerTest, RewardedAdPaysOnceItHasRunAndIsReloaded) {
  AdManager* ads = MakeAds();
  ASSERT_TRUE(max->IsLoadRewardedAd());
  std::vector<int> paid;
  ads->onGetReward = [&](int x) { paid.push_back(x); };
  max->ShowRewardedAd("video_reward_skip");
  EXPECT_FALSE(AppOpenAdManager::Instance()->IsShowAds()) << "the return from it shows no app-open ad";
  int before = Loads(Rewarded());
  WatchToTheEnd();
  EXPECT_EQ(paid, std::vector<int>{1});
  EXPECT_EQ(eng::PlayerPrefs::GetInt("NumberPlay", 0), -1);
  EXPECT_GT(Loads(Rewarded()), before) << "hidden: loaded again";
  Step(2);
  EXPECT_TRUE(max->IsLoadRewardedAd());
}

// Twenty frames are about a third of the one-second ad. The 90 frames after closing leave time for
// a late reward to turn up, and none may.
TEST_F(MaxMediationControllerTest, RewardedAdClosedEarlyNeverPaysAndIsReloaded) {
  AdManager* ads = MakeAds();
  int paid = 0;
  ads->onGetReward = [&](int) { ++paid; };
  max->ShowRewardedAd("video_reward_skip");
  Step(20);
  int before = Loads(Rewarded());
  ASSERT_TRUE(Ad()->Close());
  Step(90);
  EXPECT_EQ(paid, 0);
  EXPECT_GT(Loads(Rewarded()), before);
}

// The banner comes first, with no placement, because starting the controller puts it up. The three
// revenues are below the threshold, so they stay in their totals. The rewarded total is stored
// under "video_rewarded" while the event's ad_format says "video_reward"; the two names are not
// interchangeable.
TEST_F(MaxMediationControllerTest, PaidImpressionsGoToRevenueReportingPerFormat) {
  MakeAds();
  max->ShowInterstitial("end_game_win");
  WatchToTheEnd();
  max->ShowRewardedAd("video_reward_revive");
  WatchToTheEnd();
  auto each = analytics().Events("ad_impression_nimbus");
  std::vector<std::string> formats;
  for (const auto& e : each) formats.push_back(e["params"]["ad_format"].get<std::string>() + ":" +
                                               e["params"]["placement"].get<std::string>());
  EXPECT_EQ(formats, (std::vector<std::string>{"banner:", "interstitial:end_game_win", "video_reward:video_reward_revive"}));
  const auto& inter = each[1]["params"];
  EXPECT_EQ(inter["country_code"], "VN");
  EXPECT_EQ(inter["ad_source"], "SimNetwork");
  EXPECT_EQ(inter["ad_unit_name"], Inter());
  EXPECT_DOUBLE_EQ(inter["value"].get<double>(), 0.25);
  EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("revenueAdinterstitial", -1.0f), 0.25f) << "collected per format";
  EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("revenueAdvideo_rewarded", -1.0f), 0.5f);
  EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("revenueAdbanner", -1.0f), 0.125f);
}

TEST_F(MaxMediationControllerTest, ClicksAndImpressionsGoToAttribution) {
  MakeAds();
  max->interstitialRetryAttempt = 3;
  max->ShowInterstitial("end_game_win");
  Step(2);
  Ad()->Click();
  WatchToTheEnd();
  max->ShowRewardedAd("video_reward_skip");
  Step(2);
  Ad()->Click();
  WatchToTheEnd();
  std::vector<std::string> names;
  // An interstitial reports both its impression and its click to attribution, a rewarded video
  // only its click. Each event carries a single value; for the interstitial click that value
  // repeats its own key.
  for (const auto& e : plat::AttributionService::Get().Events()) {
    names.push_back(e["name"].get<std::string>());
    ASSERT_EQ(e["values"].size(), 1u);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"event_interstitial_ad_impression", "event_interstitial_ad_clicked",
                                             "event_video_reward_clicked"}));
  auto clicked = plat::AttributionService::Get().Events("event_interstitial_ad_clicked");
  EXPECT_EQ(clicked[0]["values"]["interstitial_ad_clicked"], "interstitial_ad_clicked");
  EXPECT_EQ(max->interstitialRetryAttempt, 0) << "a click resets the count";
}

TEST_F(MaxMediationControllerTest, StartUpSetsTheUserIdAndPutsTheBannerUp) {
  MakeAds();
  auto& sdk = MaxSdk::Get();
  EXPECT_EQ(sdk.userId(), plat::AttributionService::Get().GetAppsFlyerId());
  EXPECT_TRUE(sdk.hasSdkKey());
  EXPECT_TRUE(sdk.bannerVisible(MaxMediationController::BannerAdUnitId()));
  // An alpha of 0 keeps the strip behind the banner transparent.
  EXPECT_EQ(sdk.bannerBackground(MaxMediationController::BannerAdUnitId()).a, 0.0f);
  EXPECT_TRUE(max->isBannerShowing);
  EXPECT_TRUE(max->IsLoadInterstitial());
  EXPECT_TRUE(max->IsLoadRewardedAd());
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "MAX SDK Initialized"));
  max->HideBanner();
  EXPECT_FALSE(sdk.bannerVisible(MaxMediationController::BannerAdUnitId()));
}

// With the refresh time set to 0 the number of loads stays still for 600 frames, so a retry added
// by mistake would show up as a change.
TEST_F(MaxMediationControllerTest, BannerFailuresAreLoggedAndNotRetried) {
  PlatformSettings::ApplyAssignment("ads.banner.fillRate=0");
  PlatformSettings::ApplyAssignment("ads.banner.refreshSeconds=0");
  MakeAds();
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "Banner ad failed to load with error code: NoFill"));
  int loads = Loads(MaxMediationController::BannerAdUnitId());
  Step(600);
  EXPECT_EQ(Loads(MaxMediationController::BannerAdUnitId()), loads);
}

// Adding Inter_Reward to the formats requests one load at start. No handler answers its failure,
// so neither the retry count nor the ready state changes over the next 600 frames.
TEST_F(MaxMediationControllerTest, RewardedInterstitialStaysDormant) {
  MakeAds(TypeAdsMax::Inter | TypeAdsMax::Reward | TypeAdsMax::Inter_Reward);
  EXPECT_EQ(Loads(MaxMediationController::RewardedInterstitialAdUnitId()), 1) << "initialising only loads";
  Step(600);
  EXPECT_FALSE(max->IsRewardedInterstitialAdReady()) << "its unit id is a placeholder";
  EXPECT_EQ(max->rewardedInterstitialRetryAttempt, 0) << "no handler retries it";
}

// The SDK object outlives the controller, so a handler left on it would be called for a component
// that is gone. One frame is stepped to let the destruction take place.
TEST_F(MaxMediationControllerTest, DestroyedControllerLeavesNoHandlersBehind) {
  MakeAds();
  eng::Object::Destroy(max->gameObject());
  Step(1);
  EXPECT_TRUE(MaxSdk::Get().Interstitial.OnAdLoadedEvent.empty());
  EXPECT_TRUE(MaxSdk::Get().Rewarded.OnAdReceivedRewardEvent.empty());
  EXPECT_TRUE(MaxSdk::Get().OnSdkInitializedEvent.empty());
}

// The flags can be given as a list of names, as text separated by commas, or as a number: 7 is 1 +
// 2 + 4, which reads as Inter, Banner and Reward. An unknown name makes the read fail and is named
// in the error, and 64 is refused. Each refused read has a context of its own, so its error is not
// mixed with another.
TEST(TypeAdsMaxTest, FlagsReadFromNamesTextOrNumber) {
  eng::ReadContext ctx("test", eng::ReadContext::Mode::Apply);
  TypeAdsMax v{};
  ASSERT_TRUE(eng::Codec<TypeAdsMax>::Read(nlohmann::json::parse(R"(["Inter", "Banner", "Reward"])"), v, ctx));
  EXPECT_EQ(v, TypeAdsMax::Inter | TypeAdsMax::Banner | TypeAdsMax::Reward);
  ASSERT_TRUE(eng::Codec<TypeAdsMax>::Read(nlohmann::json("Reward, MRec"), v, ctx));
  EXPECT_EQ(v, TypeAdsMax::Reward | TypeAdsMax::MRec);
  ASSERT_TRUE(eng::Codec<TypeAdsMax>::Read(nlohmann::json(7), v, ctx));
  EXPECT_EQ(TypeAdsMaxText(v), "Inter, Banner, Reward");
  eng::ReadContext bad("test", eng::ReadContext::Mode::Apply);
  EXPECT_FALSE(eng::Codec<TypeAdsMax>::Read(nlohmann::json("Inter, Popup"), v, bad));
  EXPECT_NE(bad.error().find("Popup"), std::string::npos);
  eng::ReadContext big("test", eng::ReadContext::Mode::Apply);
  EXPECT_FALSE(eng::Codec<TypeAdsMax>::Read(nlohmann::json(64), v, big));
}

}  // namespace
}  // namespace services_test

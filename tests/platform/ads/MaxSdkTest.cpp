/*
 * Drives the ad SDK through loading, showing, closing and paying for interstitials, rewarded ads
 * and banners. The fixture subscribes to the fullscreen events and writes each one as a short
 * string into a single list, which tests step frames to fill and then take and compare. Loads need
 * the SDK initialised, a show needs a loaded ad, and only one fullscreen ad can be open at a time.
 * Settings applied in a test choose the delays and failures.
 */
#include "platform/ads/MaxSdk.h"

#include "engine/runtime/Application.h"
#include "platform/ads/AdCanvas.h"
#include "tests/platform/ads/AdsFixture.h"

namespace plat::test {
namespace {

const std::string kUnit = "0123456789abcdef";

class MaxSdkTest : public AdsFixture {
 protected:
  // Both formats report into the same list, so the order between them is kept and the I. or R.
  // prefix tells them apart.
  void SetUp() override {
    AdsFixture::SetUp();
    auto& sdk = MaxSdk::Get();
    sdk.OnSdkInitializedEvent.Add([this](const MaxSdkConfiguration& c) { country = c.CountryCode; });
    for (auto* cb : {&sdk.Interstitial, &sdk.Rewarded}) {
      std::string tag = cb == &sdk.Rewarded ? "R." : "I.";
      // The tag is captured by value because it goes out of scope with this pass of the loop,
      // while the listeners are called later.
      cb->OnAdLoadedEvent.Add([this, tag](const std::string&, const MaxAdInfo&) { events.push_back(tag + "loaded"); });
      cb->OnAdLoadFailedEvent.Add([this, tag](const std::string&, const MaxErrorInfo& e) {
        events.push_back(tag + "failed:" + MaxErrorCodeName(e.Code));
      });
      cb->OnAdDisplayFailedEvent.Add([this, tag](const std::string&, const MaxErrorInfo& e, const MaxAdInfo&) {
        events.push_back(tag + "displayFailed:" + MaxErrorCodeName(e.Code));
      });
      cb->OnAdDisplayedEvent.Add([this, tag](const std::string&, const MaxAdInfo&) { events.push_back(tag + "displayed"); });
      cb->OnAdHiddenEvent.Add([this, tag](const std::string&, const MaxAdInfo&) { events.push_back(tag + "hidden"); });
      cb->OnAdClickedEvent.Add([this, tag](const std::string&, const MaxAdInfo&) { events.push_back(tag + "clicked"); });
      cb->OnAdRevenuePaidEvent.Add([this, tag](const std::string&, const MaxAdInfo& info) {
        events.push_back(tag + "revenue:" + info.Placement);
        lastRevenue = info.Revenue;
      });
      cb->OnAdReceivedRewardEvent.Add([this, tag](const std::string&, const MaxReward&, const MaxAdInfo&) {
        events.push_back(tag + "reward");
      });
    }
  }
  void Initialised() {
    MaxSdk::Get().InitializeSdk();
    ASSERT_TRUE(Frames([] { return MaxSdk::Get().IsInitialized(); }));
  }
  // Returns the events and leaves the list empty, so each check sees only what came after the
  // previous one.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  std::vector<std::string> events;
  std::string country;
  double lastRevenue = 0;
};

TEST_F(MaxSdkTest, LoadsAnswerLaterOnTheConfiguredNetwork) {
  // Loading before initialisation is not ignored: it is answered with a failure event, here within
  // two frames.
  MaxSdk::Get().LoadInterstitial(kUnit);
  Step(2);
  EXPECT_EQ(Take(), std::vector<std::string>{"I.failed:SdkNotInitialized"});
  Initialised();
  EXPECT_EQ(country, "VN");
  PlatformSettings::ApplyAssignment("ads.interstitial.loadSeconds=0.5");
  MaxSdk::Get().LoadInterstitial(kUnit);
  // At 60 frames a second, 29 frames are 0.483 s and the next two reach 0.517 s, so the answer has
  // to fall between the two checks.
  Step(29);
  EXPECT_TRUE(Take().empty()) << "0.48 s in";
  Step(2);
  EXPECT_EQ(Take(), std::vector<std::string>{"I.loaded"});
  EXPECT_TRUE(MaxSdk::Get().IsInterstitialReady(kUnit));
}

TEST_F(MaxSdkTest, FailuresByCause) {
  Initialised();
  struct Case { std::string setup; std::string unit; std::string event; };
  // Each case breaks one thing: the fill rate, a scripted count of failures, the unit id or the
  // network. A scripted failure reads as NoFill, the same as a fill rate of 0.
  for (const Case& c : {Case{"ads.interstitial.fillRate=0", kUnit, "I.failed:NoFill"},
                        Case{"ads.interstitial.failNextLoads=1", kUnit, "I.failed:NoFill"},
                        Case{"", "NOT-A-UNIT", "I.failed:InvalidAdUnitId"},
                        Case{"offline", kUnit, "I.failed:NoNetwork"}}) {
    if (c.setup == "offline")
      eng::Reachability::SetOverride(eng::NetworkReachability::NotReachable);
    else if (!c.setup.empty())
      PlatformSettings::ApplyAssignment(c.setup);
    MaxSdk::Get().LoadInterstitial(c.unit);
    Step(2);
    EXPECT_EQ(Take(), std::vector<std::string>{c.event}) << c.setup;
    EXPECT_FALSE(MaxSdk::Get().IsInterstitialReady(c.unit));
    // The fill rate and the network are put back after each case, so the next one fails for its
    // own reason alone.
    PlatformSettings::ApplyAssignment("ads.interstitial.fillRate=1");
    eng::Reachability::SetOverride(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  MaxSdk::Get().LoadInterstitial(kUnit);
  Step(2);
  EXPECT_EQ(Take(), std::vector<std::string>{"I.loaded"}) << "the scripted failure is used up";
}

TEST_F(MaxSdkTest, RewardedAdRunsPaysAndHidesOnClose) {
  Initialised();
  MaxSdk::Get().LoadRewardedAd(kUnit);
  ASSERT_TRUE(Frames([] { return MaxSdk::Get().IsRewardedAdReady(kUnit); }));
  // Discards the loaded event, so the next comparison starts with the display.
  Take();
  MaxSdk::Get().ShowRewardedAd(kUnit, "video_reward_skip");
  ASSERT_NE(AdCanvas::Current(), nullptr);
  EXPECT_TRUE(eng::Application::isPaused()) << "the app is behind the ad";
  EXPECT_FALSE(MaxSdk::Get().IsRewardedAdReady(kUnit)) << "an ad shows once";
  Step(2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"R.displayed", "R.revenue:video_reward_skip"}));
  AdCanvas::Current()->Click();
  // With the two frames before, this passes the one-second run time, so the reward arrives while
  // the ad is still open and the app still paused.
  Step(60);
  EXPECT_EQ(Take(), (std::vector<std::string>{"R.clicked", "R.reward"}));
  ASSERT_TRUE(AdCanvas::Current()->Close());
  // Closing reports the hidden event and resumes the app within the call itself. The canvas is
  // only checked for removal a frame later.
  EXPECT_EQ(Take(), std::vector<std::string>{"R.hidden"});
  EXPECT_FALSE(eng::Application::isPaused());
  Step(1);
  EXPECT_EQ(AdCanvas::Current(), nullptr);
}

TEST_F(MaxSdkTest, ClosingARewardedAdEarlyForfeitsTheReward) {
  Initialised();
  MaxSdk::Get().LoadRewardedAd(kUnit);
  ASSERT_TRUE(Frames([] { return MaxSdk::Get().IsRewardedAdReady(kUnit); }));
  MaxSdk::Get().ShowRewardedAd(kUnit, "p");
  // Half of the one-second run time, so the reward has not been earned yet.
  Step(30);
  ASSERT_TRUE(AdCanvas::Current()->Close());
  // Goes well past the full run time, so a reward that was merely late would show up in the list.
  Step(90);
  for (const auto& e : Take()) EXPECT_NE(e, "R.reward");
}

TEST_F(MaxSdkTest, ShowingWhatCannotBeShownFailsTheDisplay) {
  Initialised();
  // Nothing has been loaded, so the show is refused with an event and not with a return value.
  MaxSdk::Get().ShowInterstitial(kUnit, "x");
  Step(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"I.displayFailed:FullscreenAdNotReady"});
  MaxSdk::Get().LoadInterstitial(kUnit);
  MaxSdk::Get().LoadRewardedAd(kUnit);
  Step(2);
  Take();
  MaxSdk::Get().ShowRewardedAd(kUnit, "a");
  // The rewarded ad is still open, so this show is turned down although its own ad is ready.
  MaxSdk::Get().ShowInterstitial(kUnit, "b");
  Step(1);
  auto got = Take();
  // The list also holds the rewarded ad's events, so the refusal is searched for and not compared
  // by position.
  EXPECT_NE(std::find(got.begin(), got.end(), "I.displayFailed:FullscreenAdAlreadyShowing"), got.end());
  EXPECT_TRUE(MaxSdk::Get().IsInterstitialReady(kUnit)) << "a refused show keeps the ad";
  PlatformSettings::ApplyAssignment("ads.interstitial.displayFailRate=1");
  // The open ad has to go first, or the next show would fail as already showing and not for the
  // display failure set above.
  AdCanvas::Current()->Close();
  Step(1);
  Take();
  // No new load is needed, because the refused show left its ad ready.
  MaxSdk::Get().ShowInterstitial(kUnit, "c");
  Step(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"I.displayFailed:DisplayFailed"});
  EXPECT_EQ(AdCanvas::Current(), nullptr);
  EXPECT_FALSE(MaxSdk::Get().IsInterstitialReady(kUnit)) << "a failed display uses the ad up";
}

TEST_F(MaxSdkTest, InterstitialCloseWaitsForItsDelay) {
  PlatformSettings::ApplyAssignment("ads.interstitial.closeDelaySeconds=0.5");
  Initialised();
  MaxSdk::Get().LoadInterstitial(kUnit);
  Step(2);
  MaxSdk::Get().ShowInterstitial(kUnit, "x");
  // Ten frames are 0.167 s, short of the half-second delay; the 25 after them bring it to 0.583 s.
  Step(10);
  EXPECT_FALSE(AdCanvas::Current()->Close()) << "too early";
  Step(25);
  EXPECT_TRUE(AdCanvas::Current()->Close());
}

TEST_F(MaxSdkTest, HeadlessRunsCloseAdsOnceTheyHaveRun) {
  eng::Application::SetHeadless(true);
  Initialised();
  MaxSdk::Get().LoadRewardedAd(kUnit);
  Step(2);
  MaxSdk::Get().ShowRewardedAd(kUnit, "p");
  // Nobody calls Close here. The limit of 120 frames is two seconds, twice the ad's run time.
  ASSERT_TRUE(Frames([] { return AdCanvas::Current() == nullptr; }, 120));
  eng::Application::SetHeadless(false);
  auto got = Take();
  EXPECT_NE(std::find(got.begin(), got.end(), "R.reward"), got.end());
  // The hidden event must come last, after the reward has been paid out.
  EXPECT_EQ(got.back(), "R.hidden");
}

TEST_F(MaxSdkTest, BannerLoadsShowsPaysAndRefreshes) {
  PlatformSettings::ApplyAssignment("ads.banner.refreshSeconds=1");
  Initialised();
  auto& sdk = MaxSdk::Get();
  int paid = 0, loaded = 0;
  sdk.Banner.OnAdLoadedEvent.Add([&](const std::string&, const MaxAdInfo&) { ++loaded; });
  sdk.Banner.OnAdRevenuePaidEvent.Add([&](const std::string&, const MaxAdInfo&) { ++paid; });
  sdk.CreateBanner(kUnit, MaxBannerPosition::BottomCenter);
  sdk.SetBannerBackgroundColor(kUnit, eng::Color(0, 0, 0, 0));
  sdk.ShowBanner(kUnit);
  Step(2);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(sdk.bannerVisible(kUnit));
  EXPECT_EQ(sdk.bannerBackground(kUnit).a, 0.0f);
  // 61 frames are just over the one-second refresh interval, enough for one refresh but not for
  // two.
  Step(61);
  EXPECT_EQ(loaded, 2) << "refreshed after a second";
  EXPECT_EQ(paid, 2);
  sdk.HideBanner(kUnit);
  // The same span with the banner hidden must leave the payment count where it was.
  Step(61);
  EXPECT_EQ(paid, 2) << "a hidden banner earns nothing";
  EXPECT_FALSE(sdk.bannerVisible(kUnit));
}

}  // namespace
}  // namespace plat::test

/*
 * Follows app-open ads from load through display to close, and checks how the app's pause state is
 * reported. Loading answers through a callback, which the fixture turns into a return value by
 * stepping frames. An ad is an object of its own: it carries its own events, and listeners are
 * added before it is shown. Initialisation has to finish before a load can succeed.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/AppStateEventNotifier.h"
#include "tests/platform/ads/AdsFixture.h"

namespace plat::test {
namespace {

const std::string kUnit = "ca-app-pub-3940256099942544/9257395921";

class MobileAdsTest : public AdsFixture {
 protected:
  // Returns the ad, or null when the load fails, and copies the error out if the caller passed a
  // place for it.
  std::shared_ptr<AppOpenAd> LoadOne(const std::string& unit, std::optional<LoadAdError>* error = nullptr) {
    std::shared_ptr<AppOpenAd> got;
    bool done = false;
    AppOpenAd::Load(unit, ScreenOrientation::Portrait, AdRequest{},
                    [&](std::shared_ptr<AppOpenAd> ad, std::optional<LoadAdError> e) {
                      got = ad;
                      if (error) *error = e;
                      done = true;
                    });
    // The callback writes to locals of this call, so the frames have to run before it returns. 120
    // frames are two seconds, against a configured load time of 0.1 s.
    EXPECT_TRUE(Frames([&] { return done; }, 120));
    return got;
  }
  void Initialised() {
    bool ready = false;
    MobileAds::Initialize([&](const InitializationStatus&) { ready = true; });
    ASSERT_TRUE(Frames([&] { return ready; }));
  }
};

TEST_F(MobileAdsTest, AppOpenAdLoadsShowsAndReportsItsLife) {
  std::optional<LoadAdError> error;
  EXPECT_EQ(LoadOne(kUnit, &error), nullptr) << "the SDK is not initialised yet";
  ASSERT_TRUE(error.has_value());
  Initialised();
  auto ad = LoadOne(kUnit);
  ASSERT_NE(ad, nullptr);
  std::vector<std::string> seen;
  ad->OnAdFullScreenContentOpened.Add([&] { seen.push_back("opened"); });
  ad->OnAdImpressionRecorded.Add([&] { seen.push_back("impression"); });
  ad->OnAdPaid.Add([&](const AdValue& v) { seen.push_back("paid:" + v.CurrencyCode + ":" + std::to_string(v.Value)); });
  ad->OnAdFullScreenContentClosed.Add([&] { seen.push_back("closed"); });
  ad->OnAdFullScreenContentFailed.Add([&](const AdError&) { seen.push_back("failed"); });
  ad->Show();
  Step(1);
  ASSERT_NE(AdCanvas::Current(), nullptr);
  AdCanvas::Current()->Close();
  // The closed event is already in the list without another step, so closing reports it directly.
  EXPECT_EQ(seen, (std::vector<std::string>{"opened", "impression", "paid:USD:2000", "closed"}));
  ad->Show();
  Step(1);
  EXPECT_EQ(seen.back(), "failed") << "an ad shows once";
}

TEST_F(MobileAdsTest, LoadFailures) {
  Initialised();
  struct Case { std::string setup, unit; };
  for (const Case& c : {Case{"appOpen.fillRate=0", kUnit}, Case{"", "ca-app-pub-123/4"}, Case{"offline", kUnit}}) {
    // Set on every pass, so only the offline case runs without a network.
    eng::Reachability::SetOverride(c.setup == "offline" ? eng::NetworkReachability::NotReachable
                                                        : eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Only text with an equals sign is a setting; the empty string and "offline" are skipped here.
    if (c.setup.find('=') != std::string::npos) PlatformSettings::ApplyAssignment(c.setup);
    std::optional<LoadAdError> error;
    EXPECT_EQ(LoadOne(c.unit, &error), nullptr) << c.setup;
    EXPECT_TRUE(error.has_value() && !error->GetMessage().empty()) << c.setup;
    PlatformSettings::ApplyAssignment("appOpen.fillRate=1");
  }
}

TEST_F(MobileAdsTest, AppStateFollowsThePauseStateAtFrameStart) {
  std::vector<AppState> states;
  AppStateEventNotifier::Get().AppStateChanged.Add([&](AppState s) { states.push_back(s); });
  // A first frame in the unpaused state must report nothing, as the expected list starts with
  // Background.
  Step(1);
  eng::Application::SetPaused(true);
  Step(1);
  eng::Application::SetPaused(false);
  // Two frames pass after resuming, yet one Foreground is expected: changes are reported, not the
  // state of each frame.
  Step(2);
  EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

}  // namespace
}  // namespace plat::test

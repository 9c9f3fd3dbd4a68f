/*
 * Checks the start-up screen: it loads the main scene behind a progress bar, starts the app-open
 * ads and then fades away. The tests write two small scene files to a temporary content folder and
 * boot the first one through the scene manager. From there they step frames and watch the bar, the
 * group's alpha, the scenes and the ad on screen. The last test follows the app-open ad through
 * returns from a rewarded video and from the background.
 */
#include "game/services/LoadingStartManager.h"

#include "engine/runtime/Scene.h"
#include "engine/serialize/SceneFile.h"
#include "game/services/PegasusAdManager.h"
#include "platform/ads/MobileAds.h"
#include "tests/game/services/AdsFixture.h"

namespace services_test {
namespace {

using plat::PlatformSettings;

// Each "ref" points at an "id" in the same file. The loader uses the group on object 2 and the bar
// on object 3, and the two ad components on object 5 point at each other. The loading screen is a
// child of the loader, so it outlives the start-up scene along with it and can still be faded.
constexpr const char* kStartScene = R"({"objects": [
  {"name": "Loader", "components": [
     {"type": "LoadingStartManager", "group": {"ref": 2, "component": "CanvasGroup"},
      "imgLoading": {"ref": 3, "component": "Image"}, "timeLoading": 5},
     {"type": "GameService"}],
   "children": [
     {"id": 2, "name": "LoadingScreen", "transform": {"type": "RectTransform"},
      "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}],
      "children": [{"id": 3, "name": "Bar", "transform": {"type": "RectTransform"},
                    "components": [{"type": "Image", "type_": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}]}]}]},
  {"id": 5, "name": "Ads", "components": [
     {"type": "AdManager", "MaxMediation": {"ref": 5, "component": "MaxMediationController"}},
     {"type": "MaxMediationController", "adsManager": {"ref": 5, "component": "AdManager"},
      "TypeAdsUse": ["Inter", "Banner", "Reward"]}]}]})";

constexpr const char* kMainScene = R"({"objects": [{"name": "MainMarker"}]})";

// The content path and the build list are shared by the whole process, so the old path is kept and
// both are put back at the end. The build list sets the scene numbers: 0 is the start-up scene and
// 1 the main scene.
class LoadingStartManagerTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    previousContent = eng::Application::contentPath();
    eng::Application::SetContentPath(dataDir / "content");
    WriteFile(dataDir / "content" / "scenes" / "Start.json", kStartScene);
    WriteFile(dataDir / "content" / "scenes" / "Main.json", kMainScene);
    eng::InstallSceneLoader();
    eng::SceneManager::SetBuildList({"scenes/Start.json", "scenes/Main.json"});
    // These replace shorter times set by AdsFixture::SetUp, so they have to come after it. They
    // leave room to see the main scene arrive before the first ad.
    PlatformSettings::ApplyAssignment("mobileAds.initSeconds=0.1");
    PlatformSettings::ApplyAssignment("appOpen.loadSeconds=0.5");
  }
  void TearDown() override {
    AdsFixture::TearDown();
    eng::SceneManager::SetBuildList({});
    eng::Application::SetContentPath(previousContent);
  }
  // Gives nullptr when the scene did not produce a loader, so callers can check it before use.
  LoadingStartManager* Boot() {
    eng::SceneManager::LoadSceneAsync(0);
    Step(2);  // loaded, then started
    auto found = FindObjectsOfType<LoadingStartManager>();
    return found.empty() ? nullptr : found[0];
  }
  bool MainLoaded() { return eng::GameObject::Find("MainMarker") != nullptr; }
  // Counts 60 frames to a second. Adding 0.5 rounds to the nearest frame, so a product just below
  // a whole number, possible with 2.8 times 60, does not lose one.
  void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

  std::filesystem::path previousContent;
};

TEST_F(LoadingStartManagerTest, StartsAdsSurvivesAndLoadsTheMainSceneInItsPlace) {
  LoadingStartManager* loader = Boot();
  ASSERT_NE(loader, nullptr) << log.Dump();
  ASSERT_TRUE(loader->loadSceneAsync);
  EXPECT_EQ(loader->appOpenAdManager, AppOpenAdManager::Instance());
  ASSERT_TRUE(StepUntil([&] { return MainLoaded(); }, 10));
  EXPECT_EQ(eng::SceneManager::GetSceneByBuildIndex(0), nullptr) << "the main scene replaced the start-up scene";
  EXPECT_EQ(loader->gameObject()->scene(), eng::World::Get().dontDestroyScene()) << "the loader survives";
  ASSERT_TRUE(StepUntil([] { return plat::MobileAds::Get().initialized(); }, 30));
  ASSERT_TRUE(StepUntil([] { return plat::AdCanvas::IsShowing(); }, 60)) << "the first app-open ad shows once loaded";
  EXPECT_EQ(Ad()->request().formatLabel, "App open");
}

TEST_F(LoadingStartManagerTest, QuickMainSceneStillWaitsForTheBar) {
  PlatformSettings::ApplyAssignment("appOpen.fillRate=0");
  LoadingStartManager* loader = Boot();
  // The reference is copied out and tests false once the group has been destroyed, which is how
  // the end of the fade is seen.
  eng::Ref<eng::CanvasGroup> group = loader->group;
  ASSERT_TRUE(StepUntil([&] { return MainLoaded(); }, 10));
  Seconds(2.0f);
  float mid = loader->imgLoading->fillAmount();
  EXPECT_GT(mid, 0.8f) << "ease-out: most of the way early";
  EXPECT_LT(mid, 0.9f);
  // Together with the 2 seconds above this makes 4.8, just short of the bar's 5 seconds even with
  // the few frames used while booting. Another half second covers the end of the bar and the whole
  // fade.
  Seconds(2.8f);
  ASSERT_TRUE(group);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "no fade before the bar's five seconds";
  Seconds(0.5f);
  EXPECT_FALSE(group) << "faded and gone";
  EXPECT_NE(FindObjectsOfType<LoadingStartManager>().size(), 0u) << "the loader itself stays";
}

// The main scene is kept from activating for 7 seconds, longer than the bar's 5. The bar stops at
// 0.9 and the screen stays opaque until activation is allowed; then the bar finishes and the fade
// is over within 0.4 seconds.
TEST_F(LoadingStartManagerTest, SlowMainSceneHoldsTheBarAtNinetyPercent) {
  PlatformSettings::ApplyAssignment("appOpen.fillRate=0");
  eng::SceneManager::LoadSceneAsync(0);
  // Only one frame is stepped, not the two that Boot uses, so activation can be blocked before the
  // load goes through.
  Step(1);  // loaded and started: the main scene's load is queued for the next frame
  LoadingStartManager* loader = FindObjectsOfType<LoadingStartManager>().at(0);
  ASSERT_TRUE(loader->loadSceneAsync);
  loader->loadSceneAsync->allowSceneActivation = false;
  eng::Ref<eng::CanvasGroup> group = loader->group;
  Seconds(7.0f);
  EXPECT_FALSE(MainLoaded());
  EXPECT_NEAR(loader->imgLoading->fillAmount(), 0.9f, 1e-4f);
  ASSERT_TRUE(group);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  loader->loadSceneAsync->allowSceneActivation = true;
  ASSERT_TRUE(StepUntil([&] { return MainLoaded(); }, 10));
  EXPECT_GT(loader->imgLoading->fillAmount(), 0.9f) << "the bar runs to the end";
  Seconds(0.4f);
  EXPECT_FALSE(group);
}

// Showing the rewarded video turns IsShowAds off, so closing it brings up no app-open ad. That
// return turns the flag on again, and the next real pause and resume shows one.
TEST_F(LoadingStartManagerTest, ReturnFromARewardedVideoShowsNoAppOpenAdTheNextReturnDoes) {
  LoadingStartManager* loader = Boot();
  ASSERT_NE(loader, nullptr);
  ASSERT_TRUE(StepUntil([] { return plat::AdCanvas::IsShowing(); }, 90));
  Step(1);
  ASSERT_TRUE(Ad()->Close());  // the start-up app-open ad
  AppOpenAdManager* appOpen = AppOpenAdManager::Instance();
  // The next app-open ad has to be loaded before the video starts; otherwise its absence after the
  // video would prove nothing.
  ASSERT_TRUE(StepUntil([&] { return appOpen->IsAdAvailable(); }, 90)) << "the next app-open ad is ready";

  AdManager::Instance()->Init();
  ASSERT_TRUE(StepUntil([] { return AdManager::Instance()->MaxMediation->IsLoadRewardedAd(); }, 30));
  int paid = 0;
  ASSERT_EQ(Pegasus::PegasusAdManager::ShowAdsReward([&](int) { ++paid; }, "video_reward_skip"), RewardAdStatus::ShowVideoReward);
  ASSERT_NE(Ad(), nullptr);
  EXPECT_EQ(Ad()->request().formatLabel, "Rewarded video");
  EXPECT_FALSE(appOpen->IsShowAds());
  WatchToTheEnd();  // the app comes back to the foreground
  Step(2);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Ad(), nullptr) << "no app-open ad on the return from the video";
  EXPECT_TRUE(appOpen->IsShowAds()) << "the return set it back";

  eng::Application::SetPaused(true);  // the player leaves the app and comes back
  Step(2);
  eng::Application::SetPaused(false);
  Step(2);
  ASSERT_NE(Ad(), nullptr);
  EXPECT_EQ(Ad()->request().formatLabel, "App open");
}

}  // namespace
}  // namespace services_test

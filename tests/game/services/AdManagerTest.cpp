/*
 * Exercises the ad manager from the request for an ad to the payout, using simulated ad networks
 * whose fill rates decide which ads are available. A request returns a status at once, while the
 * reward arrives through a stored callback after the ad on screen has run and closed. The tests
 * also cover the events logged on the way, the registration of services with the SDK manager, the
 * messages shown on failure and a developer key that asks for a video. Fill rates are set before
 * MakeAds, because that call starts the stack and waits for its first loads.
 */
#include "game/services/AdManager.h"

#include "engine/input/Input.h"
#include "engine/serialize/SceneFile.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/services/AdDeveloperKeys.h"
#include "game/services/PegasusAdManager.h"
#include "game/ui/PopupDialogCanvas.h"
#include "engine/ui/Text.h"
#include "tests/game/services/AdsFixture.h"

namespace services_test {
namespace {

using NimbusTeam::Sdk::Services::Manager::SdkManager;
using plat::PlatformSettings;

class AdManagerTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    StartServices();  // monetisation events need initialised analytics
  }
  // Events sent since the last call, monetisation and watch-video ones only.
  std::vector<std::string> NewEvents() {
    std::vector<std::string> all = EventNames(), out;
    // EventNames returns the whole history, so the scan starts where the last call stopped. Names
    // beginning with ad_impression are dropped, so the expected lists need not mention shown ads.
    for (size_t i = seen; i < all.size(); ++i)
      if (all[i].rfind("ad_impression", 0) != 0) out.push_back(all[i]);
    seen = all.size();
    return out;
  }
  // How many events earlier calls have already looked at, counting the dropped ones too.
  size_t seen = 0;
};

TEST_F(AdManagerTest, RewardedRequestDecisionTable) {
  struct Row {
    bool online, rewarded, interstitial, autoLog;
    RewardAdStatus status;
    std::vector<std::string> events;
    const char* shown;  // the full-screen ad that opens, if any
  };
  // Being offline outranks any loaded ad, then a rewarded video is preferred, then an
  // interstitial. Each failing or fallback case appears with autoLog on and off, to show that the
  // flag changes the events but not the status.
  const std::vector<Row> rows = {
      {false, true, true, true, RewardAdStatus::NoInternet,
       {"Monetize_reward_no_internet", "Monetize_interstitial_no_internet"}, nullptr},
      {false, true, true, false, RewardAdStatus::NoInternet, {}, nullptr},
      {true, true, true, true, RewardAdStatus::ShowVideoReward, {}, "Rewarded video"},
      {true, false, true, true, RewardAdStatus::ShowInterstitialReward, {"Monetize_no_reward"}, "Interstitial"},
      {true, false, true, false, RewardAdStatus::ShowInterstitialReward, {}, "Interstitial"},
      {true, false, false, true, RewardAdStatus::NoVideoNoInterstitialReward,
       {"Monetize_no_reward", "Monetize_no_interstitial", "Monetize_no_reward_no_interstitial"}, nullptr},
      {true, false, false, false, RewardAdStatus::NoVideoNoInterstitialReward, {}, nullptr},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    // Each row gets a new world and a new ad stack, so ads loaded under one row's fill rates
    // cannot serve the next.
    eng::World::Reset();
    AppOpenAdManager::ResetInstance();
    PlatformSettings::Set("ads.rewarded.fillRate", r.rewarded ? 1.0 : 0.0);
    PlatformSettings::Set("ads.interstitial.fillRate", r.interstitial ? 1.0 : 0.0);
    // The stack starts online in every row so that its ads can load. The row's own network state
    // comes later, so the offline rows are refused while ads are ready.
    eng::Reachability::SetOverride(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    StartServices();
    AdManager* ads = MakeAds();
    // Throws away the events sent during startup, leaving only those of the request for the
    // comparison.
    NewEvents();
    eng::Reachability::SetOverride(r.online ? eng::NetworkReachability::ReachableViaLocalAreaNetwork
                                            : eng::NetworkReachability::NotReachable);
    // The load counts are taken after startup, so any rise comes from the request itself.
    int interLoads = Loads(MaxMediationController::InterstitialAdUnitId());
    int rewardLoads = Loads(MaxMediationController::RewardedAdUnitId());
    RewardAdStatus status = ads->ShowAdsReward([](int) {}, "video_reward_skip", r.autoLog);
    EXPECT_EQ(status, r.status) << "row " << i;
    EXPECT_EQ(NewEvents(), r.events) << "row " << i;
    if (r.shown) {
      ASSERT_NE(Ad(), nullptr) << "row " << i;
      EXPECT_EQ(Ad()->request().formatLabel, r.shown) << "row " << i;
      EXPECT_EQ(Ad()->request().placement, "video_reward_skip") << "row " << i;
      // Closes the ad straight away, since this test checks only which ad opens and not the
      // reward.
      Ad()->Close();
    } else {
      EXPECT_EQ(Ad(), nullptr) << "row " << i;
    }
    if (!r.online) {
      EXPECT_EQ(Loads(MaxMediationController::InterstitialAdUnitId()), interLoads) << "offline: readiness is not asked";
      EXPECT_EQ(Loads(MaxMediationController::RewardedAdUnitId()), rewardLoads);
    }
    if (r.status == RewardAdStatus::NoVideoNoInterstitialReward) {
      EXPECT_GT(Loads(MaxMediationController::InterstitialAdUnitId()), interLoads) << "the fallback is loaded";
    }
  }
}

TEST_F(AdManagerTest, PaidRewardedVideoLogsItsPlacementThenPaysTheCaller) {
  AdManager* ads = MakeAds();
  NewEvents();
  std::vector<int> paid;
  ASSERT_EQ(ads->ShowAdsReward([&](int x) { paid.push_back(x); }, "video_x3_gold_end_game", true),
            RewardAdStatus::ShowVideoReward);
  EXPECT_TRUE(paid.empty()) << "the reward comes once the video has run";
  WatchToTheEnd();
  EXPECT_EQ(paid, std::vector<int>{1});
  // The general watch event comes first and the placement's own event second. Neither is sent at
  // the time of the request.
  EXPECT_EQ(NewEvents(), (std::vector<std::string>{"event_watch_video", "video_x3_gold_end_game"}));
  auto watch = analytics().Events("event_watch_video");
  EXPECT_EQ(watch.back()["params"]["watch_video"], "video_x3_gold_end_game");
}

TEST_F(AdManagerTest, RewardActionWithoutCallerLogsNothing) {
  AdManager* ads = MakeAds();
  NewEvents();
  // The video still opens and runs without a callback. Both watch events depend on there being a
  // caller to pay, so none is expected.
  ads->ShowAdsReward(nullptr, "video_reward_skip", true);
  WatchToTheEnd();
  EXPECT_TRUE(NewEvents().empty());
}

TEST_F(AdManagerTest, LaterRequestReplacesTheRewardAction) {
  AdManager* ads = MakeAds();
  int first = 0, second = 0;
  ASSERT_EQ(ads->ShowAdsReward([&](int) { ++first; }, "video_reward_skip", true), RewardAdStatus::ShowVideoReward);
  // The rewarded ad is on screen, so the next request takes the interstitial path and registers
  // its own action in the same slot.
  EXPECT_EQ(ads->ShowAdsReward([&](int) { ++second; }, "video_reward_end_game", true),
            RewardAdStatus::ShowInterstitialReward);
  // One watched ad pays once, using the action that is in the slot by then.
  WatchToTheEnd();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1) << "only the later caller is paid";
}

TEST_F(AdManagerTest, KindNumbersOfTheShowCalls) {
  AdManager* ads = MakeAds();
  int closed = 0;
  // The second callback reports closing and the fourth one the reward, as the next test uses it.
  ads->RegisterInterstitialListener(nullptr, [&] { ++closed; }, nullptr, nullptr);
  EXPECT_TRUE(ads->ShowInterstitial("end_game_win", 0));
  EXPECT_EQ(closed, 1) << "kind 0 closes at once without an ad";
  EXPECT_EQ(Ad(), nullptr);
  // A kind that cannot be shown returns false and opens nothing, so the kind 1 call at the end
  // still finds the screen free.
  EXPECT_FALSE(ads->ShowInterstitial("end_game_win", 3)) << "the banner is no full-screen kind";
  EXPECT_FALSE(ads->ShowInterstitial("end_game_win", 9));
  // MakeAds asks for interstitial, banner and rewarded ads by default, so nothing of kind 4 can be
  // ready.
  EXPECT_FALSE(ads->ShowInterstitial("x", 4)) << "no rewarded interstitial is ever loaded";
  EXPECT_TRUE(ads->ShowInterstitial("end_game_win", 1));
  ASSERT_NE(Ad(), nullptr);
  EXPECT_EQ(Ad()->request().formatLabel, "Interstitial");
}

TEST_F(AdManagerTest, InterstitialWithoutAdStartsALoadAndKeepsTheRewardAction) {
  // Must come before MakeAds, or an interstitial would already be loaded and the call below would
  // show it.
  PlatformSettings::ApplyAssignment("ads.interstitial.fillRate=0");
  AdManager* ads = MakeAds();
  int rewarded = 0;
  ads->RegisterInterstitialListener(nullptr, nullptr, nullptr, [&](int) { ++rewarded; });
  // MakeAds has already tried to load once, so the test compares against this count and not
  // against zero.
  int loads = Loads(MaxMediationController::InterstitialAdUnitId());
  Pegasus::PegasusAdManager::ShowInterstitial("end_game_lose");
  EXPECT_EQ(Ad(), nullptr);
  EXPECT_EQ(Loads(MaxMediationController::InterstitialAdUnitId()), loads + 1);
  ASSERT_TRUE(ads->onGetReward);
  // No ad opened, so the test calls the stored action itself to show it is still the one
  // registered above.
  ads->onGetReward(1);
  EXPECT_EQ(rewarded, 1) << "showing an interstitial leaves the reward action alone";
}

TEST_F(AdManagerTest, OneLiveInstanceRegisteredWithTheSdkManager) {
  AdManager* ads = MakeAds();
  EXPECT_EQ(AdManager::Instance(), ads);
  EXPECT_EQ(SdkManager::Instance().AdsManager, ads);
  // The copy removes itself by the end of the next step. Its teardown must compare itself with the
  // registered manager, or it would empty the slot that the first one holds.
  eng::GameObject::Create("Ads copy")->AddComponent<AdManager>();
  Step(1);
  EXPECT_EQ(eng::GameObject::Find("Ads copy"), nullptr) << "a later copy destroys its object";
  EXPECT_EQ(AdManager::Instance(), ads);
  EXPECT_EQ(SdkManager::Instance().AdsManager, ads) << "the copy's removal unregisters nothing";
  // Destroying the real manager does clear both references, so no pointer to a dead object remains
  // in the SDK manager.
  eng::Object::Destroy(ads->gameObject());
  Step(1);
  EXPECT_EQ(AdManager::Instance(), nullptr);
  EXPECT_EQ(SdkManager::Instance().AdsManager, nullptr);
}

TEST_F(AdManagerTest, SdkManagerSlotsFollowTheirRules) {
  using namespace NimbusTeam::Sdk::Services::Interfaces;
  // Empty services are enough here, because the SDK manager only has to tell their interfaces
  // apart.
  struct More : IMoreGamesManager {};
  struct Other : IOrbService {};
  More more, more2;
  Other other;
  SdkManager& m = SdkManager::Instance();
  m.RegisterService(ServiceType::MORE_GAME, nullptr);
  // The slot is still empty at this point, so it is the wrong interface that keeps this service
  // out.
  m.RegisterService(ServiceType::MORE_GAME, &other);
  EXPECT_EQ(m.MoreGamesManager, nullptr) << "a service of the wrong kind is not stored";
  m.RegisterService(ServiceType::MORE_GAME, &more);
  m.RegisterService(ServiceType::MORE_GAME, &more2);
  EXPECT_EQ(m.MoreGamesManager, &more) << "a filled slot stays";
  // A more-games service does not fit the payment slot, and offering it there must leave the
  // more-games slot as it was.
  m.RegisterService(ServiceType::PAYMENT, &more2);
  m.UnregisterService(ServiceType::MORE_GAME, &more2);
  EXPECT_EQ(m.MoreGamesManager, &more) << "only the held service empties it";
  // The SDK manager is shared by the whole process while these services live on the stack, so the
  // slot has to be emptied before the test returns.
  m.UnregisterService(ServiceType::MORE_GAME, &more);
  EXPECT_EQ(m.MoreGamesManager, nullptr);
}

TEST_F(AdManagerTest, PegasusShowsTheMessageForEachFailure) {
  std::string error;
  // The popup's text field refers to object 2, its only child, so the label read below is the one
  // the popup writes to.
  auto roots = eng::LoadObjectsText(R"({"objects": [
      {"id": 1, "name": "PopupDialogCanvas", "components": [
         {"type": "PopupDialogCanvas", "text": {"ref": 2, "component": "Text"}}],
       "children": [{"id": 2, "name": "Label", "components": [{"type": "Text"}]}]}]})",
                                    "popup", error);
  ASSERT_FALSE(roots.empty()) << error;
  auto* label = roots[0]->transform()->GetChild(0)->gameObject()->GetComponent<eng::Text>();
  // With both rates at zero neither the video nor its interstitial fallback can load, which leads
  // to the first message.
  PlatformSettings::ApplyAssignment("ads.interstitial.fillRate=0");
  PlatformSettings::ApplyAssignment("ads.rewarded.fillRate=0");
  MakeAds();
  using Pegasus::PegasusAdManager;
  EXPECT_EQ(PegasusAdManager::ShowAdsReward([](int) {}, "video_reward_skip"), RewardAdStatus::NoVideoNoInterstitialReward);
  EXPECT_TRUE(PopupDialogCanvas::Instance()->IsShow());
  EXPECT_EQ(label->text(), "No Video!");
  // Cutting the network afterwards changes the outcome of the same request, and the popup that is
  // already open takes the new text.
  eng::Reachability::SetOverride(eng::NetworkReachability::NotReachable);
  EXPECT_EQ(PegasusAdManager::ShowAdsReward([](int) {}, "video_reward_skip"), RewardAdStatus::NoInternet);
  EXPECT_EQ(label->text(), "No Internet!");
}

TEST_F(AdManagerTest, DeveloperKeyAsksForARewardedVideoThatPaysOnceItHasRun) {
  MakeAds();
  auto* keys = eng::GameObject::Create("DevKeys")->AddComponent<AdDeveloperKeys>();
  keys->gold = 40;
  const int goldBefore = PlayerDataManager::GetGold();
  // The press is queued and handled by the step. The release is queued next, so the key does not
  // count as held while the video runs.
  eng::Input::QueueKey(eng::KeyCode::R, true);
  Step(1);
  eng::Input::QueueKey(eng::KeyCode::R, false);
  ASSERT_NE(Ad(), nullptr) << log.Dump();
  EXPECT_EQ(Ad()->request().formatLabel, "Rewarded video");
  EXPECT_EQ(Ad()->request().placement, "video_reward_skip");
  WatchToTheEnd();
  // Only the finished video adds to this count and to the wallet, which rises by the 40 gold set
  // above.
  EXPECT_EQ(keys->paid, 1);
  EXPECT_EQ(PlayerDataManager::GetGold(), goldBefore + 40) << "the payout goes to the wallet";
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "SERVICES: developer rewarded video paid 1"));
}

}  // namespace
}  // namespace services_test

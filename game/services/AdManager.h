#pragma once
// The game's ad service: interstitials at named placements, rewarded ads that pay through a
// callback, the banner. It decides what a rewarded request shows (a rewarded video, else an
// interstitial, else nothing), sends the monetisation events and returns the outcome; the
// mediation controller behind it does the loading.
//
// One live instance: the first registers with the SDK manager and survives scene loads; a later
// copy destroys its object.
#include <functional>
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Reflect.h"
#include "game/services/IAdsManager.h"
#include "game/services/RewardAdStatus.h"

class MaxMediationController;

namespace NimbusTeam::Sdk::Services::Ads {

class AdManager : public eng::MonoBehaviour, public Interfaces::IAdsManager {
  ENG_REFLECT(AdManager, eng::MonoBehaviour, FIELDS(MaxMediation));

 public:
  static AdManager* Instance() { return instance_.Get(); }

  eng::Ref<MaxMediationController> MaxMediation;

  // Listener slots; one set for the whole game (each registration replaces the four).
  Action onLoaded;
  StringAction onFailedToLoad;
  Action onOpening;
  Action onClosed;
  Action onLeavingApplication;
  IntAction onGetReward;

  void Awake() override;
  void OnDestroy() override;

  void Init() override;
  void RegisterInterstitialListener(Action onOpened, Action onClosed, Action onLeavingApplication,
                                    IntAction onGetReward) override;
  bool IsInterstitialLoaded(int id) override;
  bool ShowInterstitial(const std::string& _placement, int id) override;
  bool ShowInterstitial(const std::string& _placement, int id, Action onOpened, Action onClosed,
                        Action onLeavingApplication, IntAction onGetReward) override;
  RewardAdStatus ShowAdsReward(IntAction OnRewarded, const std::string& _placement, bool isAutoLog) override;
  bool HideInterstitial(int) override { return false; }
  void RegisterBannerListener(Action, StringAction, Action, Action, Action) override {}
  bool ShowBanner(int bannerId) override;
  bool HideBanner(int bannerId) override;
  float GetBannerHeight() override;
  float GetBannerWidth() override;
  void LoadInterstitial(int adsId, bool isRefresh) override;
  void OnBack() override;

 private:
  bool IsReady();
  bool UsesRewardedInterstitial() const;

  inline static eng::Ref<AdManager> instance_;
};

}  // namespace NimbusTeam::Sdk::Services::Ads

// The controller's reflected fields name this class and this class's name the controller: each
// header completes the other's type at its end.
#include "game/services/MaxMediationController.h"

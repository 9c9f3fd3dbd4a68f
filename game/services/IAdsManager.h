/*
 * Declares the calls for interstitial, rewarded and banner ads without any behaviour of its own.
 * Requests go in by id or placement, and later events come back through std::function callbacks
 * for opening, closing, leaving the application and rewards.
 */
#pragma once
// The ad service as the game sees it.
#include <functional>
#include <string>

#include "game/services/IOrbService.h"
#include "game/services/RewardAdStatus.h"

namespace NimbusTeam::Sdk::Services::Interfaces {

class IAdsManager : public IOrbService {
 public:
  using Action = std::function<void()>;
  using IntAction = std::function<void(int)>;
  using StringAction = std::function<void(const std::string&)>;

  virtual void Init() = 0;
  virtual void RegisterInterstitialListener(Action onOpened, Action onClosed, Action onLeavingApplication,
                                            IntAction onGetReward) = 0;
  virtual bool IsInterstitialLoaded(int id) = 0;
  virtual bool ShowInterstitial(const std::string& placement, int id) = 0;
  // Takes the same four callbacks as RegisterInterstitialListener, but along with a single show
  // request.
  virtual bool ShowInterstitial(const std::string& placement, int id, Action onOpened, Action onClosed,
                                Action onLeavingApplication, IntAction onGetReward) = 0;
  // Two results: the status is the return value of the call itself, while the reward number
  // arrives through onRewarded.
  virtual Ads::RewardAdStatus ShowAdsReward(IntAction onRewarded, const std::string& placement, bool isAutoLog) = 0;
  virtual bool HideInterstitial(int id) = 0;
  virtual void RegisterBannerListener(Action onLoaded, StringAction onFailedToLoad, Action onOpening, Action onClosed,
                                      Action onLeavingApplication) = 0;
  virtual bool ShowBanner(int bannerId) = 0;
  virtual bool HideBanner(int bannerId) = 0;
  virtual float GetBannerHeight() = 0;
  virtual float GetBannerWidth() = 0;
  virtual void LoadInterstitial(int adsId, bool isRefresh) = 0;
  virtual void OnBack() = 0;
};

}  // namespace NimbusTeam::Sdk::Services::Interfaces

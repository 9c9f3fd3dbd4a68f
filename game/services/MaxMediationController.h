#pragma once
// The game's side of the ad-mediation SDK: starts it, keeps one interstitial and one rewarded ad
// loaded (retrying failed loads after 2, 4, 8, 16, 32, then every 64 seconds of game time), puts
// the banner up, pays rewarded ads through the ad façade and hands every paid impression to
// revenue reporting. Ad clicks and impressions also go to the attribution service.
#include <string>
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Reflect.h"
#include "game/services/AdFormat.h"
#include "game/services/TypeAdsMax.h"
#include "platform/ads/MaxSdkTypes.h"

namespace NimbusTeam::Sdk::Services::Ads {
class AdManager;
}

class MaxMediationController : public eng::MonoBehaviour {
  ENG_REFLECT(MaxMediationController, eng::MonoBehaviour, FIELDS(adsManager, TypeAdsUse));

 public:
  eng::Ref<NimbusTeam::Sdk::Services::Ads::AdManager> adsManager;
  TypeAdsMax TypeAdsUse = TypeAdsMax::Inter | TypeAdsMax::Banner | TypeAdsMax::Reward;

  bool isBannerShowing = false;
  bool isMRecShowing = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  int rewardedInterstitialRetryAttempt = 0;

  // Build settings, never logged.
  static const std::string& MaxSdkKey();
  static const std::string& InterstitialAdUnitId();
  static const std::string& RewardedAdUnitId();
  static const std::string& RewardedInterstitialAdUnitId();
  static const std::string& BannerAdUnitId();
  static const std::string& MRecAdUnitId();

  // 2 to the power min(6, attempt) seconds.
  static float RetryDelay(int attempt);

  void Init();
  void LoadInterstitial();
  bool IsLoadInterstitial();
  void ShowInterstitial(const std::string& placement);
  void LoadRewardedAd();
  bool IsLoadRewardedAd();
  void ShowRewardedAd(const std::string& placeId);
  void LoadRewardedInterstitialAd();
  bool IsRewardedInterstitialAdReady();
  void ShowRewardedInterstitialAd(const std::string& placeId);
  bool ShowBanner() { return true; }  // the banner is up for the whole run
  void HideBanner();

  void OnDestroy() override;

 private:
  void OnSdkInitialized(const plat::MaxSdkConfiguration& configuration);
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeRewardedInterstitialAds();
  void InitializeBannerAds();
  void InitializeMRecAds();
  void ToggleBannerVisibility();
  void ToggleMRecVisibility();
  void SendRevenue(const plat::MaxAdInfo& info, const char* formatText, AdFormat format);

  // Handlers registered with the SDK, removed when the controller goes away.
  std::vector<std::function<void()>> unregister_;
};

#include "game/services/AdManager.h"  // completes the type of adsManager (see AdManager.h)

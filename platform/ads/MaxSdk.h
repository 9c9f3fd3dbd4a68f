#pragma once
// Stand-in for the ad-mediation SDK: interstitial, rewarded, rewarded-interstitial, banner and
// medium-rectangle formats on a simulated network (SimulatedAdNetwork, settings "ads.*").
// Every answer comes later, on the main thread, through the format's callbacks; showing a
// full-screen ad opens the AdCanvas, and a rewarded one pays once it has run.
//
// Settings: ads.initSeconds (0.2), ads.countryCode ("US"), ads.seed (1), and per format
// ("interstitial", "rewarded", "rewardedInterstitial", "banner", "mrec") the AdFormatSettings.
// Ad unit ids must be 16 lower-case hexadecimal digits; any other id never fills. The SDK key
// and unit ids are kept, never logged.
#include <map>
#include <string>

#include "engine/math/Color.h"
#include "engine/runtime/EngineSystem.h"
#include "engine/runtime/Ref.h"
#include "platform/ads/MaxSdkTypes.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace plat {

class AdBannerView;

class MaxSdk : public eng::EngineSystem {
 public:
  static MaxSdk& Get();
  MaxSdk();

  PlatformEvent<const MaxSdkConfiguration&> OnSdkInitializedEvent;
  MaxFullscreenCallbacks Interstitial;
  MaxFullscreenCallbacks Rewarded;
  MaxFullscreenCallbacks RewardedInterstitial;
  MaxAdViewCallbacks Banner;
  MaxAdViewCallbacks MRec;

  void SetSdkKey(const std::string& key) { sdkKey_ = key; }
  void SetUserId(const std::string& id) { userId_ = id; }
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }
  MaxSdkConfiguration GetSdkConfiguration() const;

  void LoadInterstitial(const std::string& unit) { Load(Kind::Interstitial, unit); }
  bool IsInterstitialReady(const std::string& unit) const { return IsReady(Kind::Interstitial, unit); }
  void ShowInterstitial(const std::string& unit, const std::string& placement = "", const std::string& customData = "") {
    Show(Kind::Interstitial, unit, placement, customData);
  }
  void LoadRewardedAd(const std::string& unit) { Load(Kind::Rewarded, unit); }
  bool IsRewardedAdReady(const std::string& unit) const { return IsReady(Kind::Rewarded, unit); }
  void ShowRewardedAd(const std::string& unit, const std::string& placement = "", const std::string& customData = "") {
    Show(Kind::Rewarded, unit, placement, customData);
  }
  void LoadRewardedInterstitialAd(const std::string& unit) { Load(Kind::RewardedInterstitial, unit); }
  bool IsRewardedInterstitialAdReady(const std::string& unit) const { return IsReady(Kind::RewardedInterstitial, unit); }
  void ShowRewardedInterstitialAd(const std::string& unit, const std::string& placement = "",
                                  const std::string& customData = "") {
    Show(Kind::RewardedInterstitial, unit, placement, customData);
  }

  void CreateBanner(const std::string& unit, MaxBannerPosition position);
  void SetBannerBackgroundColor(const std::string& unit, eng::Color color);
  void ShowBanner(const std::string& unit);
  void HideBanner(const std::string& unit);
  void CreateMRec(const std::string& unit, MaxBannerPosition position);
  void ShowMRec(const std::string& unit);
  void HideMRec(const std::string& unit);

  // ---- inspection (tests, the developer overlay) ----
  int loadRequests(const std::string& unit) const;
  bool bannerVisible(const std::string& unit) const;
  bool bannerLoaded(const std::string& unit) const;
  eng::Color bannerBackground(const std::string& unit) const;
  const std::string& userId() const { return userId_; }
  bool hasSdkKey() const { return !sdkKey_.empty(); }

  void OnFrameEnd() override;

 private:
  enum class Kind { Interstitial, Rewarded, RewardedInterstitial, Banner, MRec };
  struct Unit {
    int loads = 0;
    bool loading = false;
    bool ready = false;
    bool showing = false;
    // ad views
    bool created = false;
    bool visible = false;
    MaxBannerPosition position = MaxBannerPosition::BottomCenter;
    eng::Color background{0, 0, 0, 1};
  };

  static const char* SettingsPath(Kind kind);
  static const char* FormatLabel(Kind kind);
  static AdFormatSettings Defaults(Kind kind);
  MaxFullscreenCallbacks& Fullscreen(Kind kind);
  MaxAdViewCallbacks& AdView(Kind kind);
  MaxAdInfo Info(Kind kind, const std::string& unit, const std::string& placement, const AdFormatSettings& s) const;
  Unit& UnitFor(Kind kind, const std::string& unit);
  const Unit* FindUnit(Kind kind, const std::string& unit) const;

  void Load(Kind kind, const std::string& unit);
  bool IsReady(Kind kind, const std::string& unit) const;
  void Show(Kind kind, const std::string& unit, const std::string& placement, const std::string& customData);
  void FailDisplay(Kind kind, const std::string& unit, MaxErrorCode code, const std::string& message,
                   const std::string& placement);
  void LoadAdView(Kind kind, const std::string& unit);
  void SyncBannerView();

  std::string sdkKey_, userId_;
  bool initialized_ = false;
  bool initializing_ = false;
  SimulatedAdNetwork network_;
  std::map<std::pair<int, std::string>, Unit> units_;
  eng::Ref<AdBannerView> bannerView_;
};

}  // namespace plat

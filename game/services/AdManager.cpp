/*
 * Answers ad requests by kind number and hands them to the mediation controller. A rewarded
 * request first checks the network, then tries a rewarded video, then the one fallback format the
 * controller is configured for. Callbacks go into a single set of listener slots before the ad is
 * shown, so a new request takes over the slots of the one before. Asking whether an ad is loaded
 * also starts a load when it is not, so a refused request prepares a later one.
 */
#include "game/services/AdManager.h"

#include <exception>

#include "engine/net/Reachability.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Object.h"
#include "game/services/AdEnums.h"
#include "game/services/Analytics.h"
#include "game/services/MaxMediationController.h"
#include "game/services/SdkManager.h"
#include "game/services/ServicesGamePorts.h"

namespace NimbusTeam::Sdk::Services::Ads {

using Interfaces::ServiceType;
using Manager::SdkManager;

void AdManager::Awake() {
  // Destroy does not leave the method, so the return keeps a duplicate from registering itself or
  // replacing the live instance.
  if (instance_ && instance_.Get() != this) {
    eng::Object::Destroy(gameObject());
    return;
  }
  SdkManager::Instance().RegisterService(ServiceType::ADVERTISEMENT, this);
  instance_ = this;
  eng::Object::DontDestroyOnLoad(transform()->root()->gameObject());
  ServicesGamePorts::InstallAds();
}

void AdManager::OnDestroy() {
  SdkManager::Instance().UnregisterService(ServiceType::ADVERTISEMENT, this);
  // A destroyed duplicate also comes through here; the check keeps it from clearing the instance
  // and removing the ad ports the live one installed.
  if (instance_.Get() == this) {
    instance_.Reset();
    ServicesGamePorts::RemoveAds();
  }
}

// Without a controller the game goes on: the load, ready and banner methods test the field
// themselves and answer that there is no ad.
void AdManager::Init() {
  if (MaxMediation)
    MaxMediation->Init();
  else
    eng::Debug::LogError("AdManager has no MaxMediation controller; set it in the scene. No ads this run.");
}

void AdManager::RegisterInterstitialListener(Action onOpened, Action _onClosed, Action _onLeavingApplication,
                                             IntAction _onGetReward) {
  onOpening = std::move(onOpened);
  onClosed = std::move(_onClosed);
  onLeavingApplication = std::move(_onLeavingApplication);
  onGetReward = std::move(_onGetReward);
}

// Picks the fallback format for the whole class: the rewarded interstitial when the controller's
// flags include it, else the plain interstitial. IsReady and ShowAdsReward both ask here, so the
// format being loaded is the one later checked.
bool AdManager::UsesRewardedInterstitial() const {
  return MaxMediation && HasFlag(MaxMediation->TypeAdsUse, TypeAdsMax::Inter_Reward);
}

// A query with side effects: a miss starts a load of that kind and still returns false, so the
// caller has to ask again later. A banner or an unknown id gives false without loading.
bool AdManager::IsInterstitialLoaded(int id) {
  switch (static_cast<AdEnums::ShowType>(id)) {
    case AdEnums::ShowType::VIDEO_REWARD:
      if (MaxMediation && MaxMediation->IsLoadRewardedAd()) return true;
      if (MaxMediation) MaxMediation->LoadRewardedAd();
      return false;
    case AdEnums::ShowType::INTERSTITIAL:
      if (MaxMediation && MaxMediation->IsLoadInterstitial()) return true;
      if (MaxMediation) MaxMediation->LoadInterstitial();
      return false;
    case AdEnums::ShowType::INTERSTITIAL_REWARD:
      if (MaxMediation && MaxMediation->IsRewardedInterstitialAdReady()) return true;
      if (MaxMediation) MaxMediation->LoadRewardedInterstitialAd();
      return false;
    case AdEnums::ShowType::NO_AD:
      // With no ad to show, the closed callback runs at once and the answer is true, so a caller
      // waiting for the ad to close can carry on.
      if (onClosed) onClosed();
      return true;
    default:
      return false;
  }
}

bool AdManager::ShowInterstitial(const std::string& _placement, int id) {
  // The three cases below use the controller without a null test because the loaded check returns
  // true for those kinds only when it is set. Id 0 also passes, but lands in the default case:
  // onClosed has already run and nothing is shown.
  if (!IsInterstitialLoaded(id)) return false;
  switch (static_cast<AdEnums::ShowType>(id)) {
    case AdEnums::ShowType::VIDEO_REWARD: MaxMediation->ShowRewardedAd(_placement); break;
    case AdEnums::ShowType::INTERSTITIAL: MaxMediation->ShowInterstitial(_placement); break;
    case AdEnums::ShowType::INTERSTITIAL_REWARD: MaxMediation->ShowRewardedInterstitialAd(_placement); break;
    default: break;
  }
  return true;
}

bool AdManager::ShowInterstitial(const std::string& _placement, int id, Action onOpened, Action _onClosed,
                                 Action _onLeavingApplication, IntAction _onGetReward) {
  Interfaces::IAdsManager* service = SdkManager::Instance().AdsManager;
  if (!service) service = this;
  // The listeners must be in place before the show call, since the ad reports back through the
  // slots. A null argument clears its slot, which keeps an earlier caller's callback from firing
  // for this ad.
  service->RegisterInterstitialListener(std::move(onOpened), std::move(_onClosed), std::move(_onLeavingApplication),
                                        std::move(_onGetReward));
  return ShowInterstitial(_placement, id);
}

// True only for a loaded rewarded video. Otherwise it asks for the fallback format, which
// ShowAdsReward looks at next.
bool AdManager::IsReady() {
  if (MaxMediation && MaxMediation->IsLoadRewardedAd()) return true;
  if (!MaxMediation) return false;
  if (UsesRewardedInterstitial())
    MaxMediation->LoadRewardedInterstitialAd();
  else
    MaxMediation->LoadInterstitial();
  return false;
}

// The status tells what was chosen; the reward itself comes later through OnRewarded. Example:
// online, no video loaded, the rewarded interstitial flag unset and a plain interstitial ready.
// IsReady returns false, "Monetize_no_reward" is logged if `isAutoLog` is set, the interstitial is
// shown and the result is ShowInterstitialReward.
RewardAdStatus AdManager::ShowAdsReward(IntAction OnRewarded, const std::string& _placement, bool isAutoLog) {
  if (!eng::Reachability::IsReachable()) {
    if (isAutoLog) {
      Analytics::LogEventByName("Monetize_reward_no_internet");
      Analytics::LogEventByName("Monetize_interstitial_no_internet");
    }
    return RewardAdStatus::NoInternet;
  }
  if (IsReady()) {
    ShowInterstitial(_placement, static_cast<int>(AdEnums::ShowType::VIDEO_REWARD), nullptr, nullptr, nullptr,
                     [OnRewarded, _placement](int x) {
                       if (!OnRewarded) return;
                       Analytics::LogEventWatchVideo(_placement);
                       Analytics::LogEventByName(_placement);
                       OnRewarded(x);
                     });
    return RewardAdStatus::ShowVideoReward;
  }
  if (isAutoLog) Analytics::LogEventByName("Monetize_no_reward");
  // A fallback ad pays like a video but sends no watch-video events.
  IntAction plainReward = [OnRewarded](int x) {
    if (OnRewarded) OnRewarded(x);
  };
  if (UsesRewardedInterstitial() && MaxMediation->IsRewardedInterstitialAdReady()) {
    ShowInterstitial(_placement, static_cast<int>(AdEnums::ShowType::INTERSTITIAL_REWARD), nullptr, nullptr, nullptr,
                     plainReward);
    return RewardAdStatus::ShowInterstitialReward;
  }
  if (!UsesRewardedInterstitial() && MaxMediation && MaxMediation->IsLoadInterstitial()) {
    ShowInterstitial(_placement, static_cast<int>(AdEnums::ShowType::INTERSTITIAL), nullptr, nullptr, nullptr,
                     plainReward);
    return RewardAdStatus::ShowInterstitialReward;
  }
  if (isAutoLog) {
    Analytics::LogEventByName("Monetize_no_interstitial");
    Analytics::LogEventByName("Monetize_no_reward_no_interstitial");
  }
  return RewardAdStatus::NoVideoNoInterstitialReward;
}

bool AdManager::ShowBanner(int) {
  // An exception from the controller is logged and turned into false, so a failing banner does not
  // reach the caller.
  try {
    return MaxMediation ? MaxMediation->ShowBanner() : false;
  } catch (const std::exception& e) {
    eng::Debug::Log(std::string("ShowBanner failed: ") + e.what());
    return false;
  }
}

bool AdManager::HideBanner(int) {
  if (MaxMediation) MaxMediation->HideBanner();
  return true;
}

float AdManager::GetBannerHeight() {
  ENG_ASSERT(false, "AdManager::GetBannerHeight is not implemented; the banner's size is the SDK's");
  return 0.0f;
}

float AdManager::GetBannerWidth() {
  ENG_ASSERT(false, "AdManager::GetBannerWidth is not implemented; the banner's size is the SDK's");
  return 0.0f;
}

void AdManager::LoadInterstitial(int, bool) {
  ENG_ASSERT(false, "AdManager::LoadInterstitial is not implemented; the mediation controller loads by itself");
}

void AdManager::OnBack() { ENG_ASSERT(false, "AdManager::OnBack is not implemented"); }

}  // namespace NimbusTeam::Sdk::Services::Ads

ENG_REGISTER(NimbusTeam::Sdk::Services::Ads::AdManager);

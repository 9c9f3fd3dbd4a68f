/*
 * Drives the MAX SDK for the ad formats enabled in TypeAdsUse. Init starts the SDK, whose
 * initialized event sets up each enabled format: interstitial and rewarded ads hook their events
 * and then load. From there the events keep those two going, since a failed load schedules a
 * delayed retry and a hidden ad triggers the next load. Paid events of the interstitial, rewarded
 * and banner formats meet in SendRevenue. All hooks are collected in unregister_, which OnDestroy
 * runs.
 */
#include "game/services/MaxMediationController.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Debug.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/PegasusAdManager.h"
#include "game/services/ServiceSettings.h"
#include "platform/ads/MaxSdk.h"
#include "platform/attribution/AttributionService.h"

using plat::MaxAdInfo;
using plat::MaxErrorInfo;
using plat::MaxSdk;

namespace {

// Adds a handler to an SDK event and remembers how to take it off again.
template <typename Event, typename Fn>
void Hook(std::vector<std::function<void()>>& unregister, Event& event, Fn&& fn) {
  auto id = event.Add(std::forward<Fn>(fn));
  // The closure keeps a reference to the event, so the SDK object must still exist when the list
  // is run.
  unregister.push_back([&event, id] { event.Remove(id); });
}

void Attribution(const std::string& event, const std::string& key, const std::string& value) {
  plat::AttributionService::Get().SendEvent(event, {{key, value}});
}

}  // namespace

// The key and the unit ids are read from the current settings on each call, so no copy is kept
// here.
const std::string& MaxMediationController::MaxSdkKey() { return ServiceSettings::Current().maxSdkKey; }
const std::string& MaxMediationController::InterstitialAdUnitId() { return ServiceSettings::Current().interstitialAdUnitId; }
const std::string& MaxMediationController::RewardedAdUnitId() { return ServiceSettings::Current().rewardedAdUnitId; }
const std::string& MaxMediationController::RewardedInterstitialAdUnitId() {
  return ServiceSettings::Current().rewardedInterstitialAdUnitId;
}
const std::string& MaxMediationController::BannerAdUnitId() { return ServiceSettings::Current().bannerAdUnitId; }
const std::string& MaxMediationController::MRecAdUnitId() { return ServiceSettings::Current().mrecAdUnitId; }

float MaxMediationController::RetryDelay(int attempt) {
  // Doubles with each attempt and is capped by the clamp: attempt 1 gives 2, attempt 3 gives 8,
  // and attempt 6 or anything above gives 64.
  return std::pow(2.0f, static_cast<float>(std::clamp(attempt, 0, 6)));
}

// ============================================================ start-up

void MaxMediationController::Init() {
  MaxSdk& sdk = MaxSdk::Get();
  // Hooked before InitializeSdk, so the initialized event cannot be missed; the user id and the
  // key are likewise set before the SDK starts.
  Hook(unregister_, sdk.OnSdkInitializedEvent, [this](const plat::MaxSdkConfiguration& c) { OnSdkInitialized(c); });
  sdk.SetUserId(plat::AttributionService::Get().GetAppsFlyerId());
  sdk.SetSdkKey(MaxSdkKey());
  sdk.InitializeSdk();
}

void MaxMediationController::OnSdkInitialized(const plat::MaxSdkConfiguration&) {
  eng::Debug::Log("MAX SDK Initialized");
  // Flags are tested one by one, so several formats can be enabled together. A format without its
  // flag gets no handlers and no first load from here.
  if (HasFlag(TypeAdsUse, TypeAdsMax::Inter)) InitializeInterstitialAds();
  if (HasFlag(TypeAdsUse, TypeAdsMax::Reward)) InitializeRewardedAds();
  if (HasFlag(TypeAdsUse, TypeAdsMax::Inter_Reward)) InitializeRewardedInterstitialAds();
  if (HasFlag(TypeAdsUse, TypeAdsMax::Banner)) InitializeBannerAds();
  if (HasFlag(TypeAdsUse, TypeAdsMax::MRec)) InitializeMRecAds();
}

void MaxMediationController::OnDestroy() {
  // Many handlers capture this, so they have to come off before the component is gone. Clearing
  // the list afterwards makes a second call harmless.
  for (auto& off : unregister_) off();
  unregister_.clear();
}

// Copies the SDK's ad info into the game's own record. The country comes from the SDK
// configuration, not from the ad; the format travels twice, as text inside the record and as the
// enum beside it.
void MaxMediationController::SendRevenue(const MaxAdInfo& info, const char* formatText, AdFormat format) {
  ImpressionData data;
  data.AdFormat = formatText;
  data.CountryCode = MaxSdk::Get().GetSdkConfiguration().CountryCode;
  data.NetworkName = info.NetworkName;
  data.AdUnitIdentifier = info.AdUnitIdentifier;
  data.Placement = info.Placement;
  data.Revenue = info.Revenue;
  AnalyticsRevenueAds::SendEvent(data, format);
}

// ============================================================ interstitials

void MaxMediationController::InitializeInterstitialAds() {
  auto& cb = MaxSdk::Get().Interstitial;
  // A successful load ends the back-off, so the next failure waits 2 again and not the longer
  // delay reached before.
  Hook(unregister_, cb.OnAdLoadedEvent, [this](const std::string&, const MaxAdInfo&) { interstitialRetryAttempt = 0; });
  Hook(unregister_, cb.OnAdLoadFailedEvent, [this](const std::string&, const MaxErrorInfo&) {
    // Raised before the delay is computed, so the first retry uses attempt 1 and waits 2, not 1.
    ++interstitialRetryAttempt;
    Invoke("LoadInterstitial", [this] { LoadInterstitial(); }, RetryDelay(interstitialRetryAttempt));
  });
  // A failed display reloads at once, without the back-off, which applies only to failed loads.
  Hook(unregister_, cb.OnAdDisplayFailedEvent,
       [this](const std::string&, const MaxErrorInfo&, const MaxAdInfo&) { LoadInterstitial(); });
  // An interstitial is good for one showing, so the next is requested as soon as this one is
  // hidden.
  Hook(unregister_, cb.OnAdHiddenEvent, [this](const std::string&, const MaxAdInfo&) { LoadInterstitial(); });
  Hook(unregister_, cb.OnAdClickedEvent, [this](const std::string&, const MaxAdInfo&) {
    interstitialRetryAttempt = 0;
    Attribution("event_interstitial_ad_clicked", "interstitial_ad_clicked", "interstitial_ad_clicked");
  });
  Hook(unregister_, cb.OnAdRevenuePaidEvent,
       [this](const std::string&, const MaxAdInfo& info) { SendRevenue(info, "interstitial", AdFormat::interstitial); });
  Hook(unregister_, cb.OnAdDisplayedEvent, [](const std::string&, const MaxAdInfo&) {
    Attribution("event_interstitial_ad_impression", "event_interstitial_ad_impression", "event_interstitial_ad_impression");
  });
  // Loading starts only after the handlers are in place, so the first answer, good or bad, is
  // already handled.
  LoadInterstitial();
}

void MaxMediationController::LoadInterstitial() { MaxSdk::Get().LoadInterstitial(InterstitialAdUnitId()); }

// Asks whether an ad is ready; despite the name it starts no load.
bool MaxMediationController::IsLoadInterstitial() { return MaxSdk::Get().IsInterstitialReady(InterstitialAdUnitId()); }

void MaxMediationController::ShowInterstitial(const std::string& placement) {
  if (!MaxSdk::Get().IsInterstitialReady(InterstitialAdUnitId())) return;
  // Stops the app-open ad from appearing when the player comes back from this one. It must stay
  // below the readiness check: cleared without an ad being shown, the flag would suppress the
  // app-open ad on an ordinary return to the foreground.
  AppOpenAdManager::Instance()->SetIsShowAds(false);
  MaxSdk::Get().ShowInterstitial(InterstitialAdUnitId(), placement);
}

// ============================================================ rewarded ads

void MaxMediationController::InitializeRewardedAds() {
  auto& cb = MaxSdk::Get().Rewarded;
  // Rewarded ads have their own attempt counter, so trouble with one format does not lengthen the
  // retries of the other.
  Hook(unregister_, cb.OnAdLoadedEvent, [this](const std::string&, const MaxAdInfo&) { rewardedRetryAttempt = 0; });
  Hook(unregister_, cb.OnAdLoadFailedEvent, [this](const std::string&, const MaxErrorInfo&) {
    ++rewardedRetryAttempt;
    Invoke("LoadRewardedAd", [this] { LoadRewardedAd(); }, RetryDelay(rewardedRetryAttempt));
  });
  Hook(unregister_, cb.OnAdDisplayFailedEvent,
       [this](const std::string&, const MaxErrorInfo&, const MaxAdInfo&) { LoadRewardedAd(); });
  Hook(unregister_, cb.OnAdDisplayedEvent, [](const std::string&, const MaxAdInfo&) {});
  Hook(unregister_, cb.OnAdClickedEvent,
       [](const std::string&, const MaxAdInfo&) { Attribution("event_video_reward_clicked", "clicked_video", "clicked_video"); });
  // Reloads whether or not a reward was earned, as the reward has its own event below.
  Hook(unregister_, cb.OnAdHiddenEvent, [this](const std::string&, const MaxAdInfo&) { LoadRewardedAd(); });
  Hook(unregister_, cb.OnAdReceivedRewardEvent, [this](const std::string&, const plat::MaxReward&, const MaxAdInfo&) {
    // The SDK's reward label and amount are not used: every rewarded ad pays one.
    if (adsManager && adsManager->onGetReward) adsManager->onGetReward(1);
    // Runs even when no onGetReward listener is set, because it stands outside the check above.
    PlayerDataManager::SetNumberPlay(-1);
  });
  Hook(unregister_, cb.OnAdRevenuePaidEvent,
       [this](const std::string&, const MaxAdInfo& info) { SendRevenue(info, "video_reward", AdFormat::video_rewarded); });
  LoadRewardedAd();
}

void MaxMediationController::LoadRewardedAd() { MaxSdk::Get().LoadRewardedAd(RewardedAdUnitId()); }

bool MaxMediationController::IsLoadRewardedAd() { return MaxSdk::Get().IsRewardedAdReady(RewardedAdUnitId()); }

void MaxMediationController::ShowRewardedAd(const std::string& placeId) {
  if (!MaxSdk::Get().IsRewardedAdReady(RewardedAdUnitId())) return;
  // Same order as in ShowInterstitial: readiness first, then the flag, then the ad.
  AppOpenAdManager::Instance()->SetIsShowAds(false);
  MaxSdk::Get().ShowRewardedAd(RewardedAdUnitId(), placeId);
}

// ============================================================ rewarded interstitial (dormant)

// Its handlers exist but initialising the format only loads, and its unit id is a placeholder.
void MaxMediationController::InitializeRewardedInterstitialAds() { LoadRewardedInterstitialAd(); }

void MaxMediationController::LoadRewardedInterstitialAd() {
  // Skips the request while an ad is already waiting to be shown.
  if (!IsRewardedInterstitialAdReady()) MaxSdk::Get().LoadRewardedInterstitialAd(RewardedInterstitialAdUnitId());
}

bool MaxMediationController::IsRewardedInterstitialAdReady() {
  return MaxSdk::Get().IsRewardedInterstitialAdReady(RewardedInterstitialAdUnitId());
}

void MaxMediationController::ShowRewardedInterstitialAd(const std::string& placeId) {
  if (!IsRewardedInterstitialAdReady()) return;
  AppOpenAdManager::Instance()->SetIsShowAds(false);
  MaxSdk::Get().ShowRewardedInterstitialAd(RewardedInterstitialAdUnitId(), placeId);
}

// ============================================================ banner and medium rectangle

void MaxMediationController::InitializeBannerAds() {
  MaxSdk& sdk = MaxSdk::Get();
  auto& cb = sdk.Banner;
  // Each banner load is passed on to PegasusAdManager; the ad info itself is not used.
  Hook(unregister_, cb.OnAdLoadedEvent, [](const std::string&, const MaxAdInfo&) { Pegasus::PegasusAdManager::LoadBannerAds(); });
  // Failures are only logged. Unlike the full-screen formats, no retry is scheduled from here.
  Hook(unregister_, cb.OnAdLoadFailedEvent, [](const std::string&, const MaxErrorInfo& error) {
    eng::Debug::Log(std::string("Banner ad failed to load with error code: ") + plat::MaxErrorCodeName(error.Code));
  });
  Hook(unregister_, cb.OnAdClickedEvent, [](const std::string&, const MaxAdInfo&) {});
  Hook(unregister_, cb.OnAdRevenuePaidEvent,
       [this](const std::string&, const MaxAdInfo& info) { SendRevenue(info, "banner", AdFormat::banner); });
  // The banner has to be created before it can be coloured or shown. The colour has alpha 0, so
  // the background is fully transparent.
  sdk.CreateBanner(BannerAdUnitId(), plat::MaxBannerPosition::BottomCenter);
  sdk.SetBannerBackgroundColor(BannerAdUnitId(), eng::Color(0, 0, 0, 0));
  sdk.ShowBanner(BannerAdUnitId());
  // Must match the ShowBanner call above, since ToggleBannerVisibility relies on this flag and not
  // on the SDK: the first toggle after start-up therefore hides the banner.
  isBannerShowing = true;
}

void MaxMediationController::HideBanner() {
  MaxSdk::Get().HideBanner(BannerAdUnitId());
  // Keeps the flag in step, so a toggle after an explicit hide shows the banner again.
  isBannerShowing = false;
}

void MaxMediationController::ToggleBannerVisibility() {
  if (!isBannerShowing)
    MaxSdk::Get().ShowBanner(BannerAdUnitId());
  else
    MaxSdk::Get().HideBanner(BannerAdUnitId());
  isBannerShowing = !isBannerShowing;
}

void MaxMediationController::InitializeMRecAds() {
  // Only creates the rectangle; in contrast to the banner, showing it is left to
  // ToggleMRecVisibility.
  MaxSdk::Get().CreateMRec(MRecAdUnitId(), plat::MaxBannerPosition::BottomCenter);
}

void MaxMediationController::ToggleMRecVisibility() {
  if (!isMRecShowing)
    MaxSdk::Get().ShowMRec(MRecAdUnitId());
  else
    MaxSdk::Get().HideMRec(MRecAdUnitId());
  // Flipped last, because the branch above must still see the old state.
  isMRecShowing = !isMRecShowing;
}

ENG_REGISTER(MaxMediationController);

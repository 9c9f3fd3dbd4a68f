/*
 * Passes the screens' ad requests to the scene's AdManager and tolerates its absence. A rewarded
 * request returns the manager's status after turning the two failure cases into popup messages,
 * whereas interstitial and banner requests are silently dropped without a manager.
 */
#include "game/services/PegasusAdManager.h"

#include "engine/runtime/Debug.h"
#include "game/services/AdManager.h"
#include "game/ui/PopupDialogCanvas.h"

namespace Pegasus {

using NimbusTeam::Sdk::Services::Ads::AdManager;
using NimbusTeam::Sdk::Services::Ads::RewardAdStatus;

namespace {
void Message(const char* text) {
  if (PopupDialogCanvas* popup = PopupDialogCanvas::Instance()) popup->Show(text);
}
}  // namespace

RewardAdStatus PegasusAdManager::ShowAdsReward(std::function<void(int)> onRewarded, const std::string& placement,
                                               bool isAutoLog) {
  // Starting from the no-video status means that a scene without an AdManager shows the same
  // message as having no ad, and `onRewarded` is then not called.
  RewardAdStatus status = RewardAdStatus::NoVideoNoInterstitialReward;
  if (AdManager* ads = AdManager::Instance())
    status = ads->ShowAdsReward(std::move(onRewarded), placement, isAutoLog);
  else
    eng::Debug::LogWarning("No AdManager in the scene; rewarded ads are unavailable");
  if (status == RewardAdStatus::NoVideoNoInterstitialReward) Message("No Video!");
  if (status == RewardAdStatus::NoInternet) Message("No Internet!");
  return status;
}

void PegasusAdManager::ShowInterstitial(const std::string& placement) {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitial(placement, 1);
}

void PegasusAdManager::LoadBannerAds() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowBanner(1);
}

}  // namespace Pegasus

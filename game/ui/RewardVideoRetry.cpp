/*
 * Runs as a coroutine whose loop asks for an ad once per pass and lets the returned status decide
 * whether to stop or wait. Any status but the no-video one ends it, with a message only when the
 * connection is missing. The waits use real time, so a stopped game clock does not stretch them.
 */
#include "game/ui/RewardVideoRetry.h"

#include "game/services/AdManager.h"
#include "game/services/Analytics.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/WaitingCanvas.h"

using NimbusTeam::Sdk::Services::Ads::AdManager;
using NimbusTeam::Sdk::Services::Ads::RewardAdStatus;

namespace {

constexpr float kRetryEvery = 0.5f;
constexpr float kGiveUpAfter = 2.0f;

RewardAdStatus Request(const std::function<void(int)>& onRewarded, const std::string& placement) {
  AdManager* ads = AdManager::Instance();
  // A missing ad manager counts as no video, so it is retried as well.
  return ads ? ads->ShowAdsReward(onRewarded, placement, false) : RewardAdStatus::NoVideoNoInterstitialReward;
}

void HideWaiting() {
  if (WaitingCanvas::Instantiated()) WaitingCanvas::Instance()->Hide();
}

void Tell(const std::string& message) {
  if (PopupDialogCanvas* d = PopupDialogCanvas::Instance()) d->Show(message);
}

}  // namespace

eng::Routine RewardVideoRetry::Ask(std::function<void(int)> onRewarded, std::string placement) {
  if (WaitingCanvas* w = WaitingCanvas::Instance()) w->Show("", nullptr, 15.0f);
  for (float waited = 0.0f;; waited += kRetryEvery) {
    RewardAdStatus status = Request(onRewarded, placement);
    if (status != RewardAdStatus::NoVideoNoInterstitialReward) {
      HideWaiting();
      if (status == RewardAdStatus::NoInternet) {
        Tell("No Internet!");
        Analytics::LogEventByName("Monetize_reward_no_internet");
        Analytics::LogEventByName("Monetize_interstitial_no_internet");
      }
      co_return;
    }
    // Requests go out after 0, 0.5, 1, 1.5 and 2 s of waiting; then 2 + 0.5 exceeds 2 and the loop
    // ends.
    if (waited + kRetryEvery > kGiveUpAfter) break;
    co_await eng::WaitForSecondsRealtime{kRetryEvery};
  }
  HideWaiting();
  Tell("No Video!");
  Analytics::LogEventByName("Monetize_no_reward");
  Analytics::LogEventByName("Monetize_no_reward_no_interstitial");
}

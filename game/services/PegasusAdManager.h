#pragma once
// The ad entry points of every screen: rewarded ads with the "No Video!" and "No Internet!"
// messages, interstitials at a placement, the banner.
#include <functional>
#include <string>

#include "game/services/RewardAdStatus.h"

namespace Pegasus {

class PegasusAdManager {
 public:
  static NimbusTeam::Sdk::Services::Ads::RewardAdStatus ShowAdsReward(std::function<void(int)> onRewarded,
                                                                      const std::string& placement,
                                                                      bool isAutoLog = true);
  static void ShowInterstitial(const std::string& placement);
  static void LoadBannerAds();
};

}  // namespace Pegasus

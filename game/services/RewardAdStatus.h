#pragma once
// What a rewarded-ad request did; the reward itself arrives later through the caller's callback.
namespace NimbusTeam::Sdk::Services::Ads {

enum class RewardAdStatus { NoInternet = 0, ShowVideoReward = 1, ShowInterstitialReward = 2, NoVideoNoInterstitialReward = 3 };

}  // namespace NimbusTeam::Sdk::Services::Ads

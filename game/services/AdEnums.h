#pragma once
namespace NimbusTeam::Sdk::Services::Ads {

class AdEnums {
 public:
  // The ad kind numbers the façade takes (`adsId`, `id`).
  enum class ShowType { NO_AD = 0, INTERSTITIAL = 1, VIDEO_REWARD = 2, BANNER = 3, INTERSTITIAL_REWARD = 4 };
};

}  // namespace NimbusTeam::Sdk::Services::Ads

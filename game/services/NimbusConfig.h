#pragma once
// The game's release constants and the build's service identifiers.
#include <string>

#include "game/services/ServiceSettings.h"

class NimbusConfig {
 public:
  static constexpr const char* VersionName = "1.0.2";
  static constexpr int versionCode = 20002;
  static constexpr const char* default_cp = "default_tundra";

  // The game's store page, opened by the settings screen's rate button.
  static std::string OPEN_LINK_RATE() { return "market://details?id=" + ServiceSettings::Current().storePackage; }

  // Build settings (never logged).
  static const std::string& MobileAdsAppId() { return ServiceSettings::Current().mobileAdsAppId; }
  static const std::string& AttributionDevKey() { return ServiceSettings::Current().attributionDevKey; }
  static const std::string& OtherStoreAppId() { return ServiceSettings::Current().otherStoreAppId; }
  static const std::string& MoreGamesUrl() { return ServiceSettings::Current().moreGamesUrl; }
};

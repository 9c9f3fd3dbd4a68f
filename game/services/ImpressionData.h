#pragma once
// One paid ad impression as the mediation controller reports it.
#include <string>

struct ImpressionData {
  std::string CountryCode;
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::string Placement;
  double Revenue = 0.0;  // US dollars
  std::string AdFormat;  // "interstitial", "video_reward" or "banner"
};

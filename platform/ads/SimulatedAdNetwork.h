#pragma once
// The behaviour of the simulated ad network for one format, from the settings under
// "ads.<format>" (or "appOpen"): how often a load fills, how long it takes, how it fails, what
// an impression pays, how long the ad runs. "failNextLoads" makes the next loads fail whatever
// the fill rate (counted down per world), for scripted runs and tests.
#include <map>
#include <random>
#include <string>

#include "platform/ads/MaxSdkTypes.h"

namespace plat {

struct AdFormatSettings {
  double fillRate = 1.0;
  double loadSeconds = 0.5;
  int failureCode = static_cast<int>(MaxErrorCode::NoFill);
  double displayFailRate = 0.0;
  double revenue = 0.001;
  std::string networkName = "SimNetwork";
  double runSeconds = 5.0;
  double closeDelaySeconds = 0.0;
  double refreshSeconds = 30.0;

  // `path` is "ads.interstitial", "appOpen", ...
  static AdFormatSettings Read(const std::string& path, const AdFormatSettings& defaults);
};

class SimulatedAdNetwork {
 public:
  SimulatedAdNetwork();
  // Whether the next load of the format at `path` fills (consumes one scripted failure).
  bool DrawFill(const std::string& path, double fillRate);
  bool DrawDisplayFailure(double rate);

 private:
  std::mt19937 rng_;
  std::map<std::string, int> failuresUsed_;
};

}  // namespace plat

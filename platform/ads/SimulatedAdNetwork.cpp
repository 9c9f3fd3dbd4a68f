/*
 * Decides the outcomes of simulated ad loads and displays from settings and one seeded generator.
 * All formats using the same network object draw from the same sequence, so the order of their
 * loads affects the results.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include "platform/core/PlatformSettings.h"

namespace plat {

// Each setting falls back to its own default, so a format may override a single field.
AdFormatSettings AdFormatSettings::Read(const std::string& path, const AdFormatSettings& d) {
  AdFormatSettings s;
  s.fillRate = PlatformSettings::Number(path + ".fillRate", d.fillRate);
  s.loadSeconds = PlatformSettings::Number(path + ".loadSeconds", d.loadSeconds);
  s.failureCode = PlatformSettings::Int(path + ".failureCode", d.failureCode);
  s.displayFailRate = PlatformSettings::Number(path + ".displayFailRate", d.displayFailRate);
  s.revenue = PlatformSettings::Number(path + ".revenue", d.revenue);
  s.networkName = PlatformSettings::String(path + ".networkName", d.networkName);
  s.runSeconds = PlatformSettings::Number(path + ".runSeconds", d.runSeconds);
  s.closeDelaySeconds = PlatformSettings::Number(path + ".closeDelaySeconds", d.closeDelaySeconds);
  s.refreshSeconds = PlatformSettings::Number(path + ".refreshSeconds", d.refreshSeconds);
  return s;
}

SimulatedAdNetwork::SimulatedAdNetwork() : rng_(static_cast<unsigned>(PlatformSettings::Int("ads.seed", 1))) {}

// Scripted failures are counted per path and take no random number. With failNextLoads at 2, the
// first two loads fail and the third is drawn; raising it to 3 later fails just one more.
bool SimulatedAdNetwork::DrawFill(const std::string& path, double fillRate) {
  int scripted = PlatformSettings::Int(path + ".failNextLoads", 0);
  int& used = failuresUsed_[path];
  if (used < scripted) {
    ++used;
    return false;
  }
  return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < fillRate;
}

bool SimulatedAdNetwork::DrawDisplayFailure(double rate) {
  // A rate of zero returns before drawing, so it leaves the random sequence unmoved.
  return rate > 0.0 && std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < rate;
}

}  // namespace plat

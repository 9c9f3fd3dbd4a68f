/*
 * Turns the reachability setting into an override, where "auto" clears it, and installs the URL
 * opener. An unknown mode is logged and leaves the override as it was; the opener is installed in
 * either case. Calling it again applies the current setting.
 */
#include "platform/system/PlatformSetup.h"

#include "engine/net/Reachability.h"
#include "engine/runtime/Debug.h"
#include "platform/core/PlatformSettings.h"
#include "platform/system/UrlOpener.h"

namespace plat {

void PlatformSetup::Apply() {
  std::string mode = PlatformSettings::String("network.reachability", "auto");
  if (mode == "auto")
    eng::Reachability::SetOverride(std::nullopt);
  else if (mode == "none")
    eng::Reachability::SetOverride(eng::NetworkReachability::NotReachable);
  else if (mode == "lan")
    eng::Reachability::SetOverride(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  else if (mode == "carrier")
    eng::Reachability::SetOverride(eng::NetworkReachability::ReachableViaCarrierDataNetwork);
  else
    eng::Debug::LogError("PLATFORM: network.reachability is one of auto, none, lan, carrier; not '" + mode + "'");
  UrlOpener::Install();
}

}  // namespace plat

#include "engine/net/Reachability.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>

namespace eng {
namespace {
// -1: ask the machine; otherwise the fixed NetworkReachability value.
std::atomic<int> g_override{-1};
}  // namespace

const char* NetworkReachabilityName(NetworkReachability value) {
  switch (value) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  return "Unknown";
}

void Reachability::SetOverride(std::optional<NetworkReachability> value) {
  g_override = value ? static_cast<int>(*value) : -1;
}

std::optional<NetworkReachability> Reachability::override() {
  int v = g_override;
  if (v < 0) return std::nullopt;
  return static_cast<NetworkReachability>(v);
}

NetworkReachability Reachability::FromRouteTable(const std::string& routeFile) {
  std::ifstream in(routeFile);
  if (!in) return NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string iface, destination;
    if (!(fields >> iface >> destination)) continue;
    if (iface != "lo" && destination == "00000000") return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  return NetworkReachability::NotReachable;
}

NetworkReachability Reachability::internetReachability() {
  if (auto fixed = override()) return *fixed;
  return FromRouteTable("/proc/net/route");
}

}  // namespace eng

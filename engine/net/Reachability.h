#pragma once
// Whether the device has a network. A setting (or a test) can fix the answer; otherwise the
// machine is asked: a default route in the kernel's routing table counts as a local-area network.
// Where the table cannot be read the answer is "reachable", so a desktop without /proc still
// tries its requests (which then fail on their own terms).
#include <optional>
#include <string>

#include "engine/net/NetworkReachability.h"

namespace eng {

class Reachability {
 public:
  static NetworkReachability internetReachability();
  static bool IsReachable() { return internetReachability() != NetworkReachability::NotReachable; }

  // A fixed answer (settings, tests); nullopt goes back to asking the machine.
  static void SetOverride(std::optional<NetworkReachability> value);
  static std::optional<NetworkReachability> override();

  // The machine's answer from a routing table in /proc/net/route form (exposed for tests).
  // Takes a std::filesystem::path as well; the header stays free of <filesystem>.
  static NetworkReachability FromRouteTable(const std::string& routeFile);
};

}  // namespace eng

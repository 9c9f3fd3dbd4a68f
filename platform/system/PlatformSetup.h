#pragma once
// Applies the stand-ins' process-wide settings: the network's reachability ("network.
// reachability": "auto", "none", "lan" or "carrier") and the URL opener. The app calls it once
// the settings are read (again after changing them); the start-up scene calls it too.
namespace plat {

class PlatformSetup {
 public:
  static void Apply();
};

}  // namespace plat

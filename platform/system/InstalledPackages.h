#pragma once
// The installed-package query: whether an app with a store package name is on the device. The
// list comes from the setting device.installedPackages; tests set it directly.
#include <optional>
#include <string>
#include <vector>

namespace plat {

class InstalledPackages {
 public:
  static bool IsInstalled(const std::string& packageName);
  // A fixed list in place of the setting; nullopt goes back to the setting.
  static void SetForTests(std::optional<std::vector<std::string>> packages);
  static int queryCount();
};

}  // namespace plat

#pragma once
#include <string>

// Whether another app is installed on the device, by its store package name.
class PackageUtils {
 public:
  // Any failure of the query gives false.
  static bool CheckInstalled(const std::string& package);
};

/*
 * Answers whether a package name is in the list, taken from the test list if one is set and
 * otherwise read from the setting on each query.
 */
#include "platform/system/InstalledPackages.h"

#include <algorithm>

#include "platform/core/PlatformSettings.h"

namespace plat {
namespace {
std::optional<std::vector<std::string>> g_fixed;
int g_queries = 0;
}  // namespace

bool InstalledPackages::IsInstalled(const std::string& packageName) {
  ++g_queries;
  if (packageName.empty()) return false;
  // A fixed but empty list still counts as set: nothing is installed.
  std::vector<std::string> list = g_fixed ? *g_fixed : PlatformSettings::Strings("device.installedPackages");
  return std::find(list.begin(), list.end(), packageName) != list.end();
}

void InstalledPackages::SetForTests(std::optional<std::vector<std::string>> packages) { g_fixed = std::move(packages); }

int InstalledPackages::queryCount() { return g_queries; }

}  // namespace plat

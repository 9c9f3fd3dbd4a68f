/*
 * Forwards the query to the platform and absorbs its standard exceptions, so callers need no
 * handling.
 */
#include "game/services/PackageUtils.h"

#include <exception>

#include "platform/system/InstalledPackages.h"

bool PackageUtils::CheckInstalled(const std::string& package) {
  try {
    return plat::InstalledPackages::IsInstalled(package);
  } catch (const std::exception&) {
    return false;
  }
}

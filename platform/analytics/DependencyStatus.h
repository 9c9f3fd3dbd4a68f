#pragma once
// The answer of the analytics platform's dependency check.
namespace plat {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther
};

const char* DependencyStatusName(DependencyStatus status);
// "Available", "UnavailableMissing", ...; anything else is UnavailableOther.
DependencyStatus DependencyStatusFromName(const char* name);

}  // namespace plat

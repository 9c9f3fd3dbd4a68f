/*
 * Pairs a service type with a raw IOrbService pointer, both when adding and when removing; the
 * signatures themselves convey no ownership.
 */
#pragma once
#include "game/services/IOrbService.h"
#include "game/services/ServiceType.h"

namespace NimbusTeam::Sdk::Services::Interfaces {

// A registry of the game's services.
class IServiceManager {
 public:
  virtual ~IServiceManager() = default;
  virtual void RegisterService(ServiceType serviceType, IOrbService* service) = 0;
  virtual void UnregisterService(ServiceType serviceType, IOrbService* service) = 0;
};

}  // namespace NimbusTeam::Sdk::Services::Interfaces

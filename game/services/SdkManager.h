#pragma once
// The registry that holds the ad, more-games and bubble-ad services. A slot is filled only while
// empty and only by a service of that slot's kind; it is emptied only by the service it holds.
// Services unregister when they go away, so a slot never names a destroyed service.
#include "game/services/IAdsManager.h"
#include "game/services/IBubbleAdManager.h"
#include "game/services/IMoreGamesManager.h"
#include "game/services/IServiceManager.h"

namespace NimbusTeam::Sdk::Services::Manager {

class SdkManager : public Interfaces::IServiceManager {
 public:
  static SdkManager& Instance();

  Interfaces::IAdsManager* AdsManager = nullptr;
  Interfaces::IMoreGamesManager* MoreGamesManager = nullptr;
  Interfaces::IBubbleAdManager* BubbleAdManager = nullptr;

  void RegisterService(Interfaces::ServiceType serviceType, Interfaces::IOrbService* service) override;
  void UnregisterService(Interfaces::ServiceType serviceType, Interfaces::IOrbService* service) override;
};

}  // namespace NimbusTeam::Sdk::Services::Manager

#pragma once
// Checks at start that the analytics and remote-configuration platform is usable and, once it
// is, initialises remote configuration, the analytics user properties and ad-revenue reporting.
// Analytics calls anywhere in the game are dropped until that has succeeded.
//
// The check answers on a worker thread of the platform; its continuation writes only the check's
// result, held apart from the component so a late answer never touches a destroyed object, and
// a timed sequence polls it every frame.
#include <atomic>
#include <memory>
#include <string>

#include "engine/runtime/Coroutine.h"
#include "engine/serialize/Reflect.h"
#include "game/services/VerifyService.h"
#include "game/util/Singleton.h"

class ILevelInfo;

class GameService : public Singleton<GameService> {
  ENG_REFLECT(GameService, eng::MonoBehaviour);

 public:
  bool ServicesInitialized = false;
  bool IsLoadRemoteConfigSucces = false;

  VerifyService serviceReady() const { return serviceReady_->load(); }

  void OnAwake() override;
  void Start() override;

  // "level: 3, levelType: Normal".
  static std::string ProgressText(const ILevelInfo& level);

 private:
  eng::Routine IEWaitForService();
  void InitializeFirebase();

  std::shared_ptr<std::atomic<VerifyService>> serviceReady_ =
      std::make_shared<std::atomic<VerifyService>>(VerifyService::Verifying);
};

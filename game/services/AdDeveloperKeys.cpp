#include "game/services/AdDeveloperKeys.h"

#include "engine/input/Input.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Ref.h"
#include "game/services/PegasusAdManager.h"

void AdDeveloperKeys::Update() {
  if (eng::Input::GetKeyDown(eng::KeyCode::R)) RequestReward();
}

void AdDeveloperKeys::RequestReward() {
  eng::Ref<AdDeveloperKeys> self(this);
  auto status = Pegasus::PegasusAdManager::ShowAdsReward(
      [self](int amount) {
        eng::Debug::Log("SERVICES: developer rewarded video paid " + std::to_string(amount));
        if (AdDeveloperKeys* keys = self.Get()) keys->paid += amount;
      },
      placement, true);
  eng::Debug::Log("SERVICES: developer rewarded request: status " + std::to_string(static_cast<int>(status)));
}

/*
 * Polls the R key in Update and turns a press into a rewarded ad request; the payout arrives later
 * through a callback that ends in Pay, which counts it and credits the gold.
 */
#include "game/services/AdDeveloperKeys.h"

#include "engine/input/Input.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Ref.h"
#include "game/core/data/Profile.h"
#include "game/core/game/GameManager.h"
#include "game/services/PegasusAdManager.h"

void AdDeveloperKeys::Update() {
  if (eng::Input::GetKeyDown(eng::KeyCode::R)) RequestReward();
}

void AdDeveloperKeys::RequestReward() {
  // The ad may pay after this component is gone, so the callback holds a Ref and pays only while
  // it still resolves.
  eng::Ref<AdDeveloperKeys> self(this);
  auto status = Pegasus::PegasusAdManager::ShowAdsReward(
      [self](int amount) {
        eng::Debug::Log("SERVICES: developer rewarded video paid " + std::to_string(amount));
        if (AdDeveloperKeys* keys = self.Get()) keys->Pay(amount);
      },
      placement, true);
  eng::Debug::Log("SERVICES: developer rewarded request: status " + std::to_string(static_cast<int>(status)));
}

// With `gold` at 100, an amount of 2 adds 200 gold; `paid` goes up by 2 even when `gold` is 0.
void AdDeveloperKeys::Pay(int amount) {
  paid += amount;
  if (gold <= 0) return;
  // The game's wallet when the main scene is up; the wallet is the store either way.
  if (GameManager* game = GameManager::Instance())
    game->GetProfile().AddGold(gold * amount, kGoldReason);
  else
    Profile().AddGold(gold * amount, kGoldReason);
}

ENG_REGISTER(AdDeveloperKeys);

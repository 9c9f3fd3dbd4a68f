/*
 * Offers the rate popup from the win screen: enabling the component checks the level and the
 * stored flag, then a coroutine waits and shows the popup.
 */
#include "game/services/WinRatePrompt.h"

#include "engine/store/PlayerPrefs.h"
#include "game/core/game/GameManager.h"
#include "game/core/progression/ILevelInfo.h"
#include "game/services/NimbusRemoteConfig.h"
#include "game/services/PopupRateGame.h"
#include "game/util/Helper.h"
#include "game/util/Yielders.h"

bool WinRatePrompt::IsDue(int displayLevel) {
  int from = NimbusRemoteConfig::GetIntConfig(kConfigKey, kDefaultLevel);
  return eng::PlayerPrefs::GetInt(Helper::KeyShowRate, 0) == 0 && displayLevel >= from;
}

void WinRatePrompt::OnEnable() {
  GameManager* game = GameManager::Instance();
  // Without level data there is no display number to compare, so nothing is scheduled.
  if (!game || !game->DataLevel()) return;
  if (IsDue(game->DataLevel()->DisplayLevel())) StartCoroutine(IEShow());
}

eng::Routine WinRatePrompt::IEShow() {
  co_await Yielders::Get(delay);
  // Looked up after the wait; if there is no popup, the flag stays unset and a later win can ask
  // again.
  PopupRateGame* popup = PopupRateGame::Instance();
  if (!popup) co_return;
  eng::PlayerPrefs::SetInt(Helper::KeyShowRate, 1);
  popup->Show();
}

ENG_REGISTER(WinRatePrompt);

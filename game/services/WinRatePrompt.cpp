#include "game/services/WinRatePrompt.h"

#include "engine/store/PlayerPrefs.h"
#include "game/core/game/GameManager.h"
#include "game/services/NimbusRemoteConfig.h"
#include "game/services/PopupRateGame.h"
#include "game/util/Helper.h"
#include "game/util/Yielders.h"

bool WinRatePrompt::Offer(int displayLevel) {
  int from = NimbusRemoteConfig::GetIntConfig(kConfigKey, kDefaultLevel);
  if (eng::PlayerPrefs::GetInt(Helper::KeyShowRate, 0) != 0 || displayLevel < from) return false;
  eng::PlayerPrefs::SetInt(Helper::KeyShowRate, 1);
  return true;
}

void WinRatePrompt::OnEnable() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->DataLevel()) return;
  if (Offer(game->DataLevel()->DisplayLevel())) StartCoroutine(IEShow());
}

eng::Routine WinRatePrompt::IEShow() {
  co_await Yielders::Get(delay);
  if (PopupRateGame* popup = PopupRateGame::Instance()) popup->Show();
}

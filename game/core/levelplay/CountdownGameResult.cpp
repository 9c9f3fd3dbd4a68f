/*
 * Waits in a coroutine, then reports a loss or a success.
 */
#include "game/core/levelplay/CountdownGameResult.h"

#include "game/core/levelplay/LevelManager.h"
#include "game/util/Yielders.h"

void CountdownGameResult::OnEnable() { StartCoroutine(IECountdown()); }

eng::Routine CountdownGameResult::IECountdown() {
  co_await Yielders::Get(time);
  // Looked up after the wait, because the level may be gone by then.
  LevelManager* lm = LevelManager::Instance();
  if (!lm) co_return;
  if (isLose)
    lm->GameLose();
  else
    lm->IncreaseWinCondition();
}

ENG_REGISTER(CountdownGameResult);

/*
 * Adds up step time, then reports successes to the level manager, which acts only on the deciding
 * one.
 */
#include "game/core/levelplay/CountDownToWin.h"

#include "game/core/levelplay/LevelManager.h"

void CountDownToWin::FixedUpdate() {
  if (curtime >= countdownTime) {
    if (LevelManager* lm = LevelManager::Instance()) lm->IncreaseWinCondition();
    return;
  }
  curtime += eng::Time::deltaTime();
}

ENG_REGISTER(CountDownToWin);

/*
 * Polls the level's result and runs one event list per decision, re-arming while the result is
 * undecided.
 */
#include "game/level_components/reactions/LevelResultEvent.h"

#include "game/core/levelplay/LevelManager.h"

void LevelResultEvent::Update() {
  LevelManager* level = LevelManager::Instance();
  if (!level || level->Result() == LevelResult::NotDecided) {
    fired_ = false;  // a revived level may end again
    return;
  }
  // LateUpdate comes through here in the same frame; the flag keeps the events from running twice.
  if (fired_) return;
  fired_ = true;
  (level->Result() == LevelResult::Win ? onWin : onLose).Invoke();
}

ENG_REGISTER(LevelResultEvent);

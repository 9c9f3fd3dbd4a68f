/*
 * Watches the game state each frame and, using inLevel_ as a latch, writes one line when a level
 * that was seen in play reaches its end.
 */
#include "app/src/LevelResultLog.h"

#include "engine/runtime/Scene.h"
#include "game/core/game/GameFSM.h"
#include "game/core/game/GameManager.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/core/progression/ILevelInfo.h"

namespace app {

void LevelResultLog::Update() {
  GameManager* gm = GameManager::Instance();
  if (!gm || gm->IsLevelLoading() || !gm->GetLevelManager()) return;
  const GameState state = gm->GameStateController()->CurrentGameState();
  if (state == GameState::IN_GAME && !inLevel_) {
    inLevel_ = true;
    // Kept from the start of play, so the line names the level that was played even if the
    // progress data has moved on by the end.
    displayLevel_ = gm->DataLevel()->DisplayLevel();
    sceneName_ = gm->GetLevelManager()->gameObject()->scene()->name();
  } else if (state == GameState::END_GAME && inLevel_) {
    inLevel_ = false;
    lines_.push_back("level " + std::to_string(displayLevel_) + " " + sceneName_ + ": " +
                     LevelResultName(gm->GetLevelManager()->Result()));
  } else if (state == GameState::LOBBY) {
    inLevel_ = false;
  }
}

}  // namespace app

/*
 * Adapts the base level manager's camera setup, start and UI switching to these levels.
 */
#include "game/level_components/crowd/LevelManagerMovePeople.h"

#include "game/core/game/GameManager.h"
#include "game/core/levelplay/LevelCamera.h"

void LevelManagerMovePeople::SetUpCamera() {
  eng::Camera* level = camera.Get();
  if (!level) return;
  eng::Camera* main = LevelCamera::MainCameraOfGame();
  // When the level camera is itself the main one, disabling it below would leave nothing rendering
  // through it.
  if (!main || main == level) return;
  main->SetBackgroundColor(level->backgroundColor());
  level->SetEnabled(false);
}

void LevelManagerMovePeople::StartLevel() {
  LevelManagerImp::StartLevel();
  GameManager* game = GameManager::Instance();
  ShowUiIngame(game ? game->isShowUiIngame : true);
}

void LevelManagerMovePeople::ShowUiIngame(bool isShow) {
  GameManager* game = GameManager::Instance();
  // Outside story mode the uiIngame objects keep their current state, neither shown nor hidden.
  if (!game || game->playModeType != PlayModeType::STORY) return;
  for (auto& go : uiIngame)
    if (go) go->SetActive(isShow);
}

ENG_REGISTER(LevelManagerMovePeople);

/*
 * Publishes itself on waking and hands its camera, if set, to the main one; destruction resets the
 * field of view.
 */
#include "game/core/levelplay/LobbyManager.h"

#include "game/core/levelplay/LevelCamera.h"

void LobbyManager::Awake() {
  SetInstance(this);
  if (eng::Camera* level = camera.Get()) LevelCamera::CopyToMainCamera(*level, false);
}

void LobbyManager::OnDestroy() { LevelCamera::ResetMainFieldOfView(); }

ENG_REGISTER(LobbyManager);

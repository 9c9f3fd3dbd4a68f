#pragma once
#include "engine/render/Camera.h"
#include "game/core/levelplay/LevelManager.h"

// A scene without gameplay: starting it wins at once.
class LobbyManager : public LevelManager {
  ENG_REFLECT(LobbyManager, LevelManager, FIELDS(camera));

 public:
  void Awake() override;
  void StartLevel() override { EndGame(LevelResult::Win); }
  void OnDestroy() override;

 private:
  eng::Ref<eng::Camera> camera;
};

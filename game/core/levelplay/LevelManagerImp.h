#pragma once
// The usual level: the level's own camera frames the main camera, and the objects in
// listNeedToActive are active only during play.
#include <vector>

#include "engine/render/Camera.h"
#include "game/core/levelplay/LevelManager.h"

class LevelManagerImp : public LevelManager {
  ENG_REFLECT(LevelManagerImp, LevelManager, FIELDS(camera, listNeedToActive));

 public:
  void Awake() override;
  void StartLevel() override;
  void OnSetResult() override;
  void OnDestroy() override;
  virtual void SetUpCamera();

 protected:
  void SetGameplayActive(bool active);

  eng::Ref<eng::Camera> camera;
  std::vector<eng::Ref<eng::GameObject>> listNeedToActive;
};

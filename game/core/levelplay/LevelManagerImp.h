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
  // Copies the level camera's pose (and, when asked, colour) to the main camera.
  static void CopyToMainCamera(eng::Camera& levelCamera, bool withBackground);

  eng::Ref<eng::Camera> camera;
  std::vector<eng::Ref<eng::GameObject>> listNeedToActive;
};

// As LevelManagerImp, but the level's own camera keeps rendering after set-up.
class LevelManagerSpecialCamera : public LevelManagerImp {
  ENG_REFLECT(LevelManagerSpecialCamera, LevelManagerImp);

 public:
  void SetUpCamera() override;
};

// The same behaviour as LevelManagerImp with a camera set-up of its own.
class LevelManagerTest : public LevelManagerImp {
  ENG_REFLECT(LevelManagerTest, LevelManagerImp);
};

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

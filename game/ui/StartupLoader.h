#pragma once
// The start-up scene's loading bar: loads the main scene (build index 1 by default) in single
// mode and fills the bar while it does, so the bar is seen filling for at least minSeconds.
#include <memory>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/SceneManager.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Image.h"

class StartupLoader : public eng::MonoBehaviour {
  ENG_REFLECT(StartupLoader, eng::MonoBehaviour, FIELDS(progressFill, sceneIndex, minSeconds));

 public:
  void Start() override;
  void Update() override;

  eng::Ref<eng::Image> progressFill;
  int sceneIndex = 1;
  float minSeconds = 0.6f;

 private:
  std::shared_ptr<eng::AsyncOperation> load;
  float elapsed = 0.0f;
};

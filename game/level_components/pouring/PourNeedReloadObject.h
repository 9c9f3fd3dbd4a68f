#pragma once
// A re-arming container that fires one body out of its mouth per pour, along the mouth's up
// direction at spawnPower times a random 0.6..1.
#include "engine/runtime/GameObject.h"
#include "game/level_components/pouring/PourNeadReloadDetectorAbstract.h"

class PourNeedReloadObject : public PourNeadReloadDetectorAbstract {
  ENG_REFLECT(PourNeedReloadObject, PourNeadReloadDetectorAbstract, FIELDS(prefab, levelPoolStorage, spawnPower));

 public:
  // One body, raised by `opset` on the world y axis.
  void SpawnObjectController(float opset);

  eng::Ref<eng::GameObject> prefab;  // a game object with a rigid body
  eng::Ref<eng::Transform> levelPoolStorage;
  float spawnPower = 3;

 protected:
  void StartPour() override { SpawnObjectController(0); }
};

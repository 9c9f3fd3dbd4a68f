#pragma once
// A joint-less arm: while the pointer is held its target moves in world x and y (each delta
// capped at one axis unit per frame), then is kept inside the box between minPoint and
// maxPoint in the target's parent space (z untouched). No reach test, no hinges.
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class CatArmBehavior : public eng::MonoBehaviour {
  ENG_REFLECT(CatArmBehavior, eng::MonoBehaviour, FIELDS(mouseSensitive, rigTarget, minPoint, maxPoint));

 public:
  float mouseSensitive = 0.0f;
  eng::Ref<eng::Transform> rigTarget;
  eng::Ref<eng::Transform> minPoint, maxPoint;  // box corners; expected to share the target's parent

  // ---- state ----
  eng::Vector3 minPos, maxPos, pos;

  void Start() override;
  void Update() override;
  virtual void DragTarget();

 private:
  bool Wired();
  bool warned_ = false;
};

#pragma once
// A path follower for moving targets: it chases the current target's live position, counts it
// reached within 0.05 m, and faces it while moving (isLookAt). At the end of a non-looping path
// it runs actionWhenFinish, then switches itself off.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/EventList.h"
#include "engine/serialize/Reflect.h"

class FloatObjectLookAtTarget : public eng::MonoBehaviour {
  ENG_REFLECT(FloatObjectLookAtTarget, eng::MonoBehaviour,
              FIELDS(targetPos, actionWhenFinish, speed, isLoop, isLookAt));

 public:
  static constexpr float kReachDistance = 0.05f;

  void Start() override;
  void Update() override;
  int CurrentIndex() const { return index; }

  std::vector<eng::Ref<eng::Transform>> targetPos;
  eng::EventList actionWhenFinish;
  float speed = 1.0f;
  bool isLoop = false;
  bool isLookAt = true;

 private:
  void NextTarget();
  eng::Transform* Current() const;

  int index = -1;
  int length = 0;
  eng::Vector3 currTargetPos;
};

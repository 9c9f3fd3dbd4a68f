#pragma once
// A door that swings open by itself once the level starts: every frame it turns `speed`
// degrees (times the sign rl) about rotateAxis through doorPivot's position, until it has turned
// targetAngle; the last step may pass the target by less than one step.
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class DoorRotate : public eng::MonoBehaviour {
  ENG_REFLECT(DoorRotate, eng::MonoBehaviour, FIELDS(doorPivot, targetAngle, speed, rl, rotateAxis));

 public:
  void Start() override;
  float CurrentAngle() const { return currentAngle; }

 protected:
  void TakePivot();
  eng::Routine IERotate();

  eng::Ref<eng::Transform> doorPivot;
  float targetAngle = 90.0f;
  float speed = 1.0f;  // degrees per frame
  float rl = 1.0f;
  eng::Vector3 rotateAxis = eng::Vector3::up();

 private:
  float currentAngle = 0.0f;
  eng::Vector3 doorPivotPos;
};

#pragma once
// First-generation arm pulled by a spring joint towards a body the pointer drags. On release
// the spring is handed to a stand-in body while the dragged one is put back on the wrist, so
// the arm is not yanked across the level; the dragged body's speed is capped every step.
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ArmSpringJoint : public eng::MonoBehaviour {
  ENG_REFLECT(ArmSpringJoint, eng::MonoBehaviour,
              FIELDS(targetRig, targetTrans, modelWrist, springT, force, maxspeed, temp, targetSpring, target));

 public:
  eng::Ref<eng::Transform> targetRig, targetTrans, modelWrist;
  eng::Ref<eng::SpringJoint> springT;
  float force = 0.1f;
  float maxspeed = 0.0f;
  eng::Ref<eng::Rigidbody> temp, targetSpring, target;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Release();
  bool Wired();
  bool warned_ = false;
};

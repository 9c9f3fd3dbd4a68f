#pragma once
// A crumb that a nozzle sucks in. When a collider tagged "Finish" (the nozzle) enters one of its
// triggers, the body goes kinematic and moves `power` metres per frame to the nozzle; there it
// switches itself off and counts one success. If the nozzle leaves first, the crumb drops back
// under physics and can be caught again.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {
class Collider;
class Rigidbody;
}  // namespace eng

class VacuumOnTrigger : public eng::MonoBehaviour {
  ENG_REFLECT(VacuumOnTrigger, eng::MonoBehaviour, FIELDS(power));

 public:
  static constexpr const char* kNozzleTag = "Finish";

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  bool IsSucking() const { return checkCoroutine; }

  float power = 0.05f;

 private:
  eng::Routine IESuck(eng::Ref<eng::Transform> nozzle);
  void SetKinematic(bool kinematic);

  eng::Ref<eng::Rigidbody> rb;
  eng::Ref<eng::Collider> colli;
  bool checkCoroutine = false;
  eng::Coroutine suction;
};

/*
 * Start puts all three targets on modelA, and Update then moves just target1 and target2, so
 * target is only placed once here. Release does nothing: the next press goes on from where the
 * last drag ended.
 */
#include "game/control/firstgen/Arm_Ctr_Bottom.h"

#include "engine/input/Input.h"
#include "game/control/firstgen/Arm_Ctr_BottomOld.h"
#include "game/control/ControlUtil.h"

bool Arm_Ctr_Bottom::Wired() {
  return control_util::Wired(this, "Arm_Ctr_Bottom", warned_,
                             {{"modelA", modelA != nullptr}, {"target", target != nullptr},
                              {"target1", target1 != nullptr}, {"target2", target2 != nullptr}});
}

void Arm_Ctr_Bottom::Start() {
  if (!Wired()) return;
  const eng::Vector3 start = modelA->position();
  target->SetPosition(start);
  target1->SetPosition(start);
  target2->SetPosition(start);
  if (shoulderJoint) shoulderSpring = shoulderJoint->spring();
  if (elbowJoint) elbowSpring = elbowJoint->spring();
}

void Arm_Ctr_Bottom::Update() {
  if (!Wired() || !eng::Input::GetMouseButton(0)) return;
  const eng::Vector3 p = target1->position() + eng::Vector3(eng::Input::GetAxis("Mouse X") * force,
                                                            eng::Input::GetAxis("Mouse Y") * force, 0);
  // Both get the position computed from target1, so they can't drift apart, and a separate move of
  // target2 is lost on the next held frame.
  target1->SetPosition(p);
  target2->SetPosition(p);
}

ENG_REGISTER(Arm_Ctr_Bottom);
ENG_REGISTER(Arm_Ctr_BottomOld);

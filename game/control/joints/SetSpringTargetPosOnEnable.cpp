#include "game/control/joints/SetSpringTargetPosOnEnable.h"

namespace {
void Preset(eng::HingeJoint* joint, float target) {
  if (!joint) return;  // an arm without this hinge: nothing to preset
  eng::JointSpring spring = joint->spring();
  spring.targetPosition = target;
  joint->SetSpring(spring);
}
}  // namespace

void SetSpringTargetPosOnEnable::Start() {
  Preset(shoulder.Get(), shdlSpringTargetPos);
  Preset(elbow.Get(), elbowSpringTargetPos);
}

ENG_REGISTER(SetSpringTargetPosOnEnable);

/*
 * Runs once at start: the optional character-joint setup comes first, then the target rotation.
 * Turning the body before Start changes the rest pose it is measured from.
 */
#include "game/control/joints/ConfigurableJointTarget.h"

#include "engine/math/Quaternion.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "game/control/joints/TargetRotationConfigurejoint.h"

void ConfigurableJointTarget::Start() {
  eng::ConfigurableJoint* j = joint.Get();
  if (!j) return;  // nothing wired: the joint keeps the target its file gives
  if (setupAsCharacterJoint) TargetRotationConfigurejoint::SetupAsCharacterJoint(*j);
  // The joint's own object, which need not be the one this component sits on.
  const eng::Transform& body = *j->gameObject()->transform();
  const eng::Quaternion target = eng::Quaternion::Euler(targetEuler.x, targetEuler.y, targetEuler.z);
  // Target and rest pose have to be in the same space, so the body's rotation is read as world or
  // local to match the joint.
  if (j->configuredInWorldSpace())
    TargetRotationConfigurejoint::SetTargetRotation(*j, target, body.rotation());
  else
    TargetRotationConfigurejoint::SetTargetRotationLocal(*j, target, body.localRotation());
}

ENG_REGISTER(ConfigurableJointTarget);

#pragma once
// Turns a rotation a body should reach into a configurable joint's drive target, which is
// expressed in the joint's own frame (axis, secondary axis) relative to the rest pose.
// startRotation is the body's rotation when the joint was made; targetRotation the one the
// drive should reach. Local-space joints take local rotations, world-space joints world ones;
// the wrong pairing is logged and carried out anyway.
#include "engine/math/Quaternion.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/runtime/Transform.h"

class TargetRotationConfigurejoint {
 public:
  static void SetTargetRotationLocal(eng::ConfigurableJoint& joint, const eng::Quaternion& targetLocalRotation,
                                     const eng::Quaternion& startLocalRotation);
  static void SetTargetRotation(eng::ConfigurableJoint& joint, const eng::Quaternion& targetWorldRotation,
                                const eng::Quaternion& startWorldRotation);
  // Locked linear axes, limited angular ones, unbreakable, a slerp drive at full force.
  static void SetupAsCharacterJoint(eng::ConfigurableJoint& joint);

 private:
  static void SetTargetRotationInternal(eng::ConfigurableJoint& joint, const eng::Quaternion& targetRotation,
                                        const eng::Quaternion& startRotation, eng::Space space);
};

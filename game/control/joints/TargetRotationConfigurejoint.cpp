/*
 * Converts a desired body rotation into the value a configurable joint's drive takes, and
 * configures a joint to behave like a character joint. Both public setters log a mismatch between
 * their space and the joint's, then hand over to one shared routine that differs only in the order
 * of its quaternion product. Nothing is remembered between calls, so the caller must keep the
 * start rotation and pass the same one each time.
 */
#include "game/control/joints/TargetRotationConfigurejoint.h"

#include <limits>
#include <string>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

using eng::Quaternion;
using eng::Vector3;

namespace {
// Adds the name of the joint's game object, so that a wrong pairing can be traced to its object.
void LogWithJoint(const char* message, const eng::ConfigurableJoint& joint) {
  eng::Debug::LogError(std::string(message) + " (joint on '" + joint.gameObject()->name() + "')");
}
}  // namespace

void TargetRotationConfigurejoint::SetTargetRotationLocal(eng::ConfigurableJoint& joint,
                                                          const Quaternion& targetLocalRotation,
                                                          const Quaternion& startLocalRotation) {
  if (joint.configuredInWorldSpace())
    LogWithJoint("SetTargetRotationLocal should not be used with joints that are configured in world space. For world "
                 "space joints, use SetTargetRotation.",
                 joint);
  SetTargetRotationInternal(joint, targetLocalRotation, startLocalRotation, eng::Space::Self);
}

void TargetRotationConfigurejoint::SetTargetRotation(eng::ConfigurableJoint& joint,
                                                     const Quaternion& targetWorldRotation,
                                                     const Quaternion& startWorldRotation) {
  if (!joint.configuredInWorldSpace())
    LogWithJoint("SetTargetRotation must be used with joints that are configured in world space. For local space "
                 "joints, use SetTargetRotationLocal.",
                 joint);
  SetTargetRotationInternal(joint, targetWorldRotation, startWorldRotation, eng::Space::World);
}

void TargetRotationConfigurejoint::SetTargetRotationInternal(eng::ConfigurableJoint& joint,
                                                             const Quaternion& targetRotation,
                                                             const Quaternion& startRotation, eng::Space space) {
  // The joint's frame: x along axis, z along axis x secondaryAxis, y completing it.
  const Vector3 right = joint.axis();
  // The two axes need not be perpendicular, but they must not be parallel: the cross product would
  // be zero and give no direction.
  const Vector3 forward = Vector3::Cross(joint.axis(), joint.secondaryAxis()).normalized();
  // Recomputing up from forward and right makes it perpendicular to both, even when secondaryAxis
  // is slanted.
  const Vector3 up = Vector3::Cross(forward, right).normalized();
  const Quaternion jointToWorld = Quaternion::LookRotation(forward, up);
  Quaternion result = Quaternion::Inverse(jointToWorld);
  // The product order differs between the spaces; both are what the drive expects.
  if (space == eng::Space::World)
    result = result * (startRotation * Quaternion::Inverse(targetRotation));
  else
    result = result * (Quaternion::Inverse(targetRotation) * startRotation);
  // Inverse on the left and frame on the right re-express the rotation in the joint's axes. With
  // axis (1,0,0) and secondaryAxis (0,1,0) the frame is the identity, so an identity start and a
  // target of 30 degrees about x give -30 degrees about x. A target equal to the start gives the
  // identity.
  result = result * jointToWorld;
  joint.SetTargetRotation(result);
}

void TargetRotationConfigurejoint::SetupAsCharacterJoint(eng::ConfigurableJoint& joint) {
  using M = eng::ConfigurableJointMotion;
  joint.SetXMotion(M::Locked);
  joint.SetYMotion(M::Locked);
  joint.SetZMotion(M::Locked);
  joint.SetAngularXMotion(M::Limited);
  joint.SetAngularYMotion(M::Limited);
  joint.SetAngularZMotion(M::Limited);
  joint.SetBreakForce(std::numeric_limits<float>::infinity());
  joint.SetBreakTorque(std::numeric_limits<float>::infinity());
  // The slerp drive set below acts only in this mode; the other mode drives X and YZ separately.
  joint.SetRotationDriveMode(eng::RotationDriveMode::Slerp);
  // Our drives are always position drives, so only the force limit changes.
  eng::JointDrive slerp = joint.slerpDrive();
  slerp.maximumForce = std::numeric_limits<float>::infinity();
  joint.SetSlerpDrive(slerp);
}

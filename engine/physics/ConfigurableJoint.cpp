/*
 * Turns the joint's settings into Bullet limits and per-step drives. Setters refuse unusable
 * numbers with a logged error and keep the old value; otherwise they store the new one and call
 * Recapture if LocalFrame depends on it, Reconfigure if not. Configure writes the limits and the
 * Euler form of the target rotation, and BeforeStep compares that and the target position with the
 * constraint's current pose to drive the axes that are not locked.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/physics/BulletConvert.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace eng {

// The table order matches Bullet's constraint indices: 0 to 2 are linear x, y, z and 3 to 5
// angular x, y, z, so index 4 gives angularYMotion_. The index is not checked and must lie in 0 to
// 5.
ConfigurableJointMotion& ConfigurableJoint::Motion(int axis) {
  ConfigurableJointMotion* all[6] = {&xMotion_, &yMotion_, &zMotion_, &angularXMotion_, &angularYMotion_, &angularZMotion_};
  return *all[axis];
}

JointDrive& ConfigurableJoint::LinearDrive(int axis) { return axis == 0 ? xDrive_ : axis == 1 ? yDrive_ : zDrive_; }

// Applies the setters' tests to the stored fields, but replaces a bad value with its default,
// since there is no earlier good value to keep.
void ConfigurableJoint::CheckFields() {
  Joint::CheckFields();
  if (!secondaryAxis_.IsFinite() || secondaryAxis_.sqrMagnitude() < 1e-12f) secondaryAxis_ = Vector3::up();
  if (!targetPosition_.IsFinite()) targetPosition_ = Vector3::zero();
  // The dot product of a quaternion with itself is its squared length; a near-zero one has to go
  // before the normalizing below, which could not give it a direction.
  if (!targetRotation_.IsFinite() || Quaternion::Dot(targetRotation_, targetRotation_) < 1e-12f)
    targetRotation_ = Quaternion::identity();
  targetRotation_ = targetRotation_.normalized();
  for (JointDrive* d : {&xDrive_, &yDrive_, &zDrive_, &angularXDrive_, &angularYZDrive_, &slerpDrive_})
    if (!CheckDrive(*d, "drive")) *d = JointDrive{};
  for (SoftJointLimit* l : {&linearLimit_, &lowAngularXLimit_, &highAngularXLimit_, &angularYLimit_, &angularZLimit_})
    if (!CheckLimit(*l, "limit")) *l = SoftJointLimit{};
}

// ============================================================ settings

bool ConfigurableJoint::CheckDrive(const JointDrive& d, const char* what) const {
  // An infinite maximumForce passes, so a drive may be unlimited, while spring and damper must be
  // finite.
  if (std::isfinite(d.positionSpring) && std::isfinite(d.positionDamper) && d.positionSpring >= 0.0f &&
      d.positionDamper >= 0.0f && !std::isnan(d.maximumForce) && d.maximumForce >= 0.0f)
    return true;
  Debug::LogError(std::string("PHYSICS: ") + what + " of '" + gameObject()->name() +
                  "' refused: spring, damper and maximum force must not be negative (nor NaN)");
  return false;
}

bool ConfigurableJoint::CheckLimit(const SoftJointLimit& l, const char* what) const {
  // A negative limit is accepted because Configure takes the magnitude, or for angular x the
  // ordered pair.
  if (std::isfinite(l.limit)) return true;
  Debug::LogError(std::string("PHYSICS: ") + what + " of '" + gameObject()->name() + "' refused: it must be finite");
  return false;
}

void ConfigurableJoint::SetSecondaryAxis(const Vector3& axis) {
  if (!axis.IsFinite() || axis.sqrMagnitude() < 1e-12f) {
    Debug::LogError("PHYSICS: secondary axis of '" + gameObject()->name() + "' refused: it must be finite and non-zero");
    return;
  }
  secondaryAxis_ = axis;
  // The axis feeds LocalFrame rather than Configure, so this needs Recapture, not Reconfigure.
  Recapture();
}

void ConfigurableJoint::SetConfiguredInWorldSpace(bool world) {
  configuredInWorldSpace_ = world;
  Recapture();
}

void ConfigurableJoint::SetMotion(int axis, ConfigurableJointMotion motion) {
  Motion(axis) = motion;
  Reconfigure();
}

void ConfigurableJoint::SetLinearLimit(const SoftJointLimit& limit) {
  if (!CheckLimit(limit, "linear limit")) return;
  linearLimit_ = limit;
  Reconfigure();
}
void ConfigurableJoint::SetLowAngularXLimit(const SoftJointLimit& limit) {
  if (!CheckLimit(limit, "low angular x limit")) return;
  lowAngularXLimit_ = limit;
  Reconfigure();
}
void ConfigurableJoint::SetHighAngularXLimit(const SoftJointLimit& limit) {
  if (!CheckLimit(limit, "high angular x limit")) return;
  highAngularXLimit_ = limit;
  Reconfigure();
}
void ConfigurableJoint::SetAngularYLimit(const SoftJointLimit& limit) {
  if (!CheckLimit(limit, "angular y limit")) return;
  angularYLimit_ = limit;
  Reconfigure();
}
void ConfigurableJoint::SetAngularZLimit(const SoftJointLimit& limit) {
  if (!CheckLimit(limit, "angular z limit")) return;
  angularZLimit_ = limit;
  Reconfigure();
}

void ConfigurableJoint::SetTargetPosition(const Vector3& position) {
  if (!position.IsFinite()) {
    Debug::LogError("PHYSICS: target position of '" + gameObject()->name() + "' refused: it is not finite");
    return;
  }
  targetPosition_ = position;
  Reconfigure();
}

void ConfigurableJoint::SetTargetRotation(const Quaternion& rotation) {
  if (!rotation.IsFinite() || Quaternion::Dot(rotation, rotation) < 1e-12f) {
    Debug::LogError("PHYSICS: target rotation of '" + gameObject()->name() + "' refused: it is not a finite rotation");
    return;
  }
  // Stored at unit length, so callers may pass a scaled quaternion.
  targetRotation_ = rotation.normalized();
  Reconfigure();
}

void ConfigurableJoint::SetRotationDriveMode(RotationDriveMode mode) {
  rotationDriveMode_ = mode;
  Reconfigure();
}

void ConfigurableJoint::SetLinearDrive(int axis, const JointDrive& drive) {
  if (!CheckDrive(drive, "linear drive")) return;
  LinearDrive(axis) = drive;
  Reconfigure();
}
void ConfigurableJoint::SetAngularXDrive(const JointDrive& d) {
  if (!CheckDrive(d, "angular x drive")) return;
  angularXDrive_ = d;
  Reconfigure();
}
void ConfigurableJoint::SetAngularYZDrive(const JointDrive& d) {
  if (!CheckDrive(d, "angular yz drive")) return;
  angularYZDrive_ = d;
  Reconfigure();
}
void ConfigurableJoint::SetSlerpDrive(const JointDrive& d) {
  if (!CheckDrive(d, "slerp drive")) return;
  slerpDrive_ = d;
  Reconfigure();
}

// Slerp mode only changes which settings are used: BeforeStep still drives the three Euler angles
// one by one, all with slerpDrive_. Here axis counts 0 to 2 within the angular axes, not 3 to 5.
const JointDrive& ConfigurableJoint::AngularDrive(int axis) const {
  if (rotationDriveMode_ == RotationDriveMode::Slerp) return slerpDrive_;
  return axis == 0 ? angularXDrive_ : angularYZDrive_;
}

// ============================================================ the constraint

Quaternion ConfigurableJoint::LocalFrame() const {
  Quaternion frame = FrameFromAxes(axis(), secondaryAxis_);
  // The axes were given in world space, so the body's rotation is taken back out. With the body
  // turned 90 degrees about y and a world frame of identity, the local frame is -90 degrees about
  // y. The result therefore depends on the body's pose at the time of the call.
  return configuredInWorldSpace_ ? (Quaternion::Inverse(transform()->rotation()) * frame).normalized() : frame;
}

Quaternion ConfigurableJoint::currentRotation() const {
  btGeneric6DofSpring2Constraint* c = constraint();
  if (!c) return Quaternion::identity();
  // The constraint caches its two frames; without this they could date from before the bodies last
  // moved.
  c->calculateTransforms();
  btQuaternion a = c->getCalculatedTransformA().getRotation(), b = c->getCalculatedTransformB().getRotation();
  return bt::FromBt(a.inverse() * b);
}

// Rewrites the limits of all six axes from the settings, so it can be run again after any change.
void ConfigurableJoint::Configure(btGeneric6DofSpring2Constraint& c) {
  auto limitAxis = [&](int index, ConfigurableJointMotion m, float lo, float hi) {
    // Bullet reads a lower limit above the upper one as a free axis, and equal limits as a locked
    // one. A Limited axis with an empty range, such as a linear limit of 0, is therefore pinned at
    // 0 like a Locked one.
    if (m == ConfigurableJointMotion::Free)
      c.setLimit(index, 1, -1);
    else if (m == ConfigurableJointMotion::Locked || hi <= lo)
      c.setLimit(index, 0, 0);
    else
      c.setLimit(index, lo, hi);
  };
  const float l = std::fabs(linearLimit_.limit);
  for (int i = 0; i < 3; ++i) limitAxis(i, Motion(i), -l, l);
  // The pair is ordered first, so low and high may be entered either way round.
  const float lowX = std::clamp(std::min(lowAngularXLimit_.limit, highAngularXLimit_.limit), -180.0f, 180.0f);
  const float highX = std::clamp(std::max(lowAngularXLimit_.limit, highAngularXLimit_.limit), -180.0f, 180.0f);
  // Negating also swaps the ends: -20 to 45 degrees becomes -45 to 20, about -0.785 to 0.349
  // radians.
  limitAxis(3, Motion(3), -highX * Mathf::Deg2Rad, -lowX * Mathf::Deg2Rad);  // Bullet's x angle runs the other way
  // The middle Euler angle cannot pass ±90 degrees in this decomposition.
  const float y = std::min(std::fabs(angularYLimit_.limit), 89.0f) * Mathf::Deg2Rad;
  const float z = std::min(std::fabs(angularZLimit_.limit), 180.0f) * Mathf::Deg2Rad;
  limitAxis(4, Motion(4), -y, y);
  limitAxis(5, Motion(5), -z, z);
  // Bullet's own springs stay off, because BeforeStep works out the drives and both together would
  // pull twice.
  for (int i = 0; i < 6; ++i) c.enableSpring(i, false);

  btVector3 euler;
  // The inverse is used because the own body has to turn by the inverse of targetRotation_. The
  // angles come from the same XYZ decomposition the constraint measures with, so BeforeStep can
  // subtract them axis by axis.
  btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(bt::ToBt(Quaternion::Inverse(targetRotation_))), euler);
  for (int i = 0; i < 3; ++i) targetEuler_[i] = euler[i];
}

// Needs an existing constraint. The transforms are refreshed first, since the pivot positions and
// angles read below come from that calculation.
void ConfigurableJoint::BeforeStep(float dt) {
  btGeneric6DofSpring2Constraint* c = constraint();
  c->calculateTransforms();
  for (int i = 0; i < 3; ++i) {
    const JointDrive& d = LinearDrive(i);
    // Configure leaves motors alone, so one still running from before the axis was locked is
    // switched off here, or it would push against the lock.
    if (Motion(i) == ConfigurableJointMotion::Locked) {
      c->enableMotor(i, false);
      continue;
    }
    // The error is current minus target: a pivot at 0.3 with a target of 0.5 gives -0.2.
    Drive(*c, i, c->getRelativePivotPosition(i) - targetPosition_[i], d.positionSpring, d.positionDamper, d.maximumForce, dt);
  }
  for (int i = 0; i < 3; ++i) {
    const JointDrive& d = AngularDrive(i);
    if (Motion(3 + i) == ConfigurableJointMotion::Locked) {
      c->enableMotor(3 + i, false);
      continue;
    }
    // Angles close together can differ by almost a full turn: 170 and -170 degrees are 340 apart
    // by subtraction but only 20 the short way. Without the wrap the drive would take the long way
    // round.
    Drive(*c, 3 + i, WrapRadians(c->getAngle(i) - targetEuler_[i]), d.positionSpring, d.positionDamper, d.maximumForce, dt);
  }
}

}  // namespace eng

ENG_REGISTER(eng::ConfigurableJoint);
// The joint's reflected fields hold values of these two types, so they are registered beside it.
ENG_REGISTER(eng::JointDrive);
ENG_REGISTER(eng::SoftJointLimit);

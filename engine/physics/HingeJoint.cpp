/*
 * Locks five of the six constraint axes and leaves axis 3, the turn about the hinge axis, to
 * limits, a motor or a spring. Setters store a value and call Reconfigure, which reruns Configure
 * on a built constraint; an unbuilt one picks the value up in TryBuild. Limits and motor are set
 * in Configure, while the spring is worked out again in BeforeStep. The motor wins when both are
 * on.
 */
#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/BulletConvert.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace eng {

void HingeJoint::SetUseSpring(bool use) {
  useSpring_ = use;
  Reconfigure();
}

void HingeJoint::SetSpring(const JointSpring& spring) {
  if (!std::isfinite(spring.spring) || !std::isfinite(spring.damper) || !std::isfinite(spring.targetPosition) ||
      spring.spring < 0.0f || spring.damper < 0.0f) {
    Debug::LogError("PHYSICS: hinge spring of '" + gameObject()->name() +
                    "' refused: spring and damper must be finite and not negative, the target finite");
    return;
  }
  spring_ = spring;
  Reconfigure();
}

void HingeJoint::SetUseMotor(bool use) {
  useMotor_ = use;
  Reconfigure();
}

void HingeJoint::SetMotor(const JointMotor& motor) {
  if (!std::isfinite(motor.targetVelocity) || !std::isfinite(motor.force) || motor.force < 0.0f) {
    Debug::LogError("PHYSICS: hinge motor of '" + gameObject()->name() + "' refused: values must be finite, force not negative");
    return;
  }
  motor_ = motor;
  Reconfigure();
}

void HingeJoint::SetUseLimits(bool use) {
  useLimits_ = use;
  Reconfigure();
}

void HingeJoint::SetLimits(const JointLimits& limits) {
  if (!std::isfinite(limits.min) || !std::isfinite(limits.max)) {
    Debug::LogError("PHYSICS: hinge limits of '" + gameObject()->name() + "' refused: they must be finite");
    return;
  }
  limits_ = limits;
  Reconfigure();
}

void HingeJoint::CheckFields() {
  Joint::CheckFields();
  const JointSpring s = spring_;
  const JointMotor m = motor_;
  const JointLimits l = limits_;
  // Defaults go in first because a refusing setter returns before it stores, so a bad value ends
  // up as the default instead of surviving.
  spring_ = {};
  motor_ = {};
  limits_ = {};
  SetSpring(s);  // the setters log and refuse what is unusable
  SetMotor(m);
  SetLimits(l);
}

float HingeJoint::angle() const {
  btGeneric6DofSpring2Constraint* c = constraint();
  if (!c) return 0.0f;
  c->calculateTransforms();
  return -c->getAngle(0) * Mathf::Rad2Deg;  // Bullet's Euler angle runs the other way
}

float HingeJoint::velocity() const {
  btGeneric6DofSpring2Constraint* c = constraint();
  if (!c) return 0.0f;
  c->calculateTransforms();
  const btVector3 axis = c->getAxis(0);
  // Own side (B) minus connected side (A), so a positive rate goes with a growing angle().
  const btVector3 rel = c->getRigidBodyB().getAngularVelocity() - c->getRigidBodyA().getAngularVelocity();
  return rel.dot(axis) * Mathf::Rad2Deg;
}

void HingeJoint::Configure(btGeneric6DofSpring2Constraint& c) {
  c.setLinearLowerLimit(btVector3(0, 0, 0));
  c.setLinearUpperLimit(btVector3(0, 0, 0));
  c.setLimit(4, 0, 0);
  c.setLimit(5, 0, 0);
  if (useLimits_) {
    float lo = std::clamp(std::min(limits_.min, limits_.max), -180.0f, 180.0f) * Mathf::Deg2Rad;
    float hi = std::clamp(std::max(limits_.min, limits_.max), -180.0f, 180.0f) * Mathf::Deg2Rad;
    // Negating the angle swaps the ends: limits of -30 and 90 degrees become -90 and 30 on
    // Bullet's axis.
    c.setLimit(3, -hi, -lo);
    c.setBounce(3, std::clamp(limits_.bounciness, 0.0f, 1.0f));
  } else {
    c.setLimit(3, 1, -1);  // lower above upper: free
  }
  c.enableSpring(3, false);
  if (useMotor_) {
    c.enableMotor(3, true);
    c.setServo(3, false);
    // Negated like the limits: 90 degrees per second goes in as about -1.57 radians per second.
    c.setTargetVelocity(3, -kMotorSign * motor_.targetVelocity * Mathf::Deg2Rad);
    c.setMaxMotorForce(3, motor_.force);
  } else if (!useSpring_) {
    // With the spring on, the motor is left alone here, since Drive switches it before each step.
    c.enableMotor(3, false);
  }
}

void HingeJoint::BeforeStep(float dt) {
  if (useMotor_) {
    // Bullet's motor does not wake what it drives: a slow motor would stop once its bodies doze.
    btGeneric6DofSpring2Constraint* c = constraint();
    // A zero target or zero force leaves the bodies free to sleep.
    if (motor_.targetVelocity != 0.0f && motor_.force > 0.0f) {
      for (btRigidBody* body : {&c->getRigidBodyA(), &c->getRigidBodyB()})
        if (body->getInvMass() > 0.0f) body->activate(true);
    }
    return;
  }
  if (!useSpring_) return;
  btGeneric6DofSpring2Constraint* c = constraint();
  c->calculateTransforms();
  // The sum is zero when angle() equals the target. Wrapping takes the short way round: at angle()
  // -170 with target 170 the sum is 340 degrees, wrapped to -20.
  const float error = WrapRadians(c->getAngle(0) + spring_.targetPosition * Mathf::Deg2Rad);
  Drive(*c, 3, error, spring_.spring, spring_.damper, 1e30f, dt);
}

}  // namespace eng

ENG_REGISTER(eng::HingeJoint);
ENG_REGISTER(eng::JointLimits);
ENG_REGISTER(eng::JointMotor);
ENG_REGISTER(eng::JointSpring);

/*
 * Applies the spring and damper as impulses in BeforeStep, while the Bullet constraint itself
 * stays free on every axis. BeforeStep takes the anchors from that constraint, measures how far
 * their distance lies outside the band and gives the two bodies opposite impulses. The setters and
 * CheckFields hold the five values finite and non-negative.
 */
#include "engine/physics/SpringJoint.h"

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace eng {

bool SpringJoint::CheckValue(float value, const char* field) const {
  if (std::isfinite(value) && value >= 0.0f) return true;
  Debug::LogError(std::string("PHYSICS: spring joint ") + field + " of '" + gameObject()->name() +
                  "' refused: it must be finite and not negative");
  return false;
}

void SpringJoint::SetSpring(float spring) {
  if (CheckValue(spring, "spring")) spring_ = spring;
}
void SpringJoint::SetDamper(float damper) {
  if (CheckValue(damper, "damper")) damper_ = damper;
}
void SpringJoint::SetMinDistance(float distance) {
  if (CheckValue(distance, "min distance")) minDistance_ = distance;
}
void SpringJoint::SetMaxDistance(float distance) {
  if (CheckValue(distance, "max distance")) maxDistance_ = distance;
}
void SpringJoint::SetTolerance(float tolerance) {
  if (CheckValue(tolerance, "tolerance")) tolerance_ = tolerance;
}

// A setter keeps the old value when it refuses a new one; here a bad field becomes 0 instead.
void SpringJoint::CheckFields() {
  Joint::CheckFields();
  for (float* v : {&spring_, &damper_, &minDistance_, &maxDistance_, &tolerance_})
    if (!CheckValue(*v, "value")) *v = 0.0f;
}

// Bullet reads a lower limit above the upper one as no limit, hence 1 and -1.
void SpringJoint::Configure(btGeneric6DofSpring2Constraint& c) {
  // Every axis free: the constraint only carries the pair (and its no-collision rule).
  for (int i = 0; i < 6; ++i) c.setLimit(i, 1, -1);
}

void SpringJoint::BeforeStep(float dt) {
  btGeneric6DofSpring2Constraint* c = constraint();
  c->calculateTransforms();
  btRigidBody& a = c->getRigidBodyA();  // connected side
  btRigidBody& b = c->getRigidBodyB();  // own body
  const btVector3 pa = c->getCalculatedTransformA().getOrigin();
  const btVector3 pb = c->getCalculatedTransformB().getOrigin();
  const btVector3 d = pa - pb;
  const float length = d.length();
  // Coinciding anchors give no direction to push along, and the division below needs a usable
  // length.
  if (length < 1e-6f) return;
  const float lo = std::min(minDistance_, maxDistance_), hi = std::max(minDistance_, maxDistance_);
  // Positive pulls together, negative pushes apart, and zero switches the damper off too. With a
  // band of 1 to 2 and tolerance 0.025, length 2.5 gives 0.5, 2.01 gives 0 and 0.5 gives -0.5.
  float stretch = 0.0f;
  if (length > hi + tolerance_) stretch = length - hi;
  else if (length < lo - tolerance_) stretch = length - lo;
  const btVector3 n = d / length;
  const btVector3 ra = pa - a.getCenterOfMassPosition(), rb = pb - b.getCenterOfMassPosition();
  const float closing = (b.getVelocityInLocalPoint(rb) - a.getVelocityInLocalPoint(ra)).dot(n);
  // Explicit spring: keep k·dt²/m and c·dt/m below what one step can integrate.
  const float inverseMass = a.getInvMass() + b.getInvMass();
  if (inverseMass <= 0.0f) return;
  // The pair's reduced mass. At 1 kg and a 0.02 s step, k is capped at 625 and damping at 25.
  const float mass = 1.0f / inverseMass;
  const float k = std::min(spring_, 0.25f * mass / (dt * dt));
  const float damping = std::min(damper_, 0.5f * mass / dt);
  const float force = stretch != 0.0f ? k * stretch - damping * closing : 0.0f;
  if (force == 0.0f) return;
  const btVector3 impulse = n * (force * dt);
  b.applyImpulse(impulse, rb);
  a.applyImpulse(-impulse, ra);
  // applyImpulse does not wake a sleeping body.
  b.activate(true);
  if (a.getInvMass() > 0.0f) a.activate(true);
}

}  // namespace eng

ENG_REGISTER(eng::SpringJoint);

/*
 * Captures the relative pose of two bodies as a joint frame on each side, then builds a Bullet
 * constraint from those frames. Three flags steer this: captured_ says the frames are valid,
 * dirty_ asks for a build, and broken_ forbids one. Changes that move the frames go through
 * Recapture, which drops the constraint and tries a new build; other changes go through
 * Reconfigure, which keeps it. Drive is the spring that subclasses run before a step, either
 * through Bullet's motor row or as direct impulses.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace eng {

Joint::Joint() = default;

Joint::~Joint() {
  if (world_) world_->UnregisterJoint(this);
}

void Joint::Awake() { CheckFields(); }

void Joint::CheckFields() {
  auto vec = [this](Vector3& v, const Vector3& fallback, const char* what) {
    if (v.IsFinite()) return;
    Debug::LogError(std::string("PHYSICS: ") + what + " of the joint on '" + gameObject()->name() + "' is not finite; reset");
    v = fallback;
  };
  vec(anchor_, Vector3::zero(), "anchor");
  vec(connectedAnchor_, Vector3::zero(), "connected anchor");
  vec(axis_, Vector3::right(), "axis");
  // Catches axes shorter than about 1e-6, which have no usable direction.
  if (axis_.sqrMagnitude() < 1e-12f) axis_ = Vector3::right();
  // Infinity passes this test and, like the largest float, means the joint does not break.
  if (std::isnan(breakForce_) || breakForce_ < 0.0f) breakForce_ = std::numeric_limits<float>::max();
  if (std::isnan(breakTorque_) || breakTorque_ < 0.0f) breakTorque_ = std::numeric_limits<float>::max();
  if (connectedBody_.Get() && connectedBody_.Get() == ownBody()) {
    Debug::LogError("PHYSICS: joint on '" + gameObject()->name() + "' cannot connect to its own Rigidbody; tied to the world");
    connectedBody_.Reset();
  }
}

void Joint::OnEnable() { PhysicsWorld::Get().RegisterJoint(this); }

void Joint::OnDisable() {
  if (world_) world_->UnregisterJoint(this);
}

Rigidbody* Joint::ownBody() const { return GetComponent<Rigidbody>(); }
Rigidbody* Joint::connectedBody() const { return connectedBody_.Get(); }

// ============================================================ settings

void Joint::SetConnectedBody(Rigidbody* body) {
  if (body && body == ownBody()) {
    Debug::LogError("PHYSICS: joint on '" + gameObject()->name() +
                    "' cannot connect to its own Rigidbody; the connection is unchanged");
    return;
  }
  connectedBody_ = body;
  Recapture();  // the weld or hinge takes the poses the bodies have now
}

void Joint::SetAnchor(const Vector3& anchor) {
  if (!anchor.IsFinite()) {
    Debug::LogError("PHYSICS: joint anchor of '" + gameObject()->name() + "' refused: it is not finite");
    return;
  }
  anchor_ = anchor;
  Recapture();
}

void Joint::SetAxis(const Vector3& axis) {
  if (!axis.IsFinite() || axis.sqrMagnitude() < 1e-12f) {
    Debug::LogError("PHYSICS: joint axis of '" + gameObject()->name() + "' refused: it must be a finite, non-zero vector");
    return;
  }
  axis_ = axis;
  Recapture();
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
  if (!anchor.IsFinite()) {
    Debug::LogError("PHYSICS: connected anchor of '" + gameObject()->name() + "' refused: it is not finite");
    return;
  }
  connectedAnchor_ = anchor;
  // In automatic mode the next Capture overwrites this value, so there is nothing to rebuild.
  if (!autoConfigureConnectedAnchor_) Recapture();
}

void Joint::SetBreakForce(float force) {
  if (std::isnan(force) || force < 0.0f) {
    Debug::LogError("PHYSICS: break force of '" + gameObject()->name() + "' must not be negative; kept");
    return;
  }
  breakForce_ = force;
}

void Joint::SetBreakTorque(float torque) {
  if (std::isnan(torque) || torque < 0.0f) {
    Debug::LogError("PHYSICS: break torque of '" + gameObject()->name() + "' must not be negative; kept");
    return;
  }
  breakTorque_ = torque;
}

void Joint::SetEnableCollision(bool enable) {
  if (enableCollision_ == enable) return;
  enableCollision_ = enable;
  if (constraint_) {
    // Bullet takes the collision flag only when a constraint is added, so it has to be removed and
    // added again. captured_ stays set, which keeps the old rest pose.
    Teardown();
    dirty_ = true;
    TryBuild();
  }
}

Vector3 Joint::currentForce() const {
  return feedback_ && constraint_ ? bt::FromBt(feedback_->m_appliedForceBodyB) : Vector3::zero();
}

Vector3 Joint::currentTorque() const {
  return feedback_ && constraint_ ? bt::FromBt(feedback_->m_appliedTorqueBodyB) : Vector3::zero();
}

// ============================================================ frames

Quaternion Joint::FrameFromAxes(const Vector3& axis, const Vector3& secondary) {
  Vector3 x = axis.normalized();
  if (x == Vector3::zero()) x = Vector3::right();
  // An axis along x with an up hint gives z forward and y up, the identity frame. A hint parallel
  // to the axis gives a zero cross product, so the next line picks a direction that cannot be
  // parallel: for an up axis, forward.
  Vector3 z = Vector3::Cross(x, secondary).normalized();
  if (z == Vector3::zero()) z = Vector3::Cross(x, std::fabs(x.y) < 0.9f ? Vector3::up() : Vector3::forward()).normalized();
  Vector3 y = Vector3::Cross(z, x);
  return Quaternion::FromBasis(x, y, z);
}

Quaternion Joint::LocalFrame() const { return FrameFromAxes(axis_, secondaryAxisHint_); }

void Joint::Capture(Rigidbody* own, Rigidbody* connected) {
  Transform* ot = own->transform();
  const Vector3 p = ot->position();
  const Quaternion q = ot->rotation();
  const Vector3 anchorWorld = ot->TransformPoint(anchor_);
  const Quaternion frame = LocalFrame();
  // Undoes only rotation and position, so the offset stays in world units along the body's axes,
  // as Bullet bodies carry no scale.
  ownFramePosition_ = Quaternion::Inverse(q) * (anchorWorld - p);
  ownFrameRotation_ = frame;
  const Quaternion frameWorld = q * frame;
  if (connected) {
    Transform* ct = connected->transform();
    const Quaternion cinv = Quaternion::Inverse(ct->rotation());
    // With a manual anchor the two sides may start apart, and the solver then pulls them together.
    const Vector3 target = autoConfigureConnectedAnchor_ ? anchorWorld : ct->TransformPoint(connectedAnchor_);
    connectedFramePosition_ = cinv * (target - ct->position());
    // Both sides describe the same world rotation at this moment, which is why every joint angle
    // starts at zero.
    connectedFrameRotation_ = (cinv * frameWorld).normalized();
    // Written back so that connectedAnchor() and WorldConnectedAnchor() agree with the captured
    // frame.
    if (autoConfigureConnectedAnchor_) connectedAnchor_ = ct->InverseTransformPoint(anchorWorld);
  } else {
    connectedFramePosition_ = autoConfigureConnectedAnchor_ ? anchorWorld : connectedAnchor_;
    connectedFrameRotation_ = frameWorld;
    if (autoConfigureConnectedAnchor_) connectedAnchor_ = anchorWorld;
  }
  captured_ = true;
  hadConnected_ = connected != nullptr;
}

Vector3 Joint::WorldAnchor() const {
  if (!constraint_) return transform()->TransformPoint(anchor_);
  constraint_->calculateTransforms();
  return bt::FromBt(constraint_->getCalculatedTransformB().getOrigin());
}

Vector3 Joint::WorldConnectedAnchor() const {
  if (!constraint_) {
    Rigidbody* c = connectedBody_.Get();
    return c ? c->transform()->TransformPoint(connectedAnchor_) : connectedAnchor_;
  }
  constraint_->calculateTransforms();
  return bt::FromBt(constraint_->getCalculatedTransformA().getOrigin());
}

Quaternion Joint::ConnectedFrameRotation() const {
  if (!constraint_) return transform()->rotation() * LocalFrame();
  constraint_->calculateTransforms();
  return bt::FromBt(constraint_->getCalculatedTransformA().getRotation());
}

// ============================================================ building

bool Joint::UsesBody(const Rigidbody* body) const {
  // Looks at the bodies the constraint was built on, not at connectedBody_, which may have changed
  // or gone null since.
  return builtOwn_ == body || builtConnected_ == body;
}

void Joint::Recapture() {
  captured_ = false;
  // Outside a world, clearing captured_ is enough: the next build captures afresh.
  if (!world_) return;
  Teardown();
  dirty_ = true;
  TryBuild();
}

// Can be called repeatedly: it returns early when nothing is to be done, and while a body is
// missing or out of the world it leaves dirty_ set so that a later call can finish the build.
void Joint::TryBuild() {
  if (!world_ || broken_ || !dirty_) return;
  Rigidbody* own = ownBody();
  if (!own) {
    if (!warnedNoBody_)
      Debug::LogError("PHYSICS: joint on '" + gameObject()->name() +
                      "' needs a Rigidbody on the same object; it does nothing until one is added");
    warnedNoBody_ = true;
    return;
  }
  if (!own->InWorld()) return;
  Rigidbody* connected = connectedBody_.Get();
  if (connected && !connected->InWorld()) return;  // waits for it to come back
  if (!connected && hadConnected_) captured_ = false;  // its body is gone: hold on to the world here
  if (!captured_) Capture(own, connected);

  // Bullet places a body's origin at its centre of mass, so the frames shift by it: a frame at
  // height 1 with the centre at 0.25 goes in at 0.75. The world side needs no shift.
  btTransform frameB(bt::ToBt(ownFrameRotation_), bt::ToBt(ownFramePosition_ - own->centerOfMass()));
  btTransform frameA(bt::ToBt(connectedFrameRotation_),
                     bt::ToBt(connected ? connectedFramePosition_ - connected->centerOfMass() : connectedFramePosition_));
  btRigidBody& a = connected ? *connected->body_ : btTypedConstraint::getFixedBody();
  // The connected side is A, so angles read as the own body's turn relative to it.
  constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(a, *own->body_, frameA, frameB, RO_XYZ);
  // The constraint holds only a raw pointer to this struct, so the joint must keep it alive as
  // long as the constraint.
  feedback_ = std::make_unique<btJointFeedback>();
  constraint_->setJointFeedback(feedback_.get());
  constraint_->enableFeedback(true);
  Configure(*constraint_);
  world_->dynamics().addConstraint(constraint_.get(), !enableCollision_);
  builtOwn_ = own;
  builtConnected_ = connected;
  dirty_ = false;
  own->body_->activate(true);
  if (connected) connected->body_->activate(true);
}

// The constraint must leave the dynamics world before it is freed, or the world would step a
// dangling pointer. dirty_ is not touched, so callers that want a rebuild set it themselves.
void Joint::Teardown() {
  if (constraint_) {
    if (world_) world_->dynamics().removeConstraint(constraint_.get());
    constraint_.reset();
    feedback_.reset();
  }
  builtOwn_ = nullptr;
  builtConnected_ = nullptr;
}

void Joint::Reconfigure() {
  if (!constraint_) return;
  Configure(*constraint_);
  // A sleeping body would not respond to the new settings until something else woke it.
  if (builtOwn_) builtOwn_->body_->activate(true);
  if (builtConnected_) builtConnected_->body_->activate(true);
}

// One finite threshold is enough; 1e30 and above counts as unbreakable.
bool Joint::breakable() const { return breakForce_ < 1e30f || breakTorque_ < 1e30f; }

bool Joint::ShouldBreak() const {
  if (!breakable() || !feedback_) return false;
  // Strictly greater: with a break force of 500, a load of exactly 500 holds.
  return feedback_->m_appliedForceBodyB.length() > breakForce_ ||
         feedback_->m_appliedTorqueBodyB.length() > breakTorque_;
}

// A spring-damper on one constraint axis. Stiff springs become a soft velocity row (the
// implicit form: stable at any stiffness, and loads reach it through the solver, so it sags
// under weight as a spring should). Bullet's solver only converges on such a row while its
// compliance is below the axis' inverse mass; softer springs are exactly the ones an explicit
// impulse integrates stably, so those are applied directly.
void Joint::Drive(btGeneric6DofSpring2Constraint& c, int index, float error, float stiffness, float damping,
                  float maxForce, float dt) const {
  // Reads the constraint's cached axes and transforms, so the caller must run calculateTransforms
  // first. Zero means neither side can move along this axis, and then there is nothing to drive.
  const float inverseMass = InverseMassAlong(c, index);
  if ((stiffness <= 0.0f && damping <= 0.0f) || inverseMass <= 1e-12f || dt <= 0.0f) {
    c.enableMotor(index, false);
    return;
  }
  const float limit = std::isfinite(maxForce) && maxForce < 1e30f ? maxForce : 1e30f;
  // Positive after the guard above for non-negative settings. With stiffness 10000, damping 100
  // and dt 0.02, denom is 300 and compliance about 0.167; against an inverse mass of 1 that takes
  // the motor row. Stiffness 1000 and damping 10 give about 1.67, which takes the impulses.
  const float denom = dt * stiffness + damping;
  const float compliance = 1.0f / (dt * denom);
  const float relative = compliance / inverseMass;
  if (relative <= 0.5f) {
    c.enableMotor(index, true);
    c.setServo(index, false);
    // In the stiff example an error of 0.1 asks for about -3.33 per second. Without damping this
    // is -error / dt, closing the gap in one step.
    c.setTargetVelocity(index, (index >= 3 ? kMotorSign : kLinearMotorSign) * (-stiffness / denom * error));
    c.setMaxMotorForce(index, limit);
    c.setParam(BT_CONSTRAINT_CFM, relative, index);
    return;
  }
  // The row may still be on from a stiffer setting, and would then act on top of the impulses.
  c.enableMotor(index, false);
  btRigidBody& a = c.getRigidBodyA();
  btRigidBody& b = c.getRigidBodyB();
  if (index >= 3) {
    // The coordinate grows as A turns about the axis relative to B.
    const btVector3 n = c.getAxis(index - 3);
    const float rate = (a.getAngularVelocity() - b.getAngularVelocity()).dot(n);
    const float torque = std::clamp(-stiffness * error - damping * rate, -limit, limit);
    a.applyTorqueImpulse(n * (torque * dt));
    b.applyTorqueImpulse(-n * (torque * dt));
  } else {
    const btVector3 n = c.getCalculatedTransformA().getBasis().getColumn(index);
    // Both lever arms end at the same point, so the opposite impulses cancel and add no net spin
    // to the pair.
    const btVector3 ra = c.getCalculatedTransformB().getOrigin() - a.getCenterOfMassPosition();
    const btVector3 rb = c.getCalculatedTransformB().getOrigin() - b.getCenterOfMassPosition();
    const float rate = (b.getVelocityInLocalPoint(rb) - a.getVelocityInLocalPoint(ra)).dot(n);
    const float force = std::clamp(-stiffness * error - damping * rate, -limit, limit);
    b.applyImpulse(n * (force * dt), rb);
    a.applyImpulse(-n * (force * dt), ra);
  }
  // A may be the fixed world body, which must not be woken; B is the joint's own body.
  if (a.getInvMass() > 0.0f) a.activate(true);
  b.activate(true);
}

float Joint::InverseMassAlong(btGeneric6DofSpring2Constraint& c, int index) const {
  const btRigidBody& a = c.getRigidBodyA();
  const btRigidBody& b = c.getRigidBodyB();
  if (index >= 3) {
    const btVector3 n = c.getAxis(index - 3);
    // Sums how easily each side turns about the axis; an immovable side adds zero.
    return n.dot(a.getInvInertiaTensorWorld() * n) + n.dot(b.getInvInertiaTensorWorld() * n);
  }
  const btVector3 n = c.getCalculatedTransformA().getBasis().getColumn(index);
  const btVector3 ra = (c.getCalculatedTransformA().getOrigin() - a.getCenterOfMassPosition()).cross(n);
  const btVector3 rb = (c.getCalculatedTransformB().getOrigin() - b.getCenterOfMassPosition()).cross(n);
  // The cross terms add the turning that a push away from the centre of mass causes. A 2 kg body
  // held to the world at its centre gives just 0.5.
  return a.getInvMass() + b.getInvMass() + ra.dot(a.getInvInertiaTensorWorld() * ra) +
         rb.dot(b.getInvInertiaTensorWorld() * rb);
}

float Joint::WrapRadians(float angle) {
  // The result lies in [-pi, pi): 270 degrees becomes -90. fmod keeps the sign of its input, so
  // negative remainders are lifted by a full turn.
  angle = std::fmod(angle + Mathf::PI, 2.0f * Mathf::PI);
  if (angle < 0.0f) angle += 2.0f * Mathf::PI;
  return angle - Mathf::PI;
}

void Joint::Break() {
  // Set first so that no later TryBuild can bring the constraint back before the component is
  // gone.
  broken_ = true;
  Teardown();
  Object::Destroy(this);
}

}  // namespace eng

ENG_REGISTER(eng::Joint);

#pragma once
// Base of the joints. A joint ties the Rigidbody on its own object to connectedBody (or to the
// world when that is null). The pose the two have when the joint is first built (or when the
// connected body changes) is its rest pose: angles and targets are measured from it.
// Joints are built on Bullet's 6-DoF spring constraint; destroying or disabling the component
// removes the constraint at once.
#include <limits>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Reflect.h"

class btGeneric6DofSpring2Constraint;
struct btJointFeedback;

namespace eng {

class PhysicsWorld;

class Joint : public Behaviour {
  ENG_REFLECT(Joint, eng::Behaviour,
              FIELDS(connectedBody_, anchor_, axis_, connectedAnchor_, autoConfigureConnectedAnchor_, breakForce_,
                     breakTorque_, enableCollision_));

 public:
  ~Joint() override;

  Rigidbody* connectedBody() const;
  // Null ties the joint to the world. Connecting the joint to its own body is refused.
  void SetConnectedBody(Rigidbody* body);
  // In the own transform's local space.
  const Vector3& anchor() const { return anchor_; }
  void SetAnchor(const Vector3& anchor);
  const Vector3& axis() const { return axis_; }
  void SetAxis(const Vector3& axis);
  // In the connected body's local space (world space without one).
  const Vector3& connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(const Vector3& anchor);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool automatic) { autoConfigureConnectedAnchor_ = automatic; }
  // The joint breaks (and its component is destroyed) when it has to push harder than this;
  // the largest float (the default) means never.
  float breakForce() const { return breakForce_; }
  void SetBreakForce(float force);
  float breakTorque() const { return breakTorque_; }
  void SetBreakTorque(float torque);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);

  // Force and torque the joint applied to its own body during the last step.
  Vector3 currentForce() const;
  Vector3 currentTorque() const;
  bool isBuilt() const { return constraint_ != nullptr; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Values read from a file did not pass the setters; subclasses hold theirs to the rules too.
  virtual void CheckFields();
  Joint();
  // Limits, springs and motors on the freshly built (or reconfigured) constraint.
  virtual void Configure(btGeneric6DofSpring2Constraint& c) = 0;
  // The joint's frame in its own transform's local space: x is the main axis.
  virtual Quaternion LocalFrame() const;
  // Runs before every step while built.
  virtual void BeforeStep(float) {}
  // Values changed that do not move the frames: applies them now, waking the bodies.
  void Reconfigure();
  // The rest pose is taken again from the current poses at the next build.
  void Recapture();
  btGeneric6DofSpring2Constraint* constraint() const { return constraint_.get(); }
  Rigidbody* ownBody() const;
  // Anchor positions in world space, as the bodies are now.
  Vector3 WorldAnchor() const;
  Vector3 WorldConnectedAnchor() const;
  // The pose of the joint frame on the connected side, world space, as the bodies are now.
  Quaternion ConnectedFrameRotation() const;
  static Quaternion FrameFromAxes(const Vector3& axis, const Vector3& secondary);
  // Pulls constraint axis `index` (0-2 linear, 3-5 angular) so that `error` (current minus
  // target, metres or radians) closes as a spring of the given stiffness and damping would.
  void Drive(btGeneric6DofSpring2Constraint& c, int index, float error, float stiffness, float damping,
             float maxForce, float dt) const;
  static float WrapRadians(float angle);
  // How Bullet's motor target velocity relates to the rate of the axis coordinate.
  static constexpr float kMotorSign = 1.0f;
  static constexpr float kLinearMotorSign = 1.0f;

  Vector3 secondaryAxisHint_ = Vector3::up();

 private:
  friend class PhysicsWorld;
  bool UsesBody(const Rigidbody* body) const;
  void TryBuild();
  void Capture(Rigidbody* own, Rigidbody* connected);
  void Teardown();
  bool ShouldBreak() const;
  void Break();
  bool breakable() const;
  float InverseMassAlong(btGeneric6DofSpring2Constraint& c, int index) const;

  PhysicsWorld* world_ = nullptr;
  Ref<Rigidbody> connectedBody_;
  Rigidbody* builtOwn_ = nullptr;
  Rigidbody* builtConnected_ = nullptr;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
  std::unique_ptr<btJointFeedback> feedback_;
  Vector3 anchor_ = Vector3::zero();
  Vector3 axis_ = Vector3::right();
  Vector3 connectedAnchor_ = Vector3::zero();
  bool autoConfigureConnectedAnchor_ = true;
  float breakForce_ = std::numeric_limits<float>::max();
  float breakTorque_ = std::numeric_limits<float>::max();
  bool enableCollision_ = false;
  bool dirty_ = true;
  bool captured_ = false;
  bool hadConnected_ = false;
  bool broken_ = false;
  bool warnedNoBody_ = false;
  // Rest pose: the joint frame in each side's transform frame (world frame without a body).
  Vector3 ownFramePosition_;
  Quaternion ownFrameRotation_;
  Vector3 connectedFramePosition_;
  Quaternion connectedFrameRotation_;
};

}  // namespace eng

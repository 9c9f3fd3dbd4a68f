#pragma once
// Turns about one axis through the anchor. angle() is measured from the rest pose, positive
// as Quaternion::AngleAxis(angle, axis) turns the own body relative to the connected one.
#include "engine/physics/Joint.h"
#include "engine/physics/JointLimits.h"
#include "engine/physics/JointMotor.h"
#include "engine/physics/JointSpring.h"

namespace eng {

class HingeJoint : public Joint {
  ENG_REFLECT(HingeJoint, eng::Joint, FIELDS(useSpring_, spring_, useMotor_, motor_, useLimits_, limits_));

 public:
  bool useSpring() const { return useSpring_; }
  void SetUseSpring(bool use);
  const JointSpring& spring() const { return spring_; }
  // Assigning a spring wakes the bodies; the drive pulls towards targetPosition (degrees).
  void SetSpring(const JointSpring& spring);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  const JointMotor& motor() const { return motor_; }
  void SetMotor(const JointMotor& motor);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  const JointLimits& limits() const { return limits_; }
  void SetLimits(const JointLimits& limits);

  // Degrees in [-180, 180] from the rest pose; 0 while the joint is not built.
  float angle() const;
  // Degrees per second about the axis.
  float velocity() const;

 protected:
  void Configure(btGeneric6DofSpring2Constraint& c) override;
  void BeforeStep(float dt) override;
  void CheckFields() override;

 private:
  bool useSpring_ = false;
  JointSpring spring_;
  bool useMotor_ = false;
  JointMotor motor_;
  bool useLimits_ = false;
  JointLimits limits_;
};

}  // namespace eng

#pragma once
// A joint with each of the six axes locked, limited or free, and spring drives towards a
// target position and rotation. The joint frame's x is `axis`, its y is `secondaryAxis` made
// perpendicular, both in the own body's local space (or world space when configured so).
// targetRotation is the joint-space rotation the drive aims for, expressed the way common
// engines define it: the drive turns the own body by its inverse relative to the rest pose.
#include "engine/physics/ConfigurableJointMotion.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointDrive.h"
#include "engine/physics/SoftJointLimit.h"

namespace eng {

class ConfigurableJoint : public Joint {
 public:
  ConfigurableJoint();

  const Vector3& secondaryAxis() const { return secondaryAxis_; }
  void SetSecondaryAxis(const Vector3& axis);
  bool configuredInWorldSpace() const { return worldSpace_; }
  void SetConfiguredInWorldSpace(bool world);

  ConfigurableJointMotion xMotion() const { return motion_[0]; }
  ConfigurableJointMotion yMotion() const { return motion_[1]; }
  ConfigurableJointMotion zMotion() const { return motion_[2]; }
  ConfigurableJointMotion angularXMotion() const { return motion_[3]; }
  ConfigurableJointMotion angularYMotion() const { return motion_[4]; }
  ConfigurableJointMotion angularZMotion() const { return motion_[5]; }
  void SetXMotion(ConfigurableJointMotion m) { SetMotion(0, m); }
  void SetYMotion(ConfigurableJointMotion m) { SetMotion(1, m); }
  void SetZMotion(ConfigurableJointMotion m) { SetMotion(2, m); }
  void SetAngularXMotion(ConfigurableJointMotion m) { SetMotion(3, m); }
  void SetAngularYMotion(ConfigurableJointMotion m) { SetMotion(4, m); }
  void SetAngularZMotion(ConfigurableJointMotion m) { SetMotion(5, m); }

  const SoftJointLimit& linearLimit() const { return linearLimit_; }
  void SetLinearLimit(const SoftJointLimit& limit);
  const SoftJointLimit& lowAngularXLimit() const { return lowAngularX_; }
  void SetLowAngularXLimit(const SoftJointLimit& limit);
  const SoftJointLimit& highAngularXLimit() const { return highAngularX_; }
  void SetHighAngularXLimit(const SoftJointLimit& limit);
  const SoftJointLimit& angularYLimit() const { return angularY_; }
  void SetAngularYLimit(const SoftJointLimit& limit);
  const SoftJointLimit& angularZLimit() const { return angularZ_; }
  void SetAngularZLimit(const SoftJointLimit& limit);

  const Vector3& targetPosition() const { return targetPosition_; }
  void SetTargetPosition(const Vector3& position);
  const Quaternion& targetRotation() const { return targetRotation_; }
  void SetTargetRotation(const Quaternion& rotation);

  RotationDriveMode rotationDriveMode() const { return driveMode_; }
  void SetRotationDriveMode(RotationDriveMode mode);
  const JointDrive& xDrive() const { return linearDrive_[0]; }
  const JointDrive& yDrive() const { return linearDrive_[1]; }
  const JointDrive& zDrive() const { return linearDrive_[2]; }
  void SetXDrive(const JointDrive& d) { SetLinearDrive(0, d); }
  void SetYDrive(const JointDrive& d) { SetLinearDrive(1, d); }
  void SetZDrive(const JointDrive& d) { SetLinearDrive(2, d); }
  const JointDrive& angularXDrive() const { return angularXDrive_; }
  void SetAngularXDrive(const JointDrive& d);
  const JointDrive& angularYZDrive() const { return angularYZDrive_; }
  void SetAngularYZDrive(const JointDrive& d);
  const JointDrive& slerpDrive() const { return slerpDrive_; }
  void SetSlerpDrive(const JointDrive& d);

  // The own body's rotation relative to the rest pose, in joint space.
  Quaternion currentRotation() const;

 protected:
  void Configure(btGeneric6DofSpring2Constraint& c) override;
  void BeforeStep(float dt) override;
  Quaternion LocalFrame() const override;

 private:
  void SetMotion(int axis, ConfigurableJointMotion motion);
  void SetLinearDrive(int axis, const JointDrive& drive);
  bool CheckDrive(const JointDrive& d, const char* what) const;
  bool CheckLimit(const SoftJointLimit& l, const char* what) const;
  const JointDrive& AngularDrive(int axis) const;

  Vector3 secondaryAxis_ = Vector3::up();
  bool worldSpace_ = false;
  ConfigurableJointMotion motion_[6];
  SoftJointLimit linearLimit_;
  SoftJointLimit lowAngularX_, highAngularX_, angularY_, angularZ_;
  Vector3 targetPosition_ = Vector3::zero();
  Quaternion targetRotation_ = Quaternion::identity();
  RotationDriveMode driveMode_ = RotationDriveMode::XYAndZ;
  JointDrive linearDrive_[3];
  JointDrive angularXDrive_, angularYZDrive_, slerpDrive_;
  float targetEuler_[3] = {0.0f, 0.0f, 0.0f};
};

}  // namespace eng

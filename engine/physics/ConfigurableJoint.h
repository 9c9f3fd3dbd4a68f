/*
 * Keeps the joint's settings as reflected fields behind getters and setters, with the per-axis
 * setters funnelled by index into SetMotion and SetLinearDrive so that storing and refreshing
 * happen in one place. The protected overrides plug the settings into Joint: LocalFrame supplies
 * the frame, Configure the limits, BeforeStep the drives, and CheckFields repairs stored values.
 * The getters return settings as stored, while currentRotation measures the constraint itself.
 */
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
  // targetEuler_ is left out because Configure derives it from targetRotation_. A new setting has
  // to be listed here to be reflected.
  ENG_REFLECT(ConfigurableJoint, eng::Joint,
              FIELDS(secondaryAxis_, configuredInWorldSpace_, xMotion_, yMotion_, zMotion_, angularXMotion_,
                     angularYMotion_, angularZMotion_, linearLimit_, lowAngularXLimit_, highAngularXLimit_,
                     angularYLimit_, angularZLimit_, targetPosition_, targetRotation_, rotationDriveMode_, xDrive_,
                     yDrive_, zDrive_, angularXDrive_, angularYZDrive_, slerpDrive_));

 public:

  const Vector3& secondaryAxis() const { return secondaryAxis_; }
  // Need not be perpendicular to the main axis or of unit length, but a zero or non-finite vector
  // is refused.
  void SetSecondaryAxis(const Vector3& axis);
  bool configuredInWorldSpace() const { return configuredInWorldSpace_; }
  // Reinterprets the stored axes in the other space; it does not convert their values.
  void SetConfiguredInWorldSpace(bool world);

  ConfigurableJointMotion xMotion() const { return xMotion_; }
  ConfigurableJointMotion yMotion() const { return yMotion_; }
  ConfigurableJointMotion zMotion() const { return zMotion_; }
  ConfigurableJointMotion angularXMotion() const { return angularXMotion_; }
  ConfigurableJointMotion angularYMotion() const { return angularYMotion_; }
  ConfigurableJointMotion angularZMotion() const { return angularZMotion_; }
  void SetXMotion(ConfigurableJointMotion m) { SetMotion(0, m); }
  void SetYMotion(ConfigurableJointMotion m) { SetMotion(1, m); }
  void SetZMotion(ConfigurableJointMotion m) { SetMotion(2, m); }
  void SetAngularXMotion(ConfigurableJointMotion m) { SetMotion(3, m); }
  void SetAngularYMotion(ConfigurableJointMotion m) { SetMotion(4, m); }
  void SetAngularZMotion(ConfigurableJointMotion m) { SetMotion(5, m); }

  const SoftJointLimit& linearLimit() const { return linearLimit_; }
  // One distance for all three linear axes, applied to each that is Limited: 2 allows -2 to 2 on
  // each, a box rather than a sphere.
  void SetLinearLimit(const SoftJointLimit& limit);
  const SoftJointLimit& lowAngularXLimit() const { return lowAngularXLimit_; }
  // Together with the high limit this gives x an uneven range, cut to -180 to 180 degrees. The
  // other two angular axes are symmetric about the rest pose.
  void SetLowAngularXLimit(const SoftJointLimit& limit);
  const SoftJointLimit& highAngularXLimit() const { return highAngularXLimit_; }
  void SetHighAngularXLimit(const SoftJointLimit& limit);
  const SoftJointLimit& angularYLimit() const { return angularYLimit_; }
  // In degrees, taken as a magnitude and held to 89: a setting of 120 acts as 89.
  void SetAngularYLimit(const SoftJointLimit& limit);
  const SoftJointLimit& angularZLimit() const { return angularZLimit_; }
  void SetAngularZLimit(const SoftJointLimit& limit);

  const Vector3& targetPosition() const { return targetPosition_; }
  // Measured along the joint frame's axes, and used only on linear axes that are not Locked.
  void SetTargetPosition(const Vector3& position);
  const Quaternion& targetRotation() const { return targetRotation_; }
  void SetTargetRotation(const Quaternion& rotation);

  RotationDriveMode rotationDriveMode() const { return rotationDriveMode_; }
  // Both sets of drive settings are kept, so switching back and forth loses nothing.
  void SetRotationDriveMode(RotationDriveMode mode);
  const JointDrive& xDrive() const { return xDrive_; }
  const JointDrive& yDrive() const { return yDrive_; }
  const JointDrive& zDrive() const { return zDrive_; }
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
  // Runs the drives for one step of dt; limits are not touched here.
  void BeforeStep(float dt) override;
  Quaternion LocalFrame() const override;
  void CheckFields() override;

 private:
  void SetMotion(int axis, ConfigurableJointMotion motion);
  void SetLinearDrive(int axis, const JointDrive& drive);
  // Both checks log an error naming the object and `what`, and change nothing themselves; the
  // caller decides whether to keep the old value or fall back to a default.
  bool CheckDrive(const JointDrive& d, const char* what) const;
  bool CheckLimit(const SoftJointLimit& l, const char* what) const;
  const JointDrive& AngularDrive(int axis) const;
  // Returns a reference into the fields, so writing through it skips the Reconfigure that
  // SetMotion adds.
  ConfigurableJointMotion& Motion(int axis);
  JointDrive& LinearDrive(int axis);

  Vector3 secondaryAxis_ = Vector3::up();
  bool configuredInWorldSpace_ = false;
  // With all six axes Free by default, a new joint limits nothing until a motion is changed.
  ConfigurableJointMotion xMotion_ = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion_ = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion_ = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion_ = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion_ = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion_ = ConfigurableJointMotion::Free;
  SoftJointLimit linearLimit_;
  SoftJointLimit lowAngularXLimit_, highAngularXLimit_, angularYLimit_, angularZLimit_;
  Vector3 targetPosition_ = Vector3::zero();
  Quaternion targetRotation_ = Quaternion::identity();
  RotationDriveMode rotationDriveMode_ = RotationDriveMode::XYAndZ;
  JointDrive xDrive_, yDrive_, zDrive_;
  JointDrive angularXDrive_, angularYZDrive_, slerpDrive_;
  // Target angles in radians about joint x, y, z. Written only by Configure, so a change to
  // targetRotation_ reaches the drive only once Configure has run again.
  float targetEuler_[3] = {0.0f, 0.0f, 0.0f};
};

}  // namespace eng

#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// The radius grows with the largest axis of the transform's scale.
class SphereCollider : public Collider {
  ENG_REFLECT(SphereCollider, eng::Collider, FIELDS(center_, radius_));

 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
  Vector3 localCenter() const override { return center_; }
  float Volume(const Vector3& scale) const override;

 private:
  Vector3 center_ = Vector3::zero();
  float radius_ = 0.5f;
};

}  // namespace eng

/*
 * Describes a box by a centre and a size that are kept unscaled; the scale arrives as an argument
 * when a shape or volume is computed.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
  ENG_REFLECT(BoxCollider, eng::Collider, FIELDS(center_, size_));

 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center);
  // Full size in the object's local units (before the transform's scale).
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& size);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
  Vector3 localCenter() const override { return center_; }
  float Volume(const Vector3& scale) const override;

 private:
  // The defaults give a unit cube around the object's origin.
  Vector3 center_ = Vector3::zero();
  Vector3 size_ = Vector3::one();
};

}  // namespace eng

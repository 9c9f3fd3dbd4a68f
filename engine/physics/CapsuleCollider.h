#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A capsule along local x (direction 0), y (1) or z (2). The height includes both caps; a
// height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
  ENG_REFLECT(CapsuleCollider, eng::Collider, FIELDS(center_, radius_, height_, direction_));

 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  void SetDirection(int direction);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
  Vector3 localCenter() const override { return center_; }
  float Volume(const Vector3& scale) const override;

 private:
  void Dimensions(const Vector3& scale, float& radius, float& cylinder) const;
  Vector3 center_ = Vector3::zero();
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace eng

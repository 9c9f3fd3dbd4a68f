/*
 * Checks and stores a capsule's measurements and turns them into a Bullet capsule along the chosen
 * axis. Dimensions applies the scale for CreateShape, while Volume repeats the sums on the raw
 * values.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/ShapeLimits.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace eng {

void CapsuleCollider::SetCenter(const Vector3& center) {
  if (!CheckFinite(center, "capsule centre")) return;
  center_ = center;
  GeometryChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  if (!CheckPositive(radius, "capsule radius", radius_)) return;
  radius_ = radius;
  GeometryChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (!CheckPositive(height, "capsule height", height_)) return;
  height_ = height;
  GeometryChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  if (direction < 0 || direction > 2) {
    Debug::LogError("PHYSICS: capsule direction " + std::to_string(direction) + " of '" + gameObject()->name() +
                    "' refused: use 0 (x), 1 (y) or 2 (z); kept " + std::to_string(direction_));
    return;
  }
  direction_ = direction;
  GeometryChanged();
}

void CapsuleCollider::Dimensions(const Vector3& scale, float& radius, float& cylinder) const {
  // direction_ is a reflected field and may hold a value SetDirection never checked; outside 0..2
  // it counts as y, as in CreateShape's default case.
  int d = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
  float along = scale[d];
  // The larger of the two cross scales sets the radius, since a capsule stays round: radius 0.5
  // with cross scales 1 and 3 gives 1.5.
  float across = std::max(scale[(d + 1) % 3], scale[(d + 2) % 3]);
  const std::string& owner = gameObject()->name();
  radius = shape::Usable(radius_ * across, "capsule radius", owner);
  float height = shape::Usable(height_ * along, "capsule height", owner);
  // Bullet wants the cylinder without its caps: height 2 and radius 0.5 leave 1.
  cylinder = std::max(0.0f, height - 2.0f * radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) {
  float r = 0.0f, h = 0.0f;
  Dimensions(scale, r, h);
  switch (direction_) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, h);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, h);
    default: return std::make_unique<btCapsuleShape>(r, h);
  }
}

float CapsuleCollider::Volume(const Vector3& scale) const {
  int d = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
  float r = radius_ * std::max(scale[(d + 1) % 3], scale[(d + 2) % 3]);
  float h = std::max(0.0f, height_ * scale[d] - 2.0f * r);
  // Cylinder plus the two caps as one sphere: r = 0.5 and h = 1 give about 1.31.
  return Mathf::PI * r * r * (h + 4.0f / 3.0f * r);
}

}  // namespace eng

ENG_REGISTER(eng::CapsuleCollider);

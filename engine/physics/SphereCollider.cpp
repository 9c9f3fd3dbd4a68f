/*
 * Gives Bullet a sphere sized by the radius and the passed scale, and computes its volume from the
 * same product. The setters validate first, so a refused value leaves the old one in place and
 * skips GeometryChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/ShapeLimits.h"
#include "engine/runtime/GameObject.h"

namespace eng {

void SphereCollider::SetCenter(const Vector3& center) {
  if (!CheckFinite(center, "sphere centre")) return;
  center_ = center;
  GeometryChanged();
}

void SphereCollider::SetRadius(float radius) {
  if (!CheckPositive(radius, "sphere radius", radius_)) return;
  radius_ = radius;
  GeometryChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) {
  float s = std::max({scale.x, scale.y, scale.z});
  return std::make_unique<btSphereShape>(shape::Usable(radius_ * s, "sphere radius", gameObject()->name()));
}

// Radius 0.5 under scale (1, 2, 1) becomes 1, for a volume of about 4.19.
float SphereCollider::Volume(const Vector3& scale) const {
  float r = radius_ * std::max({scale.x, scale.y, scale.z});
  return 4.0f / 3.0f * Mathf::PI * r * r * r;
}

}  // namespace eng

ENG_REGISTER(eng::SphereCollider);

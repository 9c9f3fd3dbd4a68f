/*
 * Checks and stores the box's measurements, announcing accepted changes through GeometryChanged,
 * and builds the Bullet box from them.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/ShapeLimits.h"
#include "engine/runtime/GameObject.h"

namespace eng {

void BoxCollider::SetCenter(const Vector3& center) {
  if (!CheckFinite(center, "box centre")) return;
  center_ = center;
  GeometryChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
  // All three axes are checked before the size is stored, so a refusal keeps the old size whole.
  if (!CheckPositive(size.x, "box size x", size_.x) || !CheckPositive(size.y, "box size y", size_.y) ||
      !CheckPositive(size.z, "box size z", size_.z))
    return;
  size_ = size;
  GeometryChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) {
  const std::string& owner = gameObject()->name();
  // Bullet takes half extents: size 2 at scale 3 gives 3.
  btVector3 half(shape::Usable(size_.x * scale.x * 0.5f, "box half size x", owner),
                 shape::Usable(size_.y * scale.y * 0.5f, "box half size y", owner),
                 shape::Usable(size_.z * scale.z * 0.5f, "box half size z", owner));
  return std::make_unique<btBoxShape>(half);
}

float BoxCollider::Volume(const Vector3& scale) const {
  // The absolute value keeps the volume positive under a mirroring scale.
  return std::fabs(size_.x * scale.x * size_.y * scale.y * size_.z * scale.z);
}

}  // namespace eng

ENG_REGISTER(eng::BoxCollider);

/*
 * Holds what all collider kinds share: joining and leaving the physics world, checked setters,
 * building the Bullet shape, and answering bounds and ray queries. Enabling registers the
 * collider; disabling or destroying it unregisters it, and world_ is non-null in between. The
 * trigger and material setters store the value first and tell the world only while registered, so
 * they also work on a disabled collider. Derived classes supply geometry through CreateShape and
 * localCenter, which BuildShape and WorldPose call.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <cmath>
#include <string>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace eng {

// Defined here, like the destructor, because the unique_ptr members need the complete Bullet types
// and the header only forward-declares them.
Collider::Collider() = default;

Collider::~Collider() {
  if (world_) world_->UnregisterCollider(this);
}

void Collider::OnEnable() { PhysicsWorld::Get().RegisterCollider(this); }

void Collider::OnDisable() {
  if (world_) world_->UnregisterCollider(this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (world_) {
    // A different kind of contact: the pair history starts over.
    PhysicsWorld* w = world_;
    // Both calls go through the saved pointer because world_ is set only while registered and
    // cannot be relied on between them.
    w->UnregisterCollider(this);
    w->RegisterCollider(this);
  }
}

void Collider::SetMaterial(const PhysicMaterial& material) {
  // Works on a copy, so the caller's material stays as it was and material_ never holds an
  // unchecked value.
  PhysicMaterial m = material;
  auto clampField = [this](float& v, const char* field) {
    // NaN and infinity fail isfinite, so they end up as 0 just like negative values.
    if (std::isfinite(v) && v >= 0.0f) return;
    Debug::LogError(std::string("PHYSICS: ") + field + " of '" + (gameObject() ? gameObject()->name() : "") +
                    "' must be finite and not negative; 0 used");
    v = 0.0f;
  };
  clampField(m.dynamicFriction, "friction");
  clampField(m.staticFriction, "static friction");
  clampField(m.bounciness, "bounciness");
  // Too much bounce is capped without a log line: 1.7 is stored as 1, while -0.5 is logged and
  // stored as 0.
  if (m.bounciness > 1.0f) m.bounciness = 1.0f;
  material_ = m;
  if (world_) world_->MaterialChanged(this);
}

bool Collider::HasDefaultMaterial() const {
  static const PhysicMaterial standard;
  return material_.dynamicFriction == standard.dynamicFriction && material_.bounciness == standard.bounciness &&
         material_.frictionCombine == standard.frictionCombine && material_.bounceCombine == standard.bounceCombine;
}

void Collider::SetFriction(float friction) {
  PhysicMaterial m = material_;
  // Sets both frictions, then goes through SetMaterial for its checks and the notice to the world.
  // A bad value is therefore logged twice, once per field.
  m.dynamicFriction = m.staticFriction = friction;
  SetMaterial(m);
}

void Collider::SetBounciness(float bounciness) {
  PhysicMaterial m = material_;
  m.bounciness = bounciness;
  SetMaterial(m);
}

// Only judges and logs; the caller must leave its field alone on false. Zero is refused too, and
// kept serves the message alone.
bool Collider::CheckPositive(float value, const char* field, float kept) const {
  if (std::isfinite(value) && value > 0.0f) return true;
  Debug::LogError(std::string("PHYSICS: ") + field + " " + std::to_string(value) + " of '" +
                  (gameObject() ? gameObject()->name() : "") + "' refused: it must be positive and finite; kept " +
                  std::to_string(kept));
  return false;
}

bool Collider::CheckFinite(const Vector3& value, const char* field) const {
  if (value.IsFinite()) return true;
  Debug::LogError(std::string("PHYSICS: ") + field + " of '" + (gameObject() ? gameObject()->name() : "") +
                  "' refused: it is not finite");
  return false;
}

void Collider::GeometryChanged() {
  if (world_)
    world_->RefreshCollider(this);
  else
    shape_.reset();  // a kept shape no longer fits; built afresh on the way back in
}

Vector3 Collider::ShapeScale() const {
  Vector3 s = transform()->lossyScale();
  // Mirrored transforms have negative scale, but a shape needs sizes: (-2, 1, 1) becomes (2, 1,
  // 1).
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

void Collider::WorldPose(Vector3& position, Quaternion& rotation) const {
  Transform* t = transform();
  position = t->TransformPoint(localCenter());
  rotation = t->rotation();
}

bool Collider::BuildShape() {
  Vector3 scale = ShapeScale();
  std::unique_ptr<btCollisionShape> shape = CreateShape(scale);
  // On failure the previous shape_ and shapeScale_ stay untouched, so the two always describe the
  // same build.
  if (!shape) return false;
  shape->setUserPointer(this);
  shape_ = std::move(shape);
  shapeScale_ = scale;
  return true;
}

Bounds Collider::bounds() const {
  if (!world_ || !shape_) return Bounds(transform()->position(), Vector3::zero());
  Vector3 p;
  Quaternion q;
  WorldPose(p, q);
  btVector3 lo, hi;
  shape_->getAabb(bt::ToBt(p, q), lo, hi);
  Bounds b;
  b.SetMinMax(bt::FromBt(lo), bt::FromBt(hi));
  return b;
}

// Tests the ray against this one shape, without a query of the whole world. On a miss it returns
// false and leaves hit unwritten.
bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!world_ || !shape_) return false;
  // An infinite range would give an infinite end point, so it is cut to a finite length.
  float dist = std::isfinite(maxDistance) ? maxDistance : 1e5f;
  Vector3 p;
  Quaternion q;
  WorldPose(p, q);
  btTransform from(btQuaternion::getIdentity(), bt::ToBt(ray.origin));
  btTransform to(btQuaternion::getIdentity(), bt::ToBt(ray.origin + ray.direction * dist));
  // A temporary object carries the shape at the current transform pose; it borrows shape_ and is
  // never added to a world.
  btCollisionObject probe;
  probe.setCollisionShape(shape_.get());
  probe.setWorldTransform(bt::ToBt(p, q));
  btCollisionWorld::ClosestRayResultCallback cb(from.getOrigin(), to.getOrigin());
  btCollisionObjectWrapper wrap(nullptr, shape_.get(), &probe, probe.getWorldTransform(), -1, -1);
  btCollisionWorld::rayTestSingleInternal(from, to, &wrap, cb);
  if (!cb.hasHit()) return false;
  hit.point = bt::FromBt(cb.m_hitPointWorld);
  hit.normal = bt::FromBt(cb.m_hitNormalWorld).normalized();
  // The fraction runs from 0 to 1 along the segment, so with dist 20 a fraction of 0.25 gives 5.
  // This is a world distance only if ray.direction has unit length.
  hit.distance = cb.m_closestHitFraction * dist;
  hit.collider = const_cast<Collider*>(this);
  hit.rigidbody = body_;
  hit.transform = body_ ? body_->transform() : transform();
  return true;
}

}  // namespace eng

ENG_REGISTER(eng::Collider);
ENG_REGISTER(eng::PhysicMaterial);

/*
 * Moves an upright capsule by sweeping it through the physics world and deciding itself how it
 * slides, steps and lands. Move first pushes the capsule out of overlaps, then Walk lifts, slides
 * and lowers it by means of Cast, and Place writes the result to the transform and the Bullet
 * object. Scripts hear of the recorded hits only after that. flags_, hits_ and hitCount_ describe
 * the last walk and are reset when a new one starts. SimpleMove puts a fall speed of its own on
 * top of Move.
 */
#include "engine/physics/CharacterController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/math/Mathf.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsTags.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeLimits.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace eng {
namespace {

// Gap kept between the capsule and what it touches, so the next sweep does not start inside.
constexpr float kContactGap = 0.005f;
// Each round deals with one obstacle; motion left after the last round is dropped.
constexpr int kSlideIterations = 4;

// Decides what can stop the controller: never itself, a collider object that is a trigger, or an
// object with neither collider nor body. The layer matrix settles the rest.
bool Blocks(const btCollisionObject* other, const btCollisionObject* self, const PhysicsWorld& world, int layer) {
  if (other == self) return false;
  const GameObject* go = nullptr;
  if (Collider* own = PhysicsWorld::OwnColliderOf(other)) {
    if (own->isTrigger()) return false;
    go = own->gameObject();
  } else if (Rigidbody* rb = PhysicsWorld::BodyOf(other)) {
    go = rb->gameObject();
  } else {
    return false;
  }
  return world.collisionMatrix().Collides(layer, go->layer());
}

struct SweepFilter final : btCollisionWorld::ClosestConvexResultCallback {
  SweepFilter(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}
  const btCollisionObject* self = nullptr;
  const PhysicsWorld* world = nullptr;
  int layer = 0;
  Collider* collider = nullptr;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject), self, *world, layer);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // For a compound shape Bullet passes the child's index in m_triangleIndex; -1 stands for no
    // child.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, child);
    // Triggers inside a compound body get past Blocks and are skipped here. Returning the
    // unchanged fraction lets the sweep go on behind them.
    if (!c || c->isTrigger()) return m_closestHitFraction;
    // Must come before the base call, which lowers m_closestHitFraction to this hit.
    if (r.m_hitFraction < m_closestHitFraction) collider = c;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

struct OverlapFilter final : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* self = nullptr;
  const PhysicsWorld* world = nullptr;
  int layer = 0;
  btVector3 push{0, 0, 0};

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject), self, *world, layer);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float depth = -cp.getDistance();
    // Bullet reports overlap as a negative distance, so a depth of zero or less means no overlap.
    if (depth <= 0.0f) return 0;
    // Bullet's normal points from B towards A. It is flipped when the controller is B, so the push
    // leads out of the obstacle.
    btVector3 n = w0->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    // Keep the deepest push along each direction rather than summing overlapping contacts.
    btVector3 along = n * depth;
    // Two floor contacts 0.02 and 0.03 deep push up by 0.03, not by 0.05.
    for (int i = 0; i < 3; ++i)
      if (std::fabs(along[i]) > std::fabs(push[i])) push[i] = along[i];
    return 0;
  }
};

}  // namespace

// ============================================================ settings

void CharacterController::SetCenter(const Vector3& center) {
  if (!CheckFinite(center, "controller centre")) return;
  center_ = center;
  GeometryChanged();
}

void CharacterController::SetRadius(float radius) {
  if (!CheckPositive(radius, "controller radius", radius_)) return;
  radius_ = radius;
  GeometryChanged();
}

void CharacterController::SetHeight(float height) {
  if (!CheckPositive(height, "controller height", height_)) return;
  height_ = height;
  GeometryChanged();
}

void CharacterController::SetStepOffset(float offset) {
  if (!std::isfinite(offset) || offset < 0.0f) {
    Debug::LogError("PHYSICS: step offset of '" + gameObject()->name() + "' must be finite and not negative; kept");
    return;
  }
  stepOffset_ = offset;
}

void CharacterController::SetSlopeLimit(float degrees) {
  if (!std::isfinite(degrees)) {
    Debug::LogError("PHYSICS: slope limit of '" + gameObject()->name() + "' must be finite; kept");
    return;
  }
  // A finite value out of range is clamped, not refused.
  slopeLimit_ = std::clamp(degrees, 0.0f, 180.0f);
}

void CharacterController::SetSkinWidth(float width) {
  if (CheckPositive(width, "skin width", skinWidth_)) skinWidth_ = width;
}

void CharacterController::SetMinMoveDistance(float distance) {
  if (!std::isfinite(distance) || distance < 0.0f) {
    Debug::LogError("PHYSICS: min move distance of '" + gameObject()->name() + "' must be finite and not negative; kept");
    return;
  }
  minMoveDistance_ = distance;
}

// ============================================================ shape

void CharacterController::ScaledDimensions(float& radius, float& height) const {
  Vector3 s = ShapeScale();
  const std::string& owner = gameObject()->name();
  // The capsule stands along y, so the larger of the x and z scales sets its radius.
  radius = shape::Usable(radius_ * std::max(s.x, s.z), "controller radius", owner);
  // The height is at least two radii, so CreateShape never passes a negative cylinder: radius 1.5
  // with height 2 becomes height 3, a sphere.
  height = std::max(shape::Usable(height_ * s.y, "controller height", owner), 2.0f * radius);
}

// The scale argument is unused because ScaledDimensions fetches the shape scale itself.
std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const Vector3&) {
  float r = 0.0f, h = 0.0f;
  ScaledDimensions(r, h);
  return std::make_unique<btCapsuleShape>(r, h - 2.0f * r);
}

float CharacterController::Volume(const Vector3& scale) const {
  float r = radius_ * std::max(scale.x, scale.z);
  float h = std::max(0.0f, height_ * scale.y - 2.0f * r);
  return Mathf::PI * r * r * (h + 4.0f / 3.0f * r);
}

// ============================================================ moving

CharacterController::Sweep CharacterController::Cast(const Vector3& from, const Vector3& delta) const {
  Sweep out;
  const float length = delta.magnitude();
  // A sweep this short counts as free, which also avoids a cast without direction.
  if (length < 1e-7f) return out;
  const btVector3 a = bt::ToBt(from), b = bt::ToBt(from + delta);
  SweepFilter f(a, b);
  f.self = object_.get();
  f.world = world_;
  f.layer = gameObject()->layer();
  // The identity rotation keeps the capsule upright however the object is turned.
  btTransform ta(btQuaternion::getIdentity(), a), tb(btQuaternion::getIdentity(), b);
  world_->dynamics().convexSweepTest(static_cast<const btConvexShape*>(shape_.get()), ta, tb, f, 0.0f);
  if (!f.hasHit()) return out;
  out.hit = true;
  // The hit fraction becomes a distance: 0.25 of a sweep of length 2 is 0.5.
  out.distance = f.m_closestHitFraction * length;
  out.point = bt::FromBt(f.m_hitPointWorld);
  out.normal = bt::FromBt(f.m_hitNormalWorld).normalized();
  out.collider = f.collider;
  return out;
}

Vector3 CharacterController::Depenetrate(const Vector3& position) const {
  Vector3 p = position;
  for (int i = 0; i < 4; ++i) {
    // contactTest works from the object's own transform, so the object is put at the trial
    // position. It stays there until Place sets the final one.
    object_->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::ToBt(p)));
    OverlapFilter f;
    f.self = object_.get();
    f.world = world_;
    f.layer = gameObject()->layer();
    world_->dynamics().contactTest(object_.get(), f);
    if (f.push.length2() < 1e-10f) break;
    // Goes a little further than the overlap so the next sweep starts clear. Since one push can
    // lead into another obstacle, the test is repeated up to four times.
    p += bt::FromBt(f.push) + bt::FromBt(f.push.normalized()) * kContactGap;
  }
  return p;
}

void CharacterController::Record(const Sweep& s, const Vector3& motion) {
  // Hits beyond kMaxHits are not reported, but they still stop the motion.
  if (!s.collider || hitCount_ >= kMaxHits) return;
  ControllerColliderHit& h = hits_[static_cast<size_t>(hitCount_++)];
  h.controller_ = this;
  h.collider_ = s.collider;
  h.point_ = s.point;
  h.normal_ = s.normal;
  h.moveDirection_ = motion.normalized();
  h.moveLength_ = motion.magnitude();
}

void CharacterController::SlideSideways(Vector3& position, Vector3 motion, const Vector3& fullMotion) {
  // A surface is walkable when its normal's y reaches this cosine: a limit of 45 degrees gives
  // 0.707, and a slope of 30 degrees, with 0.866, passes.
  const float walkable = std::cos(slopeLimit_ * Mathf::Deg2Rad);
  for (int i = 0; i < kSlideIterations && motion.sqrMagnitude() > 1e-12f; ++i) {
    Sweep s = Cast(position, motion);
    if (!s.hit) {
      position += motion;
      return;
    }
    const float length = motion.magnitude();
    const Vector3 dir = motion / length;
    // Stops short of the surface by the gap, and never moves back when the hit is closer than
    // that.
    const float advance = std::max(0.0f, s.distance - kContactGap);
    position += dir * advance;
    Record(s, fullMotion);
    // What is left of the way: a motion of 1 that hits at 0.405 advances 0.4 and keeps 0.6.
    motion = dir * (length - advance);
    if (s.normal.y >= walkable) {
      flags_ |= CollisionFlags::Below;
      // Removing the part along the normal turns the motion into the slope: 0.6 along x on a 30
      // degree rise becomes about (0.45, 0.26, 0).
      motion -= s.normal * Vector3::Dot(motion, s.normal);  // up the slope
    } else {
      flags_ |= s.normal.y < -0.7f ? CollisionFlags::Above : CollisionFlags::Sides;
      // The normal is levelled first, so a surface that is too steep acts as an upright wall and
      // cannot be climbed.
      Vector3 wall(s.normal.x, 0.0f, s.normal.z);
      wall.Normalize();
      // A normal pointing straight down has no level part to slide along, so the sideways move
      // ends.
      if (wall == Vector3::zero()) return;
      motion -= wall * Vector3::Dot(motion, wall);  // along the wall, level
      // Drops any climb gained on a slope in an earlier round.
      motion.y = std::min(motion.y, 0.0f);
    }
  }
}

void CharacterController::Place(const Vector3& capsuleCenter) {
  Transform* t = transform();
  // Taken through the transform, so the offset includes the object's rotation and scale.
  const Vector3 offset = t->TransformPoint(center_) - t->position();
  t->SetPosition(capsuleCenter - offset);
  if (object_) {
    object_->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::ToBt(capsuleCenter)));
    // Refreshes the broadphase box now, so queries made before the next physics step find the
    // capsule at its new place.
    world_->dynamics().updateSingleAabb(object_.get());
    seenVersion_ = t->version();
  }
}

bool CharacterController::Walk(Vector3& pos, const Vector3& motion, float stepUp, float& landedOn) {
  // Reset here as well as in Move, because Move may walk twice and the failed try must leave no
  // flags or hits.
  flags_ = CollisionFlags::None;
  hitCount_ = 0;
  const Vector3 level(motion.x, 0.0f, motion.z);
  const float rise = std::max(motion.y, 0.0f), fall = std::max(-motion.y, 0.0f);
  // Up by the step height (and any upward motion), across, then down again onto the step.
  float climbed = 0.0f;
  if (stepUp + rise > 0.0f) {
    Sweep s = Cast(pos, Vector3(0.0f, stepUp + rise, 0.0f));
    climbed = s.hit ? std::max(0.0f, s.distance - kContactGap) : stepUp + rise;
    // A ceiling met by the step lift alone is not reported, since the caller asked for no upward
    // motion.
    if (s.hit && rise > 0.0f) {
      flags_ |= CollisionFlags::Above;
      Record(s, motion);
    }
    pos.y += climbed;
  }
  SlideSideways(pos, level, motion);
  // Gives back the step lift but not the asked rise: step 0.3 and rise 0.1 climb 0.4 and drop 0.3.
  // With a fall of 0.05 and no rise, 0.3 is climbed and 0.35 dropped.
  const float drop = std::max(0.0f, climbed - rise) + fall;
  if (drop <= 0.0f) return false;
  Sweep s = Cast(pos, Vector3(0.0f, -drop, 0.0f));
  if (!s.hit) {
    pos.y -= drop;
    return false;
  }
  pos.y -= std::max(0.0f, s.distance - kContactGap);
  // Landing on ground steeper than the slope limit counts as Sides, not Below.
  flags_ |= s.normal.y >= std::cos(slopeLimit_ * Mathf::Deg2Rad) ? CollisionFlags::Below : CollisionFlags::Sides;
  Record(s, motion);
  landedOn = s.point.y;
  return true;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
  if (!motion.IsFinite()) {
    Debug::LogError("PHYSICS: CharacterController.Move on '" + gameObject()->name() + "' refused a non-finite motion");
    return flags_;
  }
  Transform* t = transform();
  const Vector3 before = t->position();
  // Without a world or a Bullet object, or when switched off, the transform moves freely and
  // nothing is hit.
  if (!world_ || !object_ || !isActiveAndEnabled()) {
    t->SetPosition(before + motion);
    return flags_ = CollisionFlags::None;
  }
  world_->SyncTransforms();
  flags_ = CollisionFlags::None;
  hitCount_ = 0;
  // Runs before the distance check, so a controller that is asked for no motion is still pushed
  // out of overlaps.
  Vector3 pos = Depenetrate(t->TransformPoint(center_));
  if (motion.magnitude() >= minMoveDistance_) {
    const Vector3 level(motion.x, 0.0f, motion.z);
    const bool sideways = level.sqrMagnitude() > 1e-12f;
    Vector3 end = pos;
    float landedOn = 0.0f;
    // The step lift is used just for sideways motion; a plain jump or fall goes straight up or
    // down.
    const bool landed = Walk(end, motion, sideways ? stepOffset_ : 0.0f, landedOn);
    // A step may only climb obstacles up to stepOffset above the feet: landing higher (on the
    // edge of a ledge) means the step failed, and the move is made again without stepping.
    const auto* capsule = static_cast<const btCapsuleShape*>(shape_.get());
    // Bullet's half height leaves out the caps, so the radius is added: cylinder 1 and radius 0.5
    // put the feet 1 below the centre.
    const float feet = pos.y - capsule->getHalfHeight() - capsule->getRadius();
    // With the feet at 0 and a step of 0.3, landing at 0.35 is above 0.305 and is walked again
    // from the start position.
    if (sideways && landed && landedOn > feet + stepOffset_ + kContactGap) {
      end = pos;
      Walk(end, motion, 0.0f, landedOn);
    }
    pos = end;
  }
  Place(pos);
  const float dt = Time::deltaTime();
  // Measured from the real displacement, so it includes the push out of overlaps and shrinks when
  // the way is blocked.
  velocity_ = dt > 0.0f ? (t->position() - before) / dt : Vector3::zero();
  // Reports go to the controller's own scripts, after the move.
  for (int i = 0; i < hitCount_; ++i) {
    ControllerColliderHit& hit = hits_[static_cast<size_t>(i)];
    const auto& comps = gameObject()->components();
    for (size_t k = 0; k < comps.size(); ++k) {
      auto* mb = dynamic_cast<MonoBehaviour*>(comps[k].get());
      if (!mb || !mb->isActiveAndEnabled()) continue;
      // A script that throws a std::exception does not keep the others from their report.
      try {
        mb->OnControllerColliderHit(hit);
      } catch (const std::exception& e) {
        Debug::LogException(e);
      }
    }
  }
  return flags_;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
  const float dt = Time::deltaTime();
  // The fall speed builds up over calls in the air and returns to 0 on the ground. At -9.81 and dt
  // 0.02 the first airborne call reaches about -0.196 and moves down 0.0039. The y of the given
  // speed is ignored.
  fallSpeed_ = isGrounded() ? 0.0f : fallSpeed_ + (world_ ? world_->gravity().y : -9.81f) * dt;
  Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  return isGrounded();
}

// ============================================================ the hit record

Rigidbody* ControllerColliderHit::rigidbody() const { return collider_ ? collider_->attachedRigidbody() : nullptr; }

GameObject* ControllerColliderHit::gameObject() const {
  // A collider attached to a body reports the body's object, which may differ from the collider's
  // own.
  if (Rigidbody* rb = rigidbody()) return rb->gameObject();
  return collider_ ? collider_->gameObject() : nullptr;
}

Transform* ControllerColliderHit::transform() const {
  GameObject* go = gameObject();
  return go ? go->transform() : nullptr;
}

}  // namespace eng

ENG_REGISTER(eng::CharacterController);

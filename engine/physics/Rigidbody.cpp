/*
 * Ties a scene transform to a Bullet body whose origin lies at the centre of mass, com_ away from
 * the transform's own position. Rebuild turns the attached solid colliders into one shape, mass
 * and inertia, and takes the pose from the transform. Around each step, PrepareStep carries
 * transform changes and pending move targets into Bullet, and FinishStep copies the result back.
 * seenVersion_ separates a script's transform writes from the body's own, and the last good pose
 * is the fallback when a value stops being finite. Setters check their input, then either act on
 * Bullet at once or leave work for the next PrepareStep.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <LinearMath/btTransformUtil.h>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTags.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace eng {
namespace {

constexpr float kPoseEpsilon = 1e-5f;

// The dot product is taken as an absolute value because q and -q are the same rotation. The limit
// of 1 - 1e-6 lets through a turn of roughly 0.16 degrees, so rounding in relative poses does not
// count as movement.
bool SamePose(const Vector3& p0, const Quaternion& q0, const Vector3& p1, const Quaternion& q1) {
  return (p0 - p1).sqrMagnitude() < kPoseEpsilon * kPoseEpsilon && std::fabs(Quaternion::Dot(q0, q1)) > 1.0f - 1e-6f;
}

// Bullet damps by (1 - d)^dt per step; this d gives the common engines' 1 / (1 + drag·dt).
float DampingFor(float drag, float dt) {
  // Besides meaning no damping, this keeps a zero dt out of the 1 / dt exponent below.
  if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
  // With drag 1 and dt 0.02 the wanted factor per step is 1 / 1.02 = 0.980; raised to the power 50
  // it is about 0.371, so d is about 0.629, and Bullet's (1 - d)^0.02 gives 0.980 again.
  return 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
}

}  // namespace

Rigidbody::Rigidbody() {
  // The empty compound gives the Bullet body a shape to point at before any collider is attached.
  // The body is built without a motion state, so poses pass only through PlaceBody and
  // TransformPose.
  compound_ = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get(), bt::ToBt(inertia_));
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  body_->setUserIndex(bt::kBodyTag);
  PhysicsWorld::ApplyMaterialMode(*body_, false);
}

Rigidbody::~Rigidbody() {
  if (world_) world_->UnregisterBody(this);
}

// Values read from a scene file did not pass the setters: hold them to the same rules.
void Rigidbody::Awake() {
  // Takes the field by reference and repairs it in place. NaN and infinity fail the isfinite test,
  // so they get the fallback just as a negative number does.
  auto fix = [this](float& v, float fallback, bool positive, const char* what) {
    if (std::isfinite(v) && (positive ? v > 0.0f : v >= 0.0f)) return;
    Debug::LogError(std::string("PHYSICS: ") + what + " " + std::to_string(v) + " of '" + gameObject()->name() +
                    "' is not usable; " + std::to_string(fallback) + " used");
    v = fallback;
  };
  fix(mass_, 1.0f, true, "mass");
  fix(drag_, 0.0f, false, "drag");
  fix(angularDrag_, 0.05f, false, "angular drag");
  fix(maxAngularVelocity_, 7.0f, false, "max angular velocity");
  constraints_ &= static_cast<int>(RigidbodyConstraints::FreezeAll);
  // A stand-by value proportional to the mass, which SetMass can scale; Rebuild replaces it with
  // the inertia of the real shapes.
  inertia_ = Vector3::one() * mass_;
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().RegisterBody(this); }

void Rigidbody::OnDisable() {
  if (world_) world_->UnregisterBody(this);
}

// ============================================================ checks

bool Rigidbody::CheckVector(const Vector3& v, const char* what) const {
  if (v.IsFinite()) return true;
  Debug::LogError(std::string("PHYSICS: ") + what + " of '" + gameObject()->name() + "' refused: it is not finite");
  return false;
}

bool Rigidbody::CanPush() const { return InWorld() && !isKinematic_; }

// ============================================================ colliders and shape

void Rigidbody::AttachCollider(Collider* c) {
  // Attaching only records the collider; a solid one has no effect on shape or mass until Rebuild
  // runs. Triggers never enter the compound, as Rebuild skips them.
  colliders_.push_back(c);
  c->body_ = this;
  if (c->isTrigger()) world_->AddStatic(c);  // rides the body as its own object
}

// Bullet may still refer to the collider's shape after this, until Rebuild refills the compound or
// sets another shape.
void Rigidbody::DetachCollider(Collider* c) {
  std::erase(colliders_, c);
  if (c->object_) world_->RemoveOwnObject(c);
  c->body_ = nullptr;
}

// Inverse of PlaceBody. With com_ (0, 1, 0), no rotation and a Bullet origin at (0, 5, 0), the
// transform's position is (0, 4, 0).
void Rigidbody::TransformPose(Vector3& position, Quaternion& rotation) const {
  const btTransform& w = body_->getWorldTransform();
  rotation = bt::FromBt(w.getRotation());
  position = bt::FromBt(w.getOrigin()) - rotation * com_;
}

void Rigidbody::PlaceBody(const Vector3& position, const Quaternion& rotation) {
  btTransform t(bt::ToBt(rotation), bt::ToBt(position + rotation * com_));
  body_->setCenterOfMassTransform(t);
  // Refreshes the broadphase bounds now, so that queries made before the next step find the body
  // at its new place.
  if (InWorld() && body_->isInWorld()) world_->dynamics().updateSingleAabb(body_.get());
}

// Recomputes everything derived from the colliders and puts the body back into the world. The
// order matters: com_ must be known before PlaceBody, the shape set before ApplyDetection measures
// it, and the mass set before gravity. A collider passed as reshape gets a new shape even if its
// scale is unchanged.
void Rigidbody::Rebuild(Collider* reshape) {
  if (!world_) return;
  btDiscreteDynamicsWorld& dyn = world_->dynamics();
  const bool wasInWorld = body_->isInWorld();
  // Bullet chooses the broadphase entry and collision group when a body is added, so the body is
  // taken out while its shape and kinematic flag change. This also drops its existing pairs.
  if (wasInWorld) dyn.removeRigidBody(body_.get());
  Transform* t = transform();
  const Vector3 p = t->position();
  const Quaternion q = t->rotation();
  const Quaternion inv = Quaternion::Inverse(q);

  // Shapes and their poses in the transform's frame, weighted by volume.
  struct Part {
    Collider* c;
    float volume;
  };
  // Scratch kept between rebuilds (physics runs on the main thread only): bodies whose child
  // colliders move rebuild every step.
  static std::vector<Part> parts;
  parts.clear();
  float total = 0.0f;
  Vector3 weighted = Vector3::zero();
  remoteColliders_ = false;
  for (Collider* c : colliders_) {
    // Tested before triggers are skipped, so a trigger on another object sets the flag too. The
    // flag makes SyncPose look at child colliders even when this body's own transform has not
    // changed.
    if (c->gameObject() != gameObject()) remoteColliders_ = true;
    if (c->isTrigger()) continue;
    if (c == reshape || !c->shape_ || c->ShapeScale() != c->shapeScale_ || !c->SupportsDynamic()) c->BuildShape();
    if (!c->shape_) continue;
    Vector3 cp;
    Quaternion cq;
    c->WorldPose(cp, cq);
    // Relative poses remove the body's position and rotation but not its scale; scale is compared
    // separately through shapeScale_.
    c->relPosition_ = inv * (cp - p);
    c->relRotation_ = (inv * cq).normalized();
    // The floor keeps total above zero, so the divisions by it stay defined even if each shape
    // reports no volume.
    float v = std::max(c->Volume(c->shapeScale_), 1e-9f);
    total += v;
    weighted += c->relPosition_ * v;
    parts.push_back({c, v});
  }
  auto part = [&](size_t i) -> const Part& { return parts[i]; };
  const size_t n = parts.size();
  // Volumes 1 at x = 0 and 3 at x = 2 give weighted 6 and total 4, so the centre of mass is at x =
  // 1.5.
  com_ = n > 0 ? weighted / total : Vector3::zero();

  btCollisionShape* shape = compound_.get();
  // A single part has its centre of mass at its own relative position, so its offset is zero and
  // only its rotation could call for a compound. Without one, Bullet can use the shape itself.
  const bool direct = n == 1 && std::fabs(part(0).c->relRotation_.w) > 1.0f - 1e-6f;
  // The compound is kept and refilled only when its children differ: a body switched off and
  // on again (a pooled bullet) comes back without touching the heap.
  auto childFrame = [&](size_t i) { return bt::ToBt(part(i).c->relPosition_ - com_, part(i).c->relRotation_); };
  // False for the direct case, so shapes left in the compound from an earlier rebuild are released
  // below.
  bool sameChildren = !direct && static_cast<size_t>(compound_->getNumChildShapes()) == n;
  for (size_t i = 0; sameChildren && i < n; ++i)
    sameChildren = compound_->getChildShape(static_cast<int>(i)) == part(i).c->shape_.get() &&
                   compound_->getChildTransform(static_cast<int>(i)) == childFrame(i);
  if (!sameChildren)
    while (compound_->getNumChildShapes() > 0) compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
  btVector3 inertia(0, 0, 0);
  if (direct) {
    shape = part(0).c->shape_.get();
    shape->calculateLocalInertia(mass_, inertia);
  } else if (n > 0) {
    btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (size_t i = 0; i < n; ++i) {
      const Part& pt = part(i);
      Vector3 offset = pt.c->relPosition_ - com_;
      if (!sameChildren) compound_->addChildShape(childFrame(i), pt.c->shape_.get());
      // Each part gets mass by its share of the volume: with mass 8 and volumes 1 and 3, the parts
      // weigh 2 and 6.
      const float m = mass_ * pt.volume / total;
      btVector3 local(0, 0, 0);
      pt.c->shape_->calculateLocalInertia(m, local);
      btMatrix3x3 r(bt::ToBt(pt.c->relRotation_));
      btMatrix3x3 d(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
      // Turns the part's inertia from its own axes to the body's axes, so that the parts can be
      // summed.
      btMatrix3x3 rotated = r * d * r.transpose();
      const btVector3 o = bt::ToBt(offset);
      const float o2 = o.length2();
      // The parallel axis term |o|² I - o oᵀ, for a part whose centre is off the common one. An
      // offset of (2, 0, 0) gives 0 about x and 4 about y and z, each times the part's mass.
      btMatrix3x3 shift(o2 - o.x() * o.x(), -o.x() * o.y(), -o.x() * o.z(), -o.y() * o.x(), o2 - o.y() * o.y(),
                        -o.y() * o.z(), -o.z() * o.x(), -o.z() * o.y(), o2 - o.z() * o.z());
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) sum[row][col] += rotated[row][col] + m * shift[row][col];
    }
    // Bullet takes local inertia as three values about the body's axes, so just the diagonal of
    // the sum is passed on.
    inertia.setValue(sum[0][0], sum[1][1], sum[2][2]);
  } else {
    inertia.setValue(0.1f * mass_, 0.1f * mass_, 0.1f * mass_);  // a solid ball of radius 0.5
  }
  if (!sameChildren) compound_->recalculateLocalAabb();  // removed children had widened it
  ApplyMaterialMode();
  inertia_ = bt::FromBt(inertia);
  body_->setCollisionShape(shape);
  ApplyMassProperties();
  PlaceBody(p, q);
  if (!wasInWorld) {
    // A body entering the world starts its kinematic motion here; otherwise its first step would
    // get a velocity measured from a stale pose.
    kinematicFromPosition_ = bt::FromBt(body_->getWorldTransform().getOrigin());
    kinematicFromRotation_ = q;
  }
  ApplyFactors();
  ApplyDetection();
  // No step length equals -1, so the next PrepareStep works the damping out again.
  dampingStep_ = -1.0f;
  dyn.addRigidBody(body_.get());
  if (isKinematic_)
    body_->forceActivationState(DISABLE_DEACTIVATION);
  else
    body_->activate(true);
  // Must follow addRigidBody, which gives a dynamic body the world's gravity unless the body's
  // flag forbids it.
  ApplyGravity();
  seenVersion_ = t->version();
  lastGoodPosition_ = p;
  lastGoodRotation_ = q;
  world_->BodyChanged(this);
}

void Rigidbody::ApplyMassProperties() {
  int flags = body_->getCollisionFlags();
  if (isKinematic_) {
    body_->setMassProps(0.0f, btVector3(0, 0, 0));
    // Bullet marks a body of zero mass as static. The flags were read before setMassProps, so
    // writing them back with the static bit cleared leaves the body kinematic only.
    flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    body_->setMassProps(mass_, bt::ToBt(inertia_));
    flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  }
  body_->setCollisionFlags(flags);
  body_->updateInertiaTensor();
}

// One solid collider with its own material is enough to turn the callback on for the whole body.
void Rigidbody::ApplyMaterialMode() {
  bool custom = false;
  for (const Collider* c : colliders_) custom = custom || (!c->isTrigger() && !c->HasDefaultMaterial());
  PhysicsWorld::ApplyMaterialMode(*body_, custom);
}

// Bullet stores gravity as a force, acceleration times mass, so this has to run again after the
// mass changes. The flag stops Bullet from overwriting a zero gravity with the world's.
void Rigidbody::ApplyGravity() {
  if (!isKinematic_ && useGravity_) {
    body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(bt::ToBt(world_ ? world_->gravity() : Vector3(0.0f, -9.81f, 0.0f)));
  } else {
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(btVector3(0, 0, 0));
  }
}

void Rigidbody::ApplyDamping(float dt) {
  body_->setDamping(DampingFor(drag_, dt), DampingFor(angularDrag_, dt));
  dampingStep_ = dt;
}

void Rigidbody::ApplyFactors() {
  // Bullet multiplies forces and impulses by these factors for each axis, so 0 blocks the axis and
  // 1 leaves it free.
  auto free = [this](RigidbodyConstraints f) { return HasFlag(constraints(), f) ? 0.0f : 1.0f; };
  body_->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                   free(RigidbodyConstraints::FreezePositionZ)));
  body_->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                    free(RigidbodyConstraints::FreezeRotationZ)));
}

void Rigidbody::ApplyDetection() {
  // Out of the world the shape may be a collider's that has gone; Rebuild applies it on return.
  if (!InWorld()) return;
  if (collisionDetectionMode_ == CollisionDetectionMode::Discrete) {
    body_->setCcdMotionThreshold(0.0f);
    body_->setCcdSweptSphereRadius(0.0f);
    return;
  }
  btVector3 centre;
  btScalar radius = 0.0f;
  body_->getCollisionShape()->getBoundingSphere(centre, radius);
  // Continuous detection starts once a step moves the body farther than the threshold. A bounding
  // radius of 0.5 gives a threshold of 0.25 and a swept sphere of 0.2, small enough to stay inside
  // the bounding sphere.
  body_->setCcdMotionThreshold(radius * 0.5f);
  body_->setCcdSweptSphereRadius(radius * 0.4f);
}

// ============================================================ stepping

bool Rigidbody::GeometryStale(bool transformChanged) const {
  // Decides whether SyncPose needs a full Rebuild or can just place the body. Colliders on the
  // body's own object are checked only for scale, and only after a transform change; those on
  // other objects can move on their own, so their relative pose is compared as well.
  for (Collider* c : colliders_) {
    if (c->isTrigger()) continue;
    const bool remote = c->gameObject() != gameObject();
    if (!transformChanged && !remote) continue;
    if (c->ShapeScale() != c->shapeScale_) return true;
    if (!remote) continue;
    Transform* t = transform();
    const Quaternion inv = Quaternion::Inverse(t->rotation());
    Vector3 cp;
    Quaternion cq;
    c->WorldPose(cp, cq);
    if (!SamePose(inv * (cp - t->position()), (inv * cq).normalized(), c->relPosition_, c->relRotation_)) return true;
  }
  return false;
}

void Rigidbody::SyncPose() {
  if (!InWorld()) return;
  Transform* t = transform();
  const bool changed = t->version() != seenVersion_;
  // Rebuild reads the pose from the transform too, so nothing is left to place afterwards.
  if ((changed || remoteColliders_) && GeometryStale(changed)) {
    Rebuild();
    return;
  }
  if (!changed) return;
  if (t->parent() != parentSeen_) {
    parentSeen_ = t->parent();
    world_->nestingDirty_ = true;
  }
  const Vector3 p = t->position();
  const Quaternion q = t->rotation();
  if (!p.IsFinite() || !q.IsFinite()) {
    Debug::LogError("PHYSICS: '" + gameObject()->name() + "' was moved to a non-finite pose; its body stays where it was");
    // The transform is put back as well, and the write is noted so that the next sync does not
    // take it for a script's move.
    t->SetPositionAndRotation(lastGoodPosition_, lastGoodRotation_);
    NoteTransformWritten();
    return;
  }
  PlaceBody(p, q);
  NoteTransformWritten();
  lastGoodPosition_ = p;
  lastGoodRotation_ = q;
  if (!isKinematic_) body_->activate(true);
}

// Syncing comes before the move targets, so a MovePosition or MoveRotation target wins over a
// transform change made before the same step.
void Rigidbody::PrepareStep(float dt) {
  if (!InWorld()) return;
  if (dampingStep_ != dt) ApplyDamping(dt);
  SyncPose();
  const bool moved = hasMovePosition_ || hasMoveRotation_;
  Vector3 p;
  Quaternion q;
  if (moved) {
    // Starts from the current pose so that a lone MovePosition keeps the rotation, and a lone
    // MoveRotation the position.
    TransformPose(p, q);
    if (hasMovePosition_) p = movePosition_;
    if (hasMoveRotation_) q = moveRotation_;
    hasMovePosition_ = hasMoveRotation_ = false;
  }
  if (isKinematic_) {
    // Moves from last step's pose to the target within this step, so contacts push properly.
    if (moved) PlaceBody(p, q);
    // Both poses are those of the centre of mass. Moving 0.1 along x in a step of 0.02 gives a
    // velocity of 5. Since SetPosition and SetRotation reset the starting pose, they move a
    // kinematic body without giving it speed.
    btTransform from(bt::ToBt(kinematicFromRotation_), bt::ToBt(kinematicFromPosition_));
    const btTransform& to = body_->getWorldTransform();
    btVector3 lin, ang;
    btTransformUtil::calculateVelocity(from, to, dt, lin, ang);
    body_->setLinearVelocity(lin);
    body_->setAngularVelocity(ang);
    kinematicFromPosition_ = bt::FromBt(to.getOrigin());
    kinematicFromRotation_ = bt::FromBt(to.getRotation());
    // Tells FinishStep that the transform is behind the body; after a plain transform move the two
    // already agree.
    movedByScript_ = movedByScript_ || moved;
    return;
  }
  if (moved) {
    PlaceBody(p, q);
    body_->activate(true);
  }
  // Taken before the step, so it holds the velocity from before contacts change it.
  preStepVelocity_ = bt::FromBt(body_->getLinearVelocity());
}

// Has to follow the body's own transform writes. Otherwise SyncPose would see a script's move and
// wake the body again each step.
void Rigidbody::NoteTransformWritten() { seenVersion_ = transform()->version(); }

// Sleeping bodies, and kinematic ones without a move target, are skipped because their transform
// is already right.
void Rigidbody::FinishStep() {
  if (!InWorld()) return;
  if (isKinematic_) {
    if (!movedByScript_) return;
    movedByScript_ = false;
  } else if (!body_->isActive()) {
    return;
  }
  Vector3 p;
  Quaternion q;
  TransformPose(p, q);
  const Vector3 v = velocity(), w = angularVelocity();
  if (!p.IsFinite() || !q.IsFinite() || !v.IsFinite() || !w.IsFinite()) {
    Debug::LogError("PHYSICS: '" + gameObject()->name() +
                    "' reached a non-finite pose or velocity; it is put back at its last good pose, at rest");
    PlaceBody(lastGoodPosition_, lastGoodRotation_);
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // Drops forces still stored on the body, so that a bad one cannot act again in the next step.
    body_->clearForces();
    p = lastGoodPosition_;
    q = lastGoodRotation_;
  } else if (!isKinematic_ && w.sqrMagnitude() > maxAngularVelocity_ * maxAngularVelocity_) {
    // Scales the vector and so keeps the spin axis: with a limit of 7, (0, 14, 0) becomes (0, 7,
    // 0).
    body_->setAngularVelocity(bt::ToBt(w * (maxAngularVelocity_ / w.magnitude())));
  }
  transform()->SetPositionAndRotation(p, q);
  NoteTransformWritten();
  lastGoodPosition_ = p;
  lastGoodRotation_ = q;
}

void Rigidbody::WriteTransform() {
  Vector3 p;
  Quaternion q;
  TransformPose(p, q);
  transform()->SetPositionAndRotation(p, q);
}

// ============================================================ settings

void Rigidbody::SetMass(float mass) {
  if (!std::isfinite(mass) || mass <= 0.0f) {
    Debug::LogError("PHYSICS: mass " + std::to_string(mass) + " of '" + gameObject()->name() +
                    "' refused: it must be positive and finite; kept " + std::to_string(mass_));
    return;
  }
  // For an unchanged shape, inertia grows in proportion to mass, so no Rebuild is needed; going
  // from 2 to 6 triples it. The division needs the old mass_, which Awake and the check above keep
  // positive.
  inertia_ = inertia_ * (mass / mass_);
  mass_ = mass;
  ApplyMassProperties();
  ApplyGravity();
}

void Rigidbody::SetDrag(float drag) {
  if (!std::isfinite(drag) || drag < 0.0f) {
    Debug::LogError("PHYSICS: drag " + std::to_string(drag) + " of '" + gameObject()->name() +
                    "' refused: it must be finite and not negative; kept " + std::to_string(drag_));
    return;
  }
  drag_ = drag;
  dampingStep_ = -1.0f;
}

void Rigidbody::SetAngularDrag(float drag) {
  if (!std::isfinite(drag) || drag < 0.0f) {
    Debug::LogError("PHYSICS: angular drag " + std::to_string(drag) + " of '" + gameObject()->name() +
                    "' refused: it must be finite and not negative; kept " + std::to_string(angularDrag_));
    return;
  }
  angularDrag_ = drag;
  dampingStep_ = -1.0f;
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
  if (!std::isfinite(radiansPerSecond) || radiansPerSecond < 0.0f) {
    Debug::LogError("PHYSICS: max angular velocity of '" + gameObject()->name() + "' must be finite and not negative");
    return;
  }
  maxAngularVelocity_ = radiansPerSecond;
}

Vector3 Rigidbody::worldCenterOfMass() const { return bt::FromBt(body_->getWorldTransform().getOrigin()); }

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  ApplyGravity();
  // Bullet applies no gravity to a sleeping body, so without waking it would stay in the air.
  if (InWorld()) body_->activate(true);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  // Switching either way keeps the pose and clears the motion.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->clearForces();
  if (!InWorld()) return;
  Rebuild();  // new pair rules, new mass, concave meshes may change shape
  // The starting pose is not updated while the body is dynamic, and Rebuild sets it only for a
  // body that was out of the world. Resetting it here keeps the first kinematic step from seeing a
  // jump.
  kinematicFromPosition_ = bt::FromBt(body_->getWorldTransform().getOrigin());
  kinematicFromRotation_ = bt::FromBt(body_->getWorldTransform().getRotation());
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = static_cast<int>(constraints);
  ApplyFactors();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  // Clears the rotation bits first, so position freezes survive either way.
  int bits = constraints_ & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
  if (freeze) bits |= static_cast<int>(RigidbodyConstraints::FreezeRotation);
  SetConstraints(static_cast<RigidbodyConstraints>(bits));
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  collisionDetectionMode_ = mode;
  ApplyDetection();
}

// ============================================================ motion

Vector3 Rigidbody::velocity() const { return bt::FromBt(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vector3& velocity) {
  // The vector is checked first, so a non-finite value is logged even for a kinematic body, while
  // a finite one is ignored silently.
  if (!CheckVector(velocity, "velocity") || isKinematic_) return;
  body_->setLinearVelocity(bt::ToBt(velocity));
  if (InWorld()) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return bt::FromBt(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  if (!CheckVector(velocity, "angular velocity") || isKinematic_) return;
  body_->setAngularVelocity(bt::ToBt(velocity));
  if (InWorld()) body_->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  // Bullet expects the point relative to the centre of mass and returns v + w × r. With v zero, w
  // (0, 0, 2) and r (1, 0, 0), the point moves at (0, 2, 0).
  return bt::FromBt(body_->getVelocityInLocalPoint(bt::ToBt(worldPoint) - body_->getWorldTransform().getOrigin()));
}

// In the world this reads the Bullet body, so a transform changed by a script shows here only
// after SyncPose.
Vector3 Rigidbody::position() const {
  if (!InWorld()) return transform()->position();
  Vector3 p;
  Quaternion q;
  TransformPose(p, q);
  return p;
}

Quaternion Rigidbody::rotation() const {
  if (!InWorld()) return transform()->rotation();
  return bt::FromBt(body_->getWorldTransform().getRotation());
}

// Moves transform and body at once, without waiting for the step, and leaves a dynamic body's
// velocity as it was.
void Rigidbody::SetPosition(const Vector3& position) {
  if (!CheckVector(position, "position")) return;
  transform()->SetPosition(position);
  if (!InWorld()) return;
  PlaceBody(position, rotation());
  NoteTransformWritten();
  lastGoodPosition_ = position;
  kinematicFromPosition_ = bt::FromBt(body_->getWorldTransform().getOrigin());
  if (!isKinematic_) body_->activate(true);
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
  if (!rotation.IsFinite()) {
    Debug::LogError("PHYSICS: rotation of '" + gameObject()->name() + "' refused: it is not finite");
    return;
  }
  Vector3 p = position();
  transform()->SetRotation(rotation);
  if (!InWorld()) return;
  PlaceBody(p, rotation.normalized());
  NoteTransformWritten();
  lastGoodRotation_ = rotation.normalized();
  // Turning about the transform's position swings the centre of mass. With com_ (1, 0, 0), a
  // quarter turn about z takes its offset to (0, 1, 0), so the starting position must be reset
  // along with the rotation.
  kinematicFromPosition_ = bt::FromBt(body_->getWorldTransform().getOrigin());
  kinematicFromRotation_ = rotation.normalized();
  if (!isKinematic_) body_->activate(true);
}

// Only stores the target; the next PrepareStep in the world uses it once, and a later call before
// then replaces it.
void Rigidbody::MovePosition(const Vector3& position) {
  if (!CheckVector(position, "MovePosition target")) return;
  movePosition_ = position;
  hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (!rotation.IsFinite()) {
    Debug::LogError("PHYSICS: MoveRotation target of '" + gameObject()->name() + "' refused: it is not finite");
    return;
  }
  moveRotation_ = rotation.normalized();
  hasMoveRotation_ = true;
}

// ============================================================ forces

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!CheckVector(force, "force") || !CanPush()) return;
  const btVector3 f = bt::ToBt(force);
  switch (mode) {
    case ForceMode::Force: body_->applyCentralForce(f); break;
    // Bullet divides by the mass, so multiplying first makes the result independent of it:
    // acceleration 3 at mass 4 is force 12. Forces build up until the step, while impulses change
    // the velocity at once.
    case ForceMode::Acceleration: body_->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: body_->applyCentralImpulse(f * mass_); break;
  }
  body_->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  if (!CheckVector(force, "force") || !CheckVector(worldPoint, "force position") || !CanPush()) return;
  // The lever arm runs from the centre of mass, not from the transform's position.
  const btVector3 rel = bt::ToBt(worldPoint) - body_->getWorldTransform().getOrigin();
  btVector3 f = bt::ToBt(force);
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f *= mass_;
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    body_->applyForce(f, rel);
  else
    body_->applyImpulse(f, rel);
  body_->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!CheckVector(torque, "torque") || !CanPush()) return;
  btVector3 t = bt::ToBt(torque);
  // Mass-free modes scale by the inertia so the angular change is the same for any body.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    const btMatrix3x3& r = body_->getWorldTransform().getBasis();
    // Inertia is given along the body's axes, so the vector is turned into them, scaled and turned
    // back. With no rotation, inertia (2, 4, 2) makes (0, 3, 0) into (0, 12, 0), which Bullet
    // divides back to 3.
    t = r * (bt::ToBt(inertia_) * (r.transpose() * t));
  }
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    body_->applyTorque(t);
  else
    body_->applyTorqueImpulse(t);
  body_->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

// ============================================================ sleeping

bool Rigidbody::IsSleeping() const { return InWorld() && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
  if (!InWorld() || isKinematic_) return;
  // Clearing the motion first keeps the body from carrying on with its old speed when it wakes.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (InWorld() && !isKinematic_) body_->activate(true);
}

}  // namespace eng

ENG_REGISTER(eng::Rigidbody);

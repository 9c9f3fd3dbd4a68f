#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletHeap.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactPump.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsTags.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"

namespace eng {
namespace {

// The collider a contact-callback wrapper belongs to: the nearest shape we tagged, so compound
// children and mesh triangles resolve to their collider.
const Collider* ColliderOfWrapper(const btCollisionObjectWrapper* w) {
  for (const btCollisionObjectWrapper* p = w; p; p = p->m_parent)
    if (void* user = p->getCollisionShape()->getUserPointer()) return static_cast<const Collider*>(user);
  return PhysicsWorld::OwnColliderOf(w->getCollisionObject());
}

// Bullet multiplies friction and restitution; we combine the two materials instead.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
  static const PhysicMaterial fallback;
  const Collider* a = ColliderOfWrapper(w0);
  const Collider* b = ColliderOfWrapper(w1);
  const PhysicMaterial& ma = a ? a->material() : fallback;
  const PhysicMaterial& mb = b ? b->material() : fallback;
  cp.m_combinedFriction =
      PhysicMaterial::Combine(ma.dynamicFriction, mb.dynamicFriction, ma.frictionCombine, mb.frictionCombine);
  cp.m_combinedRestitution = PhysicMaterial::Combine(ma.bounciness, mb.bounciness, ma.bounceCombine, mb.bounceCombine);
  return true;
}

struct PairFilter final : btOverlapFilterCallback {
  const PhysicsWorld* world = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return world->ShouldPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                             static_cast<const btCollisionObject*>(p1->m_clientObject));
  }
};

}  // namespace

// Bullet keeps contact manifolds and pair algorithms in fixed pools and falls back to the heap
// once a pool runs out; these sizes keep a few hundred piled-up bodies inside the pools.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 8192;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 8192;
  return info;
}

// The solver's work arrays grow to the most contacts a step has seen; starting them at a busy
// level's size keeps a new pile-up from reallocating them mid-level.
class ReservedSolver : public btSequentialImpulseConstraintSolver {
 public:
  ReservedSolver() {
    constexpr int kContacts = 1024;
    m_tmpSolverBodyPool.reserve(512);
    m_tmpSolverContactConstraintPool.reserve(kContacts);
    m_tmpSolverContactFrictionConstraintPool.reserve(2 * kContacts);
    m_tmpSolverContactRollingFrictionConstraintPool.reserve(kContacts);
    m_orderTmpConstraintPool.reserve(kContacts);
    m_orderFrictionConstraintPool.reserve(2 * kContacts);
  }

 protected:
  // Bullet sizes its index lists to each step's exact contact count, so a pile that keeps
  // finding a few more contacts than ever before reallocates them step after step. They get
  // twice the room the contact lists have (which grow by doubling) before each setup.
  btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                        const btContactSolverInfo& info, btIDebugDraw* debugDraw) override {
    auto atLeast = [](btAlignedObjectArray<int>& list, int room) {
      if (list.capacity() < room) list.reserve(room);
    };
    // Two friction directions put two entries per contact in the contact order.
    atLeast(m_orderTmpConstraintPool, 4 * m_tmpSolverContactConstraintPool.capacity());
    atLeast(m_orderFrictionConstraintPool, 2 * m_tmpSolverContactFrictionConstraintPool.capacity());
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDraw);
  }
};

struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration config{PoolSizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  ReservedSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
};

// ============================================================ lifetime

// Bullet's allocator hook points at the block cache before the world's first allocation.
PhysicsWorld::PhysicsWorld()
    : bt_((BulletHeap::Install(), std::make_unique<Bullet>())), pump_(std::make_unique<ContactPump>(*this)) {
  matrix_ = CollisionMatrix::Project();
  gContactAddedCallback = &CombineMaterials;
  bt_->filter.world = this;
  bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->filter);
  bt_->world.setGravity(bt::ToBt(gravity_));
  // Only moving objects refresh their bounds each step; we refresh static ones when they move.
  bt_->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
  // Normally every component has left already (scenes go before systems); cut any that remain.
  for (Joint* j : joints_) {
    j->Teardown();
    j->world_ = nullptr;
  }
  joints_.clear();
  for (Collider* c : own_)
    if (c->object_) bt_->world.removeCollisionObject(c->object_.get());
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->body_ = nullptr;
  }
  for (Rigidbody* b : bodies_) {
    bt_->world.removeRigidBody(b->body_.get());
    b->world_ = nullptr;
    b->colliders_.clear();
  }
  if (gContactAddedCallback == &CombineMaterials) gContactAddedCallback = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() { return World::Get().GetSystem<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() {
  World* w = World::TryGet();
  return w ? w->FindSystem<PhysicsWorld>() : nullptr;
}

btDiscreteDynamicsWorld& PhysicsWorld::dynamics() { return bt_->world; }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  if (!gravity.IsFinite()) {
    Debug::LogError("PHYSICS: gravity must be finite; kept the current value");
    return;
  }
  gravity_ = gravity;
  bt_->world.setGravity(bt::ToBt(gravity));
  for (Rigidbody* b : bodies_) b->ApplyGravity();
}

// ============================================================ identification

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* o) {
  if (o->getUserIndex() == bt::kBodyTag) return static_cast<Rigidbody*>(o->getUserPointer());
  if (o->getUserIndex() == bt::kColliderTag) return static_cast<Collider*>(o->getUserPointer())->body_;
  return nullptr;
}

Collider* PhysicsWorld::OwnColliderOf(const btCollisionObject* o) {
  return o->getUserIndex() == bt::kColliderTag ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
  if (Collider* own = OwnColliderOf(o)) return own;
  if (o->getUserIndex() != bt::kBodyTag) return nullptr;
  const btCollisionShape* shape = o->getCollisionShape();
  if (!shape->isCompound()) return static_cast<Collider*>(shape->getUserPointer());
  auto* compound = static_cast<const btCompoundShape*>(shape);
  if (childIndex >= 0 && childIndex < compound->getNumChildShapes())
    return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
  return compound->getNumChildShapes() > 0 ? static_cast<Collider*>(compound->getChildShape(0)->getUserPointer())
                                           : nullptr;
}

bool PhysicsWorld::ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
  struct Side {
    const Rigidbody* body = nullptr;
    const GameObject* go = nullptr;
    bool hasBody = false, dynamic = false, trigger = false;
  };
  auto describe = [](const btCollisionObject* o, Side& s) {
    if (o->getUserIndex() == bt::kBodyTag) {
      s.body = static_cast<const Rigidbody*>(o->getUserPointer());
      s.go = s.body->gameObject();
      s.hasBody = true;
      s.dynamic = !s.body->isKinematic();
      return true;
    }
    if (o->getUserIndex() != bt::kColliderTag) return false;
    auto* c = static_cast<const Collider*>(o->getUserPointer());
    s.body = c->body_;
    s.go = c->gameObject();
    s.trigger = c->isTrigger();
    s.hasBody = s.body || c->IsController();
    s.dynamic = s.body && !s.body->isKinematic();
    return true;
  };
  Side sa, sb;
  if (!describe(a, sa) || !describe(b, sb)) return false;
  if (sa.body && sa.body == sb.body) return false;
  if (!matrix_.Collides(sa.go->layer(), sb.go->layer())) return false;
  if (sa.trigger || sb.trigger) return sa.hasBody || sb.hasBody;
  return sa.dynamic || sb.dynamic;
}

// ============================================================ registration

Rigidbody* PhysicsWorld::FindOwner(Collider* c) const {
  for (Transform* t = c->transform(); t; t = t->parent())
    for (auto& comp : t->gameObject()->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->world_ == this && !rb->IsDestroying()) return rb;
  return nullptr;
}

// The nearest body of an object being switched on whose own OnEnable has not come yet (its
// collider came first). Joining it now spares the collider a trip through static geometry.
Rigidbody* PhysicsWorld::FindPendingOwner(Collider* c) const {
  for (Transform* t = c->transform(); t; t = t->parent())
    for (auto& comp : t->gameObject()->components()) {
      auto* rb = dynamic_cast<Rigidbody*>(comp.get());
      if (!rb || rb->IsDestroying()) continue;
      if (rb->world_ == nullptr && rb->awakened() && rb->gameObject()->activeInHierarchy()) return rb;
      return nullptr;  // the nearest body is registered (or elsewhere): the usual rules hold
    }
  return nullptr;
}

namespace {
// Colliders on an object and its active children, without gathering them into a list.
template <typename Fn>
void ForEachActiveCollider(Transform* t, Fn& fn) {
  for (auto& comp : t->gameObject()->components())
    if (auto* c = dynamic_cast<Collider*>(comp.get())) fn(c);
  for (Transform* child : t->children())
    if (child->gameObject()->activeSelf()) ForEachActiveCollider(child, fn);
}
}  // namespace

void PhysicsWorld::RegisterCollider(Collider* c) {
  if (c->world_ == this) return;
  c->world_ = this;
  ++c->epoch_;
  c->seenValid_ = false;
  colliders_.push_back(c);
  if (c->IsController()) {
    AddStatic(c);
    return;
  }
  if (Rigidbody* pending = FindPendingOwner(c)) {
    RegisterBody(pending);  // takes this collider in with its single rebuild
    if (c->body_ == pending) return;
  }
  Rigidbody* owner = FindOwner(c);
  if (owner) {
    owner->AttachCollider(c);
    owner->Rebuild();
  } else {
    AddStatic(c);
  }
}

void PhysicsWorld::UnregisterCollider(Collider* c) {
  if (c->world_ != this) return;
  pump_->Forget(c);
  if (Rigidbody* rb = c->body_) {
    rb->DetachCollider(c);
    // A body whose object is going inactive leaves in the same pass, before any step: a
    // rebuild now is waste. Any other body (even one being destroyed) must drop the shape.
    if (rb->gameObject()->activeInHierarchy()) rb->Rebuild();
  } else {
    RemoveOwnObject(c);
  }
  std::erase(colliders_, c);
  c->world_ = nullptr;
  // The shape stays for the collider's return (a pooled object comes back many times); geometry
  // changed meanwhile drops it.
  if (!c->ShapeReusable()) c->shape_.reset();
}

void PhysicsWorld::ApplyMaterialMode(btCollisionObject& object, bool custom) {
  // Two default materials average to 0.6 friction and no bounce; Bullet multiplies the two
  // objects' values, and sqrt(0.6f) squared is exactly 0.6f.
  static const float kRootFriction = std::sqrt(PhysicMaterial{}.dynamicFriction);
  object.setFriction(kRootFriction);
  object.setRestitution(0.0f);
  const int flags = object.getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  object.setCollisionFlags(custom ? flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : flags);
}

void PhysicsWorld::MaterialChanged(Collider* c) {
  if (c->world_ != this) return;
  if (c->object_) ApplyMaterialMode(*c->object_, !c->HasDefaultMaterial());
  if (Rigidbody* rb = c->body_; rb && !c->isTrigger()) rb->ApplyMaterialMode();
}

void PhysicsWorld::RefreshCollider(Collider* c) {
  if (c->world_ != this) return;
  if (Rigidbody* rb = c->body_) {
    if (c->isTrigger()) {
      RemoveOwnObject(c);
      c->shape_.reset();
      AddStatic(c);
      return;
    }
    rb->Rebuild(c);
    return;
  }
  RemoveOwnObject(c);
  c->shape_.reset();
  AddStatic(c);  // also the first time a shape becomes usable (a mesh arrives late)
}

// An own Bullet object: static geometry, a trigger (static or riding on a body) or a controller.
void PhysicsWorld::AddStatic(Collider* c) {
  const bool keep = c->shape_ && c->ShapeReusable() && c->ShapeScale() == c->shapeScale_;
  if (!keep && !c->BuildShape()) return;
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(c->shape_.get());
  object->setUserPointer(c);
  object->setUserIndex(bt::kColliderTag);
  const bool moving = c->body_ || c->IsController();
  int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  ApplyMaterialMode(*object, !c->HasDefaultMaterial());
  c->object_ = std::move(object);
  Vector3 p;
  Quaternion q;
  c->WorldPose(p, q);
  if (!p.IsFinite() || !q.IsFinite()) {
    Debug::LogError("PHYSICS: collider on '" + c->gameObject()->name() + "' has a non-finite pose; placed at the origin");
    p = Vector3::zero();
    q = Quaternion::identity();
  }
  c->object_->setWorldTransform(bt::ToBt(p, q));
  bt_->world.addCollisionObject(c->object_.get());
  // Static geometry sleeps so resting bodies against it cost nothing; moving objects stay awake.
  c->object_->forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  WakeBodiesAround(*c->object_);
  c->seenVersion_ = c->transform()->version();
  c->seenValid_ = true;
  own_.push_back(c);
}

void PhysicsWorld::RemoveOwnObject(Collider* c) {
  if (!c->object_) return;
  WakeBodiesAround(*c->object_);
  bt_->world.removeCollisionObject(c->object_.get());
  c->object_.reset();
  std::erase(own_, c);
}

void PhysicsWorld::RegisterBody(Rigidbody* rb) {
  if (rb->world_ == this) return;
  rb->world_ = this;
  nestingDirty_ = true;
  bodies_.push_back(rb);
  ReportBodyCount(rb->gameObject()->scene());
  // Colliders already in the world whose nearest body is now this one move into it.
  auto adopt = [this, rb](Collider* c) {
    if (c->world_ != this || c->body_ == rb || c->IsController() || FindOwner(c) != rb) return;
    if (Rigidbody* previous = c->body_) {
      previous->DetachCollider(c);
      previous->Rebuild();
    } else {
      RemoveOwnObject(c);
    }
    rb->AttachCollider(c);
  };
  ForEachActiveCollider(rb->transform(), adopt);
  rb->Rebuild();
}

// Overlapping bodies cost a contact pair each with every other: a pile of thousands makes every
// step take a tenth of a second or more. Said once each time the count passes the mark.
void PhysicsWorld::ReportBodyCount(const Scene* scene) {
  if (bodies_.size() < kManyBodies) {
    if (bodies_.size() < kManyBodies / 2) warnedManyBodies_ = false;
    return;
  }
  if (warnedManyBodies_) return;
  warnedManyBodies_ = true;
  Debug::LogWarning("PHYSICS: " + std::to_string(bodies_.size()) + " rigid bodies in the scene '" +
                    (scene ? scene->name() : std::string()) + "' (more than " + std::to_string(kManyBodies) +
                    " make physics steps slow, most of all when they overlap)");
}

void PhysicsWorld::UnregisterBody(Rigidbody* rb) {
  if (rb->world_ != this) return;
  BodyRemoved(rb);
  if (rb->body_->isInWorld()) bt_->world.removeRigidBody(rb->body_.get());
  rb->world_ = nullptr;
  std::erase(bodies_, rb);
  std::erase(nested_, rb);
  nestingDirty_ = true;
  // Its colliders go back to the nearest other body or become static, unless they are on their
  // way out too (their object is going inactive and their own OnDisable follows).
  // The list keeps its room for the body's return; the loop only adds to other bodies' lists.
  for (Collider* c : rb->colliders_) {
    if (c->object_) RemoveOwnObject(c);
    c->body_ = nullptr;
    if (!c->gameObject()->activeInHierarchy() || c->IsDestroying()) continue;
    if (Rigidbody* other = FindOwner(c)) {
      other->AttachCollider(c);
      other->Rebuild();
    } else {
      AddStatic(c);
    }
  }
  rb->colliders_.clear();
}

void PhysicsWorld::RegisterJoint(Joint* j) {
  if (j->world_ == this) return;
  j->world_ = this;
  joints_.push_back(j);
  j->dirty_ = true;
  j->TryBuild();
}

void PhysicsWorld::UnregisterJoint(Joint* j) {
  if (j->world_ != this) return;
  j->Teardown();
  std::erase(joints_, j);
  j->world_ = nullptr;
}

void PhysicsWorld::BodyChanged(Rigidbody* rb) {
  for (Joint* j : joints_)
    if (j->UsesBody(rb)) {
      j->Teardown();
      j->dirty_ = true;
    }
}

void PhysicsWorld::BodyRemoved(Rigidbody* rb) { BodyChanged(rb); }

// ============================================================ stepping

void PhysicsWorld::CheckOwners() {
  // Static colliders whose transform changed may have been parented under a body; colliders on
  // a body's children may have left it. Either way they re-join their nearest body.
  for (size_t i = 0; i < own_.size(); ++i) {
    Collider* c = own_[i];
    if (c->body_ || c->IsController() || c->transform()->version() == c->seenVersion_) continue;
    if (Rigidbody* rb = FindOwner(c)) {
      RemoveOwnObject(c);
      rb->AttachCollider(c);
      rb->Rebuild();
      --i;
    }
  }
  for (Rigidbody* rb : bodies_) {
    if (!rb->remoteColliders_) continue;
    for (size_t i = 0; i < rb->colliders_.size(); ++i) {
      Collider* c = rb->colliders_[i];
      if (c->gameObject() == rb->gameObject() || FindOwner(c) == rb) continue;
      rb->DetachCollider(c);
      rb->Rebuild();
      if (Rigidbody* other = FindOwner(c)) {
        other->AttachCollider(c);
        other->Rebuild();
      } else {
        AddStatic(c);
      }
      --i;
    }
  }
}

void PhysicsWorld::PlaceOwnObject(Collider* c, bool force) {
  Transform* t = c->transform();
  const uint32_t version = t->version();
  if (!force && c->seenValid_ && version == c->seenVersion_) return;
  c->seenVersion_ = version;
  c->seenValid_ = true;
  if (c->ShapeScale() != c->shapeScale_) {
    RemoveOwnObject(c);
    AddStatic(c);
    return;
  }
  Vector3 p;
  Quaternion q;
  c->WorldPose(p, q);
  if (!p.IsFinite() || !q.IsFinite()) {
    Debug::LogError("PHYSICS: '" + c->gameObject()->name() + "' was moved to a non-finite pose; its collider stays where it was");
    return;
  }
  WakeBodiesAround(*c->object_);
  c->object_->setWorldTransform(bt::ToBt(p, q));
  bt_->world.updateSingleAabb(c->object_.get());
  WakeBodiesAround(*c->object_);
}

// Bullet leaves a body asleep when the static geometry under it moves, changes or goes away;
// sleeping bodies near its old or new place must wake so they fall or get pushed.
void PhysicsWorld::WakeBodiesAround(const btCollisionObject& staticObject) {
  if (!staticObject.isStaticObject()) return;  // moving objects wake what they touch themselves
  btVector3 lo, hi;
  staticObject.getCollisionShape()->getAabb(staticObject.getWorldTransform(), lo, hi);
  const btVector3 slack(0.05f, 0.05f, 0.05f);  // resting contact sits just outside the box
  lo -= slack;
  hi += slack;
  for (Rigidbody* rb : bodies_) {
    btRigidBody* body = rb->body_.get();
    if (!body || body->isActive() || !body->isInWorld()) continue;
    btVector3 bodyLo, bodyHi;
    body->getAabb(bodyLo, bodyHi);
    if (TestAabbAgainstAabb2(lo, hi, bodyLo, bodyHi)) body->activate(true);
  }
}

void PhysicsWorld::RefilterPairs() {
  struct Drop final : btOverlapCallback {
    const PhysicsWorld* world = nullptr;
    bool processOverlap(btBroadphasePair& pair) override {
      // Returning true removes the pair; the cache frees its algorithm and manifold.
      return !world->ShouldPair(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                                static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    }
  } drop;
  drop.world = this;
  bt_->world.getPairCache()->processAllOverlappingPairs(&drop, &bt_->dispatcher);
}

void PhysicsWorld::SyncTransforms() {
  CheckOwners();
  for (Rigidbody* rb : bodies_) rb->SyncPose();
  for (size_t i = 0; i < own_.size(); ++i) PlaceOwnObject(own_[i], false);
}

void PhysicsWorld::PrepareStep(float dt) {
  CheckOwners();
  for (Rigidbody* rb : bodies_) rb->PrepareStep(dt);
  for (size_t i = 0; i < own_.size(); ++i) PlaceOwnObject(own_[i], false);
  for (Joint* j : joints_) {
    if (j->dirty_) j->TryBuild();
    if (j->constraint_) j->BeforeStep(dt);
  }
}

void PhysicsWorld::FinishStep() {
  for (Rigidbody* rb : bodies_) rb->FinishStep();
  // A body under another body is simulated on its own: the parent's write dragged it along,
  // so it is put back, parents before children. Then every dynamic transform counts as seen.
  if (nestingDirty_) RefreshNesting();
  for (Rigidbody* rb : nested_)
    if (!rb->isKinematic()) rb->WriteTransform();
  if (!nested_.empty())
    for (Rigidbody* rb : bodies_)
      if (!rb->isKinematic()) rb->NoteTransformWritten();
  BreakJoints();
}

void PhysicsWorld::RefreshNesting() {
  nestingDirty_ = false;
  nested_.clear();
  for (Rigidbody* rb : bodies_) {
    rb->nestedDepth_ = -1;
    rb->parentSeen_ = rb->transform()->parent();
    int depth = 0;
    bool under = false;
    for (Transform* t = rb->transform()->parent(); t; t = t->parent(), ++depth)
      if (auto* other = t->gameObject()->GetComponent<Rigidbody>(); other && other->world_ == this) under = true;
    if (!under) continue;
    rb->nestedDepth_ = depth;
    nested_.push_back(rb);
  }
  std::sort(nested_.begin(), nested_.end(), [](const Rigidbody* a, const Rigidbody* b) {
    return a->nestedDepth_ != b->nestedDepth_ ? a->nestedDepth_ < b->nestedDepth_
                                              : a->GetInstanceID() < b->GetInstanceID();
  });
}

void PhysicsWorld::BreakJoints() {
  for (Joint* j : joints_)
    if (j->constraint_ && j->ShouldBreak()) j->Break();
}

void PhysicsWorld::OnFixedStep(float dt) {
  if (dt <= 0.0f) return;
  PrepareStep(dt);
  bt_->world.stepSimulation(dt, 0, dt);
  FinishStep();
  ++stepCount_;
  pump_->Run(bt_->dispatcher);
}

}  // namespace eng

// ============================================================ queries

namespace eng {
namespace {

constexpr float kLongestRay = 1e5f;

// Ray filter over our objects: layers, triggers, an ignore list. Compound children are judged
// one by one, so a trigger child or a child on a masked layer does not hide what is behind it.
struct RayFilter : btCollisionWorld::RayResultCallback {
  int layerMask = -1;
  bool hitTriggers = true;
  std::span<Collider* const> ignore;
  bool collectAll = false;
  std::vector<RaycastHit>* all = nullptr;
  float length = 0.0f;
  RaycastHit best;
  btVector3 from, to;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (Collider* own = PhysicsWorld::OwnColliderOf(o)) return hitTriggers || !own->isTrigger();
    return o->getUserIndex() == bt::kBodyTag;
  }

  bool Accept(const Collider* c) const {
    if (!c || (c->isTrigger() && !hitTriggers)) return false;
    if (((static_cast<uint32_t>(layerMask) >> c->gameObject()->layer()) & 1u) == 0) return false;
    return std::find(ignore.begin(), ignore.end(), c) == ignore.end();
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, child);
    if (!Accept(c)) return m_closestHitFraction;
    btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit hit;
    hit.point = bt::FromBt(from.lerp(to, r.m_hitFraction));
    hit.normal = bt::FromBt(normal).normalized();
    hit.distance = r.m_hitFraction * length;
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : c->transform();
    m_collisionObject = r.m_collisionObject;
    if (collectAll) {
      all->push_back(hit);
      return m_closestHitFraction;
    }
    m_closestHitFraction = r.m_hitFraction;
    best = hit;
    return r.m_hitFraction;
  }
};

bool ResolveTriggers(QueryTriggerInteraction q, bool global) {
  return q == QueryTriggerInteraction::UseGlobal ? global : q == QueryTriggerInteraction::Collide;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) {
  if (!origin.IsFinite() || !direction.IsFinite() || std::isnan(maxDistance)) {
    Debug::LogError("PHYSICS: Raycast refused: origin, direction and distance must be finite numbers");
    return false;
  }
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || maxDistance <= 0.0f) return false;
  SyncTransforms();
  RayFilter f;
  f.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  f.layerMask = layerMask;
  f.hitTriggers = ResolveTriggers(triggers, queriesHitTriggers_);
  f.length = std::min(maxDistance, kLongestRay);
  f.from = bt::ToBt(origin);
  f.to = bt::ToBt(origin + dir * f.length);
  bt_->world.rayTest(f.from, f.to, f);
  if (!f.hasHit()) return false;
  if (hit) *hit = f.best;
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  if (!origin.IsFinite() || !direction.IsFinite() || std::isnan(maxDistance)) {
    Debug::LogError("PHYSICS: RaycastAll refused: origin, direction and distance must be finite numbers");
    return hits;
  }
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || maxDistance <= 0.0f) return hits;
  SyncTransforms();
  RayFilter f;
  f.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  f.layerMask = layerMask;
  f.hitTriggers = ResolveTriggers(triggers, queriesHitTriggers_);
  f.collectAll = true;
  f.all = &hits;
  f.length = std::min(maxDistance, kLongestRay);
  f.from = bt::ToBt(origin);
  f.to = bt::ToBt(origin + dir * f.length);
  bt_->world.rayTest(f.from, f.to, f);
  // One hit per collider, the nearest, in distance order.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  std::vector<RaycastHit> unique;
  for (const RaycastHit& h : hits)
    if (std::none_of(unique.begin(), unique.end(), [&](const RaycastHit& u) { return u.collider == h.collider; }))
      unique.push_back(h);
  return unique;
}

bool PhysicsWorld::Linecast(const Vector3& from, const Vector3& to, int layerMask, std::span<Collider* const> ignore,
                            RaycastHit& hit) const {
  const Vector3 d = to - from;
  const float length = d.magnitude();
  if (!(length > 1e-7f) || !std::isfinite(length)) return false;
  RayFilter f;
  f.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  f.layerMask = layerMask;
  f.hitTriggers = false;
  f.ignore = ignore;
  f.length = length;
  f.from = bt::ToBt(from);
  f.to = bt::ToBt(to);
  bt_->world.rayTest(f.from, f.to, f);
  if (!f.hasHit()) return false;
  hit = f.best;
  return true;
}

}  // namespace eng

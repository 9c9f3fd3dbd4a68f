#include "engine/physics/ContactPump.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <algorithm>
#include <exception>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTags.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Guarded.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MonoBehaviour.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace eng {

// Room for a busy level's contacts from the start, so the first big pile costs no growth.
ContactPump::ContactPump(PhysicsWorld& world) : world_(world) {
  constexpr size_t kPairs = 512;
  points_.reserve(kPairs * 4);
  records_.reserve(kPairs);
  order_.reserve(kPairs);
  lastKeys_.reserve(kPairs);
  lastSorted_.reserve(kPairs);
  sortBuffer_.reserve(kPairs);
  pairs_.reserve(kPairs);
  next_.reserve(kPairs);
  events_.reserve(kPairs);
}
namespace {

uint64_t PairKey(const Collider* a, const Collider* b) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(a->GetInstanceID())) << 32) |
         static_cast<uint32_t>(b->GetInstanceID());
}

}  // namespace

// ============================================================ gathering

// Flattened, as is Diff: the per-manifold and per-pair helpers and list appends inline.
[[gnu::flatten]] void ContactPump::Gather(btDispatcher& dispatcher) {
  auto hasBody = [](const Collider* c) { return c->body_ != nullptr || c->IsController(); };
  auto hasDynamicBody = [](const Collider* c) { return c->body_ != nullptr && !c->body_->isKinematic(); };
  // A body's own Bullet object says whether it is awake; a trigger riding on a body asks the body.
  auto awakeOf = [](const btCollisionObject* o) {
    if (o->getUserIndex() == bt::kBodyTag) return o->isActive();
    if (o->getUserIndex() != bt::kColliderTag) return false;
    const Rigidbody* rb = static_cast<const Collider*>(o->getUserPointer())->body_;
    return rb != nullptr && rb->body_->isActive();
  };
  auto addPoint = [this](const btManifoldPoint& p, bool swapped) {
    const Vector3 onA = bt::FromBt(p.getPositionWorldOnA());
    const Vector3 onB = bt::FromBt(p.getPositionWorldOnB());
    const Vector3 normal = bt::FromBt(p.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
    points_.push_back({(onA + onB) * 0.5f, normal, p.getDistance(), p.getAppliedImpulse()});
  };
  points_.clear();
  records_.clear();
  order_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  btPersistentManifold* const* all = manifolds > 0 ? dispatcher.getInternalManifoldPointer() : nullptr;
  // Manifolds are scattered over Bullet's pool, and each leads on to its objects, their shapes
  // and our colliders. Each level is asked for a few manifolds ahead of the loop, once the level
  // before it has had time to arrive: the headers (bodies and point count, behind the point
  // cache) first, then the points and the two objects, then the shapes and our owners.
  constexpr int kHeaderAhead = 8, kPointsAhead = 4, kOwnersAhead = 2;
  auto header = [](const btPersistentManifold* m) {
    return reinterpret_cast<const char*>(m) + sizeof(btManifoldPoint) * MANIFOLD_CACHE_SIZE;
  };
  // Only the lines the loop reads are asked for, each by a single hint: a point's positions,
  // normal and distance, and its impulse; an object's shape, flags, activity and owner.
  auto at = [](const void* object, size_t offset) { __builtin_prefetch(static_cast<const char*>(object) + offset); };
  constexpr size_t kPointPose = 48, kPointImpulse = 132;  // btManifoldPoint
  constexpr size_t kObjectShape = 200, kObjectOwner = 292;  // btCollisionObject
  for (int i = 0; i < std::min(kHeaderAhead, manifolds); ++i) __builtin_prefetch(header(all[i]));
  for (int i = 0; i < manifolds; ++i) {
    if (i + kHeaderAhead < manifolds) __builtin_prefetch(header(all[i + kHeaderAhead]));
    if (i + kPointsAhead < manifolds) {
      const btPersistentManifold* ahead = all[i + kPointsAhead];
      const int count = ahead->getNumContacts();
      for (int k = 0; k < count; ++k) {
        at(&ahead->getContactPoint(k), kPointPose);
        at(&ahead->getContactPoint(k), kPointImpulse);
      }
      if (count > 0)
        for (const btCollisionObject* o : {ahead->getBody0(), ahead->getBody1()}) {
          at(o, kObjectShape);
          at(o, kObjectOwner);
        }
    }
    if (i + kOwnersAhead < manifolds) {
      const btPersistentManifold* ahead = all[i + kOwnersAhead];
      if (ahead->getNumContacts() > 0)
        for (const btCollisionObject* o : {ahead->getBody0(), ahead->getBody1()}) {
          at(o->getCollisionShape(), 0);
          at(o->getUserPointer(), 0);  // the Rigidbody or the Collider: their hot fields lead
          at(o->getUserPointer(), 64);
        }
    }
    const btPersistentManifold* m = all[i];
    const int n = m->getNumContacts();
    if (n == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    const bool awake = awakeOf(o0) || awakeOf(o1);
    // Whole objects (not compounds) name the same collider at every point.
    const bool whole0 = !o0->getCollisionShape()->isCompound(), whole1 = !o1->getCollisionShape()->isCompound();
    Collider* fixed0 = whole0 ? PhysicsWorld::ColliderOf(o0, -1) : nullptr;
    Collider* fixed1 = whole1 ? PhysicsWorld::ColliderOf(o1, -1) : nullptr;
    if (whole0 && whole1) {
      // One collider pair for the whole manifold: judge it once, then take its touching points.
      if (!fixed0 || !fixed1 || fixed0 == fixed1) continue;
      const bool trigger = fixed0->isTrigger() || fixed1->isTrigger();
      const float limit = trigger ? 0.0f : kTouchDistance;
      int j = 0;
      while (j < n && m->getContactPoint(j).getDistance() > limit) ++j;
      if (j == n) continue;
      if (trigger ? !(hasBody(fixed0) || hasBody(fixed1)) : !(hasDynamicBody(fixed0) || hasDynamicBody(fixed1)))
        continue;
      const bool swapped = fixed0->GetInstanceID() > fixed1->GetInstanceID();
      Collider* a = swapped ? fixed1 : fixed0;
      Collider* b = swapped ? fixed0 : fixed1;
      const uint64_t key = PairKey(a, b);
      const auto first = static_cast<uint32_t>(points_.size());
      if (awake)  // asleep: the pair goes on, but no stay report needs its points
        for (; j < n; ++j) {
          const btManifoldPoint& p = m->getContactPoint(j);
          if (p.getDistance() <= limit) addPoint(p, swapped);
        }
      order_.push_back({key, static_cast<uint32_t>(records_.size())});
      records_.push_back({key, a, b, a->epoch_, b->epoch_, first, static_cast<uint32_t>(points_.size()) - first,
                          trigger, awake});
      continue;
    }
    size_t current = SIZE_MAX;
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      Collider* c0 = whole0 ? fixed0 : PhysicsWorld::ColliderOf(o0, p.m_index0);
      Collider* c1 = whole1 ? fixed1 : PhysicsWorld::ColliderOf(o1, p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->isTrigger() || c1->isTrigger();
      if (p.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
      const bool swapped = c0->GetInstanceID() > c1->GetInstanceID();
      Collider* a = swapped ? c1 : c0;
      Collider* b = swapped ? c0 : c1;
      if (current == SIZE_MAX || records_[current].a != a || records_[current].b != b) {
        if (trigger ? !(hasBody(a) || hasBody(b)) : !(hasDynamicBody(a) || hasDynamicBody(b))) continue;
        order_.push_back({PairKey(a, b), static_cast<uint32_t>(records_.size())});
        records_.push_back({PairKey(a, b), a, b, a->epoch_, b->epoch_, static_cast<uint32_t>(points_.size()), 0,
                            trigger, awake});
        current = records_.size() - 1;
      }
      if (!awake) continue;
      addPoint(p, swapped);
      ++records_[current].count;
    }
  }
  SortOrder();
}

// Records go out in key order. Bullet keeps its manifolds in a stable order, so many steps
// bring the very same key sequence as the last one, and the last order is reused. Otherwise a
// radix sort orders the keys; when every key is distinct that is the one possible order. A
// pair with several records (compound shapes) keeps the order std::sort gives it.
void ContactPump::SortOrder() {
  const size_t n = order_.size();
  bool same = n == lastKeys_.size();
  for (size_t i = 0; same && i < n; ++i) same = order_[i].key == lastKeys_[i];
  if (same) {
    for (size_t i = 0; i < n; ++i) order_[i] = {lastKeys_[lastSorted_[i]], lastSorted_[i]};
    return;
  }
  lastKeys_.resize(n);
  for (size_t i = 0; i < n; ++i) lastKeys_[i] = order_[i].key;
  RadixSort();
  bool distinct = true;
  for (size_t i = 1; distinct && i < n; ++i) distinct = order_[i - 1].key != order_[i].key;
  if (!distinct) {
    for (size_t i = 0; i < n; ++i) order_[i] = {lastKeys_[i], static_cast<uint32_t>(i)};
    std::sort(order_.begin(), order_.end(), [](const Order& x, const Order& y) { return x.key < y.key; });
  }
  lastSorted_.resize(n);
  for (size_t i = 0; i < n; ++i) lastSorted_[i] = order_[i].index;
}

// Least significant byte first; bytes every key shares are skipped (ids are small numbers).
void ContactPump::RadixSort() {
  const size_t n = order_.size();
  if (n < 2) return;
  uint64_t any = 0, all = ~uint64_t{0};
  for (const Order& o : order_) any |= o.key, all &= o.key;
  const uint64_t varying = any ^ all;
  sortBuffer_.resize(n);
  for (int shift = 0; shift < 64; shift += 8) {
    if (((varying >> shift) & 0xFF) == 0) continue;
    size_t count[257] = {};
    for (const Order& o : order_) ++count[((o.key >> shift) & 0xFF) + 1];
    for (int d = 0; d < 256; ++d) count[d + 1] += count[d];
    for (const Order& o : order_) sortBuffer_[count[(o.key >> shift) & 0xFF]++] = o;
    order_.swap(sortBuffer_);
  }
}

[[gnu::flatten]] void ContactPump::Diff() {
  next_.clear();
  events_.clear();
  size_t i = 0, j = 0;
  const size_t nr = order_.size(), np = pairs_.size();
  while (i < nr || j < np) {
    if (j >= np || (i < nr && order_[i].key < pairs_[j].key)) {
      size_t k = i;
      while (k < nr && order_[k].key == order_[i].key) ++k;
      const Record& r = records_[order_[i].index];
      Pair pair{r.key, r.a, r.b, r.epochA, r.epochB, r.trigger};
      events_.push_back({Kind::Enter, static_cast<uint32_t>(i), static_cast<uint32_t>(k), pair});
      next_.push_back(pair);
      i = k;
    } else if (i >= nr || pairs_[j].key < order_[i].key) {
      events_.push_back({Kind::Exit, 0, 0, pairs_[j]});
      ++j;
    } else {
      size_t k = i;
      bool awake = false;
      while (k < nr && order_[k].key == order_[i].key) awake |= records_[order_[k++].index].awake;
      const Record& r = records_[order_[i].index];
      Pair pair{r.key, r.a, r.b, r.epochA, r.epochB, r.trigger};
      if (awake) events_.push_back({Kind::Stay, static_cast<uint32_t>(i), static_cast<uint32_t>(k), pair});
      next_.push_back(pair);
      i = k;
      ++j;
    }
  }
  pairs_.swap(next_);
}

// The collider may be freed before the next run; its pairs are purged (by address, never
// read) in one pass before the next diff, so tearing down a big scene stays linear.
void ContactPump::Forget(const Collider* collider) { forgotten_.push_back(collider); }

void ContactPump::Purge() {
  if (forgotten_.empty()) return;
  std::sort(forgotten_.begin(), forgotten_.end());
  auto gone = [this](const Collider* c) { return std::binary_search(forgotten_.begin(), forgotten_.end(), c); };
  std::erase_if(pairs_, [&](const Pair& p) { return gone(p.a) || gone(p.b); });
  forgotten_.clear();
}

// ============================================================ delivery

void ContactPump::Run(btDispatcher& dispatcher) {
  scratch_.Settle();  // a callback is stepping the world: the report it holds keeps its points
  Purge();
  Gather(dispatcher);
  Diff();
  ++depth_;
  for (size_t i = 0; i < events_.size(); ++i) {
    // Each report reads a handful of objects scattered over the heap (colliders, their objects,
    // bodies, scripts); asking for those of the next few events now lets the misses overlap.
    if (i + kFetchColliders < events_.size()) FetchColliders(events_[i + kFetchColliders].pair);
    if (i + kFetchOwners < events_.size()) FetchOwners(events_[i + kFetchOwners].pair);
    if (i + kFetchScripts < events_.size()) FetchScripts(events_[i + kFetchScripts].pair);
    Deliver(events_[i]);
  }
  --depth_;
  if (depth_ == 0) scratch_.source_ = nullptr;  // the buffers move on with the next step
}

namespace {
// Every cache line the first `bytes` of the object touch (objects are not line-aligned).
void FetchLines(const void* object, size_t bytes) {
  const auto first = reinterpret_cast<uintptr_t>(object) & ~uintptr_t{63};
  const auto last = reinterpret_cast<uintptr_t>(object) + bytes - 1;
  for (uintptr_t line = first; line <= last; line += 64) __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// The parts of our objects a report reads: a collider's fields up to its script list, a
// body's per-step fields (both lead their classes).
constexpr size_t kColliderHot = 136, kBodyHot = 160;
}  // namespace

void ContactPump::FetchColliders(const Pair& p) {
  FetchLines(p.a, kColliderHot);
  FetchLines(p.b, kColliderHot);
}

void ContactPump::FetchOwners(const Pair& p) {
  for (const Collider* c : {p.a, p.b}) {
    FetchLines(c->gameObject(), sizeof(GameObject));
    if (c->body_) FetchLines(c->body_, kBodyHot);
    c->scripts_.Prefetch();
  }
}

void ContactPump::FetchScripts(const Pair& p) {
  for (const Collider* c : {p.a, p.b}) {
    c->scripts_.PrefetchScripts();
    const GameObject* go = c->gameObject();
    if (!go->components().empty()) __builtin_prefetch(go->components().data());
    if (const Rigidbody* rb = c->body_) __builtin_prefetch(rb->gameObject());
  }
}

bool ContactPump::StillValid(const Pair& p) const {
  return p.a->world_ == &world_ && p.a->epoch_ == p.epochA && p.b->world_ == &world_ && p.b->epoch_ == p.epochB;
}

template <typename Fn>
void ContactPump::ForEachReceiver(Collider* c, Fn&& fn) {
  GameObject* own = c->gameObject();
  c->scripts_.ForEach(own, [&](MonoBehaviour* mb) { Guarded([&] { fn(mb); }); });
  if (Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != own)
    rb->scripts_.ForEach(rb->gameObject(), [&](MonoBehaviour* mb) { Guarded([&] { fn(mb); }); });
}

// Flattened: a report runs through here a few thousand times a step.
[[gnu::flatten]] void ContactPump::Deliver(const Event& e) {
  if (!StillValid(e.pair)) return;
  if (e.pair.trigger) {
    DeliverTrigger(e.kind, e.pair.a, e.pair.b);
    if (StillValid(e.pair)) DeliverTrigger(e.kind, e.pair.b, e.pair.a);
  } else {
    DeliverCollision(e.kind, e, true);
    if (StillValid(e.pair)) DeliverCollision(e.kind, e, false);
  }
}

void ContactPump::DeliverTrigger(Kind kind, Collider* self, Collider* other) {
  ForEachReceiver(self, [&](MonoBehaviour* mb) {
    if (other->world_ != &world_) return;
    ++reports_;
    switch (kind) {
      case Kind::Enter: mb->OnTriggerEnter(*other); break;
      case Kind::Stay: mb->OnTriggerStay(*other); break;
      case Kind::Exit: mb->OnTriggerExit(*other); break;
    }
  });
}

void ContactPump::DeliverCollision(Kind kind, const Event& e, bool sideA) {
  // One Collision is reused for every report: clearing a fresh one cost more than filling it.
  // A run started from inside a callback gets its own.
  if (depth_ == 1) {
    DeliverCollision(kind, e, sideA, scratch_);
    return;
  }
  Collision own;
  DeliverCollision(kind, e, sideA, own);
}

void ContactPump::DeliverCollision(Kind kind, const Event& e, bool sideA, Collision& collision) {
  Collider* self = sideA ? e.pair.a : e.pair.b;
  bool filled = false;
  ForEachReceiver(self, [&](MonoBehaviour* mb) {
    if (!filled) {
      FillCollision(collision, e, sideA);
      filled = true;
    }
    ++reports_;
    switch (kind) {
      case Kind::Enter: mb->OnCollisionEnter(collision); break;
      case Kind::Stay: mb->OnCollisionStay(collision); break;
      case Kind::Exit: mb->OnCollisionExit(collision); break;
    }
  });
}

void ContactPump::FillCollision(Collision& c, const Event& e, bool sideA) const {
  Collider* self = sideA ? e.pair.a : e.pair.b;
  Collider* other = sideA ? e.pair.b : e.pair.a;
  auto velocityOf = [](const Collider* x) {
    if (const Rigidbody* rb = x->body_) return rb->isKinematic() ? rb->velocity() : rb->preStepVelocity_;
    if (x->IsController()) return static_cast<const CharacterController*>(x)->velocity();
    return Vector3::zero();
  };
  Rigidbody* body = other->attachedRigidbody();
  GameObject* go = body ? body->gameObject() : other->gameObject();
  Collision::State& s = c.s_;
  s.gameObject = go;
  s.collider = other;
  s.rigidbody = body;
  s.relativeVelocity = velocityOf(other) - velocityOf(self);
  s.impulse = Vector3::zero();
  c.source_ = nullptr;
  uint32_t points = 0;
  if (e.kind != Kind::Exit)
    for (uint32_t r = e.begin; r < e.end; ++r) points += records_[order_[r].index].count;
  s.contactCount = static_cast<int>(std::min<uint32_t>(points, Collision::kMaxContacts));
  if (points == 0) return;
  c.self_ = self;
  c.begin_ = e.begin;
  c.end_ = e.end;
  c.sideA_ = sideA;
  c.source_ = this;
  // A report delivered from a run inside a callback may outlive its buffers' contents.
  if (depth_ != 1) c.Settle();
}

void ContactPump::FillPoints(const Collision& c) const {
  Collision::State& s = c.s_;
  const bool sideA = c.sideA_;
  const float sign = sideA ? 1.0f : -1.0f;
  s.impulse = Vector3::zero();
  int count = 0;
  for (uint32_t r = c.begin_; r < c.end_; ++r) {
    const Record& rec = records_[order_[r].index];
    for (uint32_t k = rec.first; k < rec.first + rec.count; ++k) {
      const Point& p = points_[k];
      const Vector3 normal = p.normal * sign;
      s.impulse += normal * p.impulse;
      if (count == Collision::kMaxContacts) continue;
      ContactPoint& cp = s.contacts[static_cast<size_t>(count++)];
      cp.point = p.position;
      cp.normal = normal;
      cp.separation = p.separation;
      cp.impulse = p.impulse;
      cp.thisCollider = c.self_;
      cp.otherCollider = s.collider;
    }
  }
}

}  // namespace eng

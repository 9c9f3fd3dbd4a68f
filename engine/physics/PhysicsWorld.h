#pragma once
// The physics system: a Bullet world stepped once per fixed step, after every FixedUpdate.
// Before the step it takes in what scripts changed (moved transforms, kinematic targets, new
// shapes); after it, moved bodies write their transforms and the contact reports go out.
// Scripts use Rigidbody, the colliders, the joints and the Physics façade, not this class.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/EngineSystem.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace eng {

class CharacterController;
class Collider;
class ContactPump;
class Joint;
class Rigidbody;
class Scene;

class PhysicsWorld final : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world's physics system, created on first use.
  static PhysicsWorld& Get();
  // Null while no world or no physics system exists (for teardown paths).
  static PhysicsWorld* Find();

  void OnFixedStep(float dt) override;
  int order() const override { return -100; }

  // ---- settings ----
  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& gravity);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  CollisionMatrix& collisionMatrix() { return matrix_; }
  const CollisionMatrix& collisionMatrix() const { return matrix_; }

  // ---- queries (they see transforms as they are now) ----
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers);
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     int layerMask, QueryTriggerInteraction triggers);
  // Segment against solid colliders as of the last sync, for bulk queries (particles): no
  // transform sync, triggers never hit, the listed colliders skipped.
  bool Linecast(const Vector3& from, const Vector3& to, int layerMask, std::span<Collider* const> ignore,
                RaycastHit& hit) const;
  // Pushes moved transforms into the world now (queries do it themselves).
  void SyncTransforms();
  // Drops existing pairs the collision matrix no longer allows (after a matrix change).
  void RefilterPairs();

  // A scene with more rigid bodies than this is reported when it passes the mark.
  static constexpr size_t kManyBodies = 1000;

  // ---- facts for tests and tools ----
  int64_t stepCount() const { return stepCount_; }
  size_t bodyCount() const { return bodies_.size(); }
  size_t colliderCount() const { return colliders_.size(); }
  size_t jointCount() const { return joints_.size(); }
  ContactPump& contactPump() { return *pump_; }

  // ---- for the components ----
  btDiscreteDynamicsWorld& dynamics();
  void RegisterBody(Rigidbody* body);
  void UnregisterBody(Rigidbody* body);
  void RegisterCollider(Collider* collider);
  void UnregisterCollider(Collider* collider);
  // The collider's shape or trigger flag changed: it re-joins its owner.
  void RefreshCollider(Collider* collider);
  // The collider's material changed: its Bullet object asks for the material callback or not.
  void MaterialChanged(Collider* collider);
  // Sets a Bullet object's own friction and bounce to the default material's and asks for the
  // material callback when `custom`.
  static void ApplyMaterialMode(btCollisionObject& object, bool custom);
  void RegisterJoint(Joint* joint);
  void UnregisterJoint(Joint* joint);
  // The body's frame or presence changed: joints using it rebuild before the next step.
  void BodyChanged(Rigidbody* body);
  void BodyRemoved(Rigidbody* body);
  // Whether Bullet may pair the two objects at all (layers, bodies, triggers).
  bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const;

  // Identification of our Bullet objects.
  static Rigidbody* BodyOf(const btCollisionObject* object);
  static Collider* OwnColliderOf(const btCollisionObject* object);
  // The collider a contact point or ray hit names: a compound child by index, else the object's own.
  static Collider* ColliderOf(const btCollisionObject* object, int childIndex);

 private:
  friend class Rigidbody;
  struct Bullet;
  void AddStatic(Collider* c);
  void RemoveOwnObject(Collider* c);
  void WakeBodiesAround(const btCollisionObject& staticObject);
  Rigidbody* FindOwner(Collider* c) const;
  Rigidbody* FindPendingOwner(Collider* c) const;
  void PlaceOwnObject(Collider* c, bool force);
  void PrepareStep(float dt);
  void FinishStep();
  void BreakJoints();
  void CheckOwners();
  void RefreshNesting();
  void ReportBodyCount(const Scene* scene);

  std::unique_ptr<Bullet> bt_;
  std::unique_ptr<ContactPump> pump_;
  CollisionMatrix matrix_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
  int64_t stepCount_ = 0;
  bool stepping_ = false;

  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;  // every registered collider
  std::vector<Collider*> own_;        // colliders with their own Bullet object (static, triggers, controllers)
  std::vector<Joint*> joints_;
  std::vector<Rigidbody*> nested_;  // bodies under other bodies, parents before children
  bool nestingDirty_ = true;
  bool warnedManyBodies_ = false;
};

}  // namespace eng

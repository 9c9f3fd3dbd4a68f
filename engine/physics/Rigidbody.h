#pragma once
// A simulated body. Colliders on its object and on children without a body of their own make up
// its shape; their volumes place the centre of mass. A dynamic body moves its transform after
// each physics step; a kinematic one follows its transform (and MovePosition / MoveRotation),
// pushing dynamic bodies out of its way. Setting the transform of a dynamic body teleports it.
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/ScriptCache.h"
#include "engine/runtime/Component.h"
#include "engine/serialize/Reflect.h"

class btRigidBody;
class btCompoundShape;

namespace eng {

class Collider;
class Joint;
class PhysicsWorld;

class Rigidbody : public Component {
  ENG_REFLECT(Rigidbody, eng::Component,
              FIELDS(mass_, drag_, angularDrag_, useGravity_, isKinematic_, constraints_, collisionDetectionMode_,
                     maxAngularVelocity_));

 public:
  Rigidbody();
  ~Rigidbody() override;

  // ---- mass and damping ----
  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radiansPerSecond);
  // In the transform's local space; set by the colliders' volumes.
  Vector3 centerOfMass() const { return com_; }
  Vector3 worldCenterOfMass() const;

  // ---- modes ----
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints constraints() const { return static_cast<RigidbodyConstraints>(constraints_); }
  void SetConstraints(RigidbodyConstraints constraints);
  bool freezeRotation() const { return HasFlag(constraints(), RigidbodyConstraints::FreezeRotation); }
  void SetFreezeRotation(bool freeze);
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);

  // ---- motion ----
  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  // Radians per second, world axes.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;
  // The body's pose (its transform's world pose as of the last step or teleport).
  Vector3 position() const;
  Quaternion rotation() const;
  void SetPosition(const Vector3& position);
  void SetRotation(const Quaternion& rotation);
  // Kinematic: moves there during the next step, pushing what is in the way. Dynamic: teleports.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  // ---- forces ----
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  // ---- sleeping ----
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  friend class ContactPump;
  friend class Joint;
  friend class CharacterController;

  bool InWorld() const { return world_ != nullptr && body_ != nullptr; }
  bool CanPush() const;
  bool CheckVector(const Vector3& v, const char* what) const;
  // Rebuilds shape, mass properties and centre of mass from the colliders; keeps the pose.
  // `reshape` is a collider whose geometry changed; its shape is rebuilt while the body is out.
  void Rebuild(Collider* reshape = nullptr);
  void AttachCollider(Collider* c);
  void DetachCollider(Collider* c);
  void ApplyMassProperties();
  void ApplyDamping(float dt);
  void ApplyFactors();
  void ApplyDetection();
  void ApplyGravity();
  // The material callback runs for this body's contacts when any of its colliders needs it.
  void ApplyMaterialMode();
  // Pose conversions between the transform and the centre-of-mass frame Bullet simulates.
  void TransformPose(Vector3& position, Quaternion& rotation) const;
  void PlaceBody(const Vector3& position, const Quaternion& rotation);
  // Before a step: follows the transform, kinematic targets, pose checks.
  void PrepareStep(float dt);
  // A script moved the transform (or a child collider): the body follows now.
  void SyncPose();
  bool GeometryStale(bool transformChanged) const;
  // After a step: writes the pose back to the transform.
  void FinishStep();
  // Puts the transform where the body is (after a parent body's write moved it along).
  void WriteTransform();
  void NoteTransformWritten();

  // Read or written every step (preparing, writing back, contact reports): kept together.
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  uint32_t seenVersion_ = 0;
  float dampingStep_ = -1.0f;  // the step the damping factors were computed for
  float maxAngularVelocity_ = 7.0f;
  bool isKinematic_ = false;
  bool remoteColliders_ = false;  // some colliders live on other objects
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  bool movedByScript_ = false;
  Vector3 com_ = Vector3::zero();
  Vector3 preStepVelocity_;
  Vector3 lastGoodPosition_;
  Quaternion lastGoodRotation_;

  std::unique_ptr<btCompoundShape> compound_;
  std::vector<Collider*> colliders_;
  Vector3 inertia_ = Vector3::one();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  int constraints_ = 0;  // RigidbodyConstraints bits (any combination may come from a file)
  CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;

  Transform* parentSeen_ = nullptr;  // a new parent may put the body under (or out of) another body
  int nestedDepth_ = -1;             // depth in the tree when under another body, else -1
  Vector3 movePosition_;
  Quaternion moveRotation_;
  Vector3 kinematicFromPosition_;  // centre-of-mass pose at the last step, for kinematic velocity
  Quaternion kinematicFromRotation_;
  ScriptCache scripts_;  // who hears the reports of colliders on other objects of this body
};

}  // namespace eng

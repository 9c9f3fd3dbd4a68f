#pragma once
// Base of every collider. A collider joins the physics world while it is enabled and its object
// is active. On an object (or a child of an object) with a Rigidbody it becomes part of that
// body; otherwise it is static geometry that follows its transform when moved.
#include <memory>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/ScriptCache.h"
#include "engine/runtime/Behaviour.h"
#include "engine/serialize/Reflect.h"

class btCollisionShape;
class btCollisionObject;

namespace eng {

class PhysicsWorld;
class Rigidbody;
struct RaycastHit;

class Collider : public Behaviour {
  ENG_REFLECT(Collider, eng::Behaviour, FIELDS(isTrigger_, material_));

 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material);
  float friction() const { return material_.dynamicFriction; }
  void SetFriction(float friction);
  float bounciness() const { return material_.bounciness; }
  void SetBounciness(float bounciness);
  // The default material combines with another default one as Bullet's own product does, so
  // such pairs skip the per-contact material callback.
  bool HasDefaultMaterial() const;

  // The body this collider is part of, or null for static geometry.
  Rigidbody* attachedRigidbody() const { return body_; }
  // World-space bounding box (empty while the collider is not in the world).
  Bounds bounds() const;
  // A ray against this collider alone.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider();
  // The shape in the collider's own frame (its centre excluded), for the given absolute scale.
  // Returns null after logging when the geometry is unusable.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) = 0;
  virtual Vector3 localCenter() const = 0;
  // Approximate volume at the given scale; weights the body's centre of mass.
  virtual float Volume(const Vector3& scale) const = 0;
  // Whether this collider may be part of a moving body as it is (concave meshes may not).
  virtual bool SupportsDynamic() const { return true; }
  virtual bool IsController() const { return false; }
  // Whether a built shape stays right while the collider is out of the world (setters drop it
  // when they change the geometry); a mesh may be edited behind the collider's back.
  virtual bool ShapeReusable() const { return true; }
  // Geometry setters call this: the shape is rebuilt and the owner told.
  void GeometryChanged();
  // Refuses non-finite or non-positive values; logs what was kept.
  bool CheckPositive(float value, const char* field, float kept) const;
  bool CheckFinite(const Vector3& value, const char* field) const;

  bool isTrigger_ = false;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend class ContactPump;
  friend class CharacterController;
  friend class ParticleSystem;

  // World pose of the collider frame: the transform's pose moved by the scaled centre.
  void WorldPose(Vector3& position, Quaternion& rotation) const;
  Vector3 ShapeScale() const;
  bool BuildShape();

  // What the contact pump reads for every report comes first, so it shares the object's
  // first cache lines with the id and handle.
  PhysicsWorld* world_ = nullptr;  // set while registered
  Rigidbody* body_ = nullptr;      // set while part of a body
  uint32_t epoch_ = 0;             // bumps on every registration, so stale contact records are recognised
  ScriptCache scripts_;            // who hears this collider's reports
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // static geometry, triggers and controllers
  Vector3 shapeScale_ = Vector3::one();
  uint32_t seenVersion_ = 0;
  bool seenValid_ = false;
  Vector3 relPosition_;  // pose in the body transform's frame while part of a body
  Quaternion relRotation_;

 protected:
  PhysicMaterial material_;
  bool warnedDynamic_ = false;
};

}  // namespace eng

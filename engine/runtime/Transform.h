/*
 * Declares a tree node that stores its local pose and computes its world pose from it when read.
 * Setters that take world values convert them to local ones, so the local values remain the single
 * source. Parent and child links are plain pointers, and SetParent keeps both ends matched.
 */
#pragma once
// Position, rotation and scale in a parent-child tree. World values are cached and recomputed
// only after something on the path to the root changed.
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"

namespace eng {

enum class Space { World, Self };

class Transform : public Component {
 public:
  // ---- local values ----
  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalPosition(const Vector3& p);
  void SetLocalRotation(const Quaternion& q);
  void SetLocalScale(const Vector3& s);
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
  void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

  // ---- world values ----
  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  // With a non-uniformly scaled parent and a rotated child, this product of scales cannot express
  // the shear that the matrix holds.
  Vector3 lossyScale() const;
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
  void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::up(), u)); }
  void SetRight(const Vector3& r) { SetRotation(Quaternion::FromToRotation(Vector3::right(), r)); }

  const Matrix4x4& localToWorldMatrix() const;
  // Inverts the full matrix on each call. InverseTransformPoint instead undoes position, rotation
  // and scale level by level, and gives 0 on an axis of zero scale.
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  // Rotation only, so scale is ignored, unlike TransformVector, which goes through the matrix.
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulers, Space space = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
    LookAt(target.position(), worldUp);
  }

  // ---- hierarchy ----
  Transform* parent() const { return parent_; }
  Transform* root() const;
  // With worldPositionStays the local values are recomputed to hold the world pose; without it
  // they are kept, and the node takes its place relative to the new parent.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A live reference: reparenting a child changes this vector, so copy it before doing that inside
  // a loop.
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A path of child names separated by '/', relative to this transform.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* parent) const;
  void DetachChildren();

  // Set whenever the world pose changes; whoever watches it clears it.
  bool hasChanged() const { return hasChanged_; }
  void SetHasChanged(bool changed) { hasChanged_ = changed; }

  // Changes since the tree was last walked by a system that caches poses (physics, renderer).
  uint32_t version() const { return version_; }

 private:
  friend class GameObject;
  friend class World;
  friend class Scene;
  void MarkDirty();
  void UpdateCache() const;
  void DetachFromParent();

  Vector3 localPosition_ = Vector3::zero();
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  // Sibling order; for a root, the scene's root list holds the order instead.
  std::vector<Transform*> children_;
  // Mutable because const getters such as position() refill the cache; it is valid only while
  // dirty_ is false.
  mutable Matrix4x4 localToWorld_ = Matrix4x4::identity();
  mutable Quaternion worldRotation_ = Quaternion::identity();
  // When true here it is true for the whole subtree; MarkDirty relies on that to stop early.
  mutable bool dirty_ = true;
  // Starts true, so a watcher treats a new transform as moved.
  bool hasChanged_ = true;
  // Grows by one per MarkDirty call and wraps at the 32-bit limit, so compare for inequality, not
  // for greater.
  uint32_t version_ = 0;
};

}  // namespace eng

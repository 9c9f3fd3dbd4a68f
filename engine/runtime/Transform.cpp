/*
 * Derives world values from a node's local ones on demand. Every change of pose leads to
 * MarkDirty, which passes the dirty flag down the subtree; a later world read runs UpdateCache,
 * which pulls fresh values from the parent chain. World setters convert their input into the
 * parent's space and go through the local setters. SetParent ties the tree to Scene and World: it
 * updates sibling or root lists, moves ownership between scenes and restores the world pose if
 * asked.
 */
#include "engine/runtime/Transform.h"

#include <algorithm>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/World.h"

namespace eng {

// ============================================================ local values

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = q.normalized();
  MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
  localPosition_ = p;
  localRotation_ = q.normalized();
  MarkDirty();
}

// ============================================================ world values

void Transform::MarkDirty() {
  hasChanged_ = true;
  ++version_;
  // This holds because UpdateCache refreshes the parent first, so a clean node cannot sit below a
  // dirty one.
  if (dirty_) return;  // a dirty node's subtree is dirty already
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::UpdateCache() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    localToWorld_ = parent_->localToWorldMatrix() * local;
    worldRotation_ = parent_->rotation() * localRotation_;
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (dirty_) UpdateCache();
  return localToWorld_;
}

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

Quaternion Transform::rotation() const {
  if (dirty_) UpdateCache();
  return worldRotation_;
}

Vector3 Transform::lossyScale() const {
  // A per-axis product that leaves rotation out: parent (2,1,1) and local (3,1,1) give (6,1,1).
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
  // World is parent * local, so local is inverse(parent) * world: under a parent turned 30
  // degrees, a target of 90 about the same axis stores 60.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  if (!parent_) return SetLocalPositionAndRotation(p, q);
  SetLocalPositionAndRotation(parent_->InverseTransformPoint(p), Quaternion::Inverse(parent_->rotation()) * q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }

namespace {
Vector3 DivideScale(const Vector3& v, const Vector3& s) {
  // An axis with zero scale cannot be undone; it yields 0 rather than infinity or NaN.
  auto safe = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}
}  // namespace

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // Undoes each level from the root down: subtract position, unrotate, divide by scale. With
  // position 10, scale 2 and no rotation, 14 becomes (14 - 10) / 2 = 2.
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
  return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  // The same walk as for a point, but no position is subtracted, as a vector has no location.
  Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
  return DivideScale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(const Vector3& delta, Space space) {
  // Self turns delta by the rotation only, so scale does not stretch the distance moved.
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space space) {
  Quaternion q = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the node's own axes; on the left, about the world axes.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  else
    SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 dir = target - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

// ============================================================ hierarchy

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

// A transform counts as its own child here, which lets SetParent refuse a node as its own parent.
bool Transform::IsChildOf(const Transform* parent) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == parent) return true;
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("RUNTIME: child index " + std::to_string(index) + " out of range on '" +
                    gameObject()->name() + "' (" + std::to_string(childCount()) + " children)");
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

void Transform::DetachFromParent() {
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    parent_ = nullptr;
  } else if (Scene* s = gameObject()->scene()) {
    s->RemoveRoot(this);
  }
}

namespace {
// Each object is moved on its own because a scene owns roots and children alike in one list.
void MoveSubtreeToScene(Transform* t, Scene* to) {
  GameObject* go = t->gameObject();
  if (go->scene() != to) {
    auto owned = go->scene()->Release(go);
    to->Adopt(std::move(owned));
  }
  for (Transform* c : t->children()) MoveSubtreeToScene(c, to);
}
}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("RUNTIME: cannot parent '" + gameObject()->name() + "' under its own descendant '" +
                    parent->gameObject()->name() + "'");
    return;
  }
  // Read before detaching, because these values depend on the old parent chain.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  DetachFromParent();
  // With a null parent the node stays in its own scene and becomes a root there.
  Scene* targetScene = parent ? parent->gameObject()->scene() : gameObject()->scene();
  if (targetScene && targetScene != gameObject()->scene()) MoveSubtreeToScene(this, targetScene);
  parent_ = parent;
  if (parent)
    parent->children_.push_back(this);
  else if (targetScene)
    targetScene->AddRoot(this);
  if (worldPositionStays) {
    localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent ? (Quaternion::Inverse(parent->rotation()) * worldRot).normalized() : worldRot;
    // World scale 6 under a parent of world scale 2 stores 3.
    localScale_ = parent ? DivideScale(worldScale, parent->lossyScale()) : worldScale;
  }
  dirty_ = false;  // force propagation to the whole subtree
  MarkDirty();
  World::Get().OnActiveChanged(gameObject());
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* sib = parent_ ? &parent_->children_ : nullptr;
  if (!sib) {
    Scene* s = gameObject()->scene();
    if (!s) return 0;
    sib = &s->roots();
  }
  auto it = std::find(sib->begin(), sib->end(), this);
  return static_cast<int>(it - sib->begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>* sib = parent_ ? &parent_->children_ : nullptr;
  if (!sib) {
    Scene* s = gameObject()->scene();
    if (!s) return;
    sib = &s->roots_;
  }
  auto it = std::find(sib->begin(), sib->end(), this);
  if (it == sib->end()) return;
  sib->erase(it);
  // Clamped after the erase, so index is the final position: in [A, B, C], moving A to 2 gives [B,
  // C, A].
  index = std::clamp(index, 0, static_cast<int>(sib->size()));
  sib->insert(sib->begin() + index, this);
}

// An index past the end is clamped to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  // An empty path returns this transform. Each part follows the first child of that name without
  // trying later ones, and a missing part ends the walk with null.
  while (!path.empty() && t) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    t = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

// SetParent takes each child out of children_, so the loop ends; starting from the back avoids
// shifting the rest.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

}  // namespace eng

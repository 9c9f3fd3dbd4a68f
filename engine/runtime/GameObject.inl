#pragma once
// Template bodies that need both GameObject and Transform complete.
#include "engine/runtime/Component.h"
#include "engine/runtime/Transform.h"

namespace eng {

namespace detail {
template <typename T, typename Fn>
bool VisitChildren(const GameObject* go, bool includeInactive, Fn&& fn) {
  if (!includeInactive && !go->activeInHierarchy()) return false;
  for (auto& c : go->components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying())
      if (fn(t)) return true;
  for (Transform* child : go->transform()->children())
    if (VisitChildren<T>(child->gameObject(), includeInactive, fn)) return true;
  return false;
}
}  // namespace detail

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  detail::VisitChildren<T>(this, includeInactive, [&](T* t) { found = t; return true; });
  return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  detail::VisitChildren<T>(this, includeInactive, [&](T* t) { out.push_back(t); return false; });
  return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (Transform* t = transform_; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <typename T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <typename T> std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace eng

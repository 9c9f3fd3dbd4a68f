#pragma once
// Copies of objects and templates. A copy is built whole inside a World batch, so Awake and
// OnEnable run only after every object and field of it exists (and only if it ends up active).
// References inside the copied tree point into the copy; references to anything else stay.
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/GameObject.h"
#include "engine/serialize/Template.h"

namespace eng {

class Transform;

// A deep copy of `original` and its children with every registered component and its reflected
// fields (unregistered components are left out with a warning). Under `parent`, the copy keeps
// the original's world pose when `worldPositionStays`, else takes its local pose relative to
// the new parent. Without a parent the copy goes to the active scene at the original's world pose.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
// The same placed at a world position and rotation.
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Copies the component's object and returns the copy's matching component.
template <typename T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(T* original, Transform* parent = nullptr, bool worldPositionStays = false);

// A new object tree from a template file; the root takes the template's local pose under
// `parent`, or the given world position and rotation. Null (after logging why) if the template
// cannot be loaded.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
GameObject* Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// The same, returning the root's component T (null with an error if it has none).
template <typename T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const Template& source, Transform* parent = nullptr);
template <typename T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);

namespace detail {
Component* InstantiateComponent(Component* original, Transform* parent, bool worldPositionStays);
void LogMissingComponent(const Template& source, const char* typeName);
}  // namespace detail

template <typename T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(T* original, Transform* parent, bool worldPositionStays) {
  return static_cast<T*>(detail::InstantiateComponent(original, parent, worldPositionStays));
}

template <typename T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const Template& source, Transform* parent) {
  GameObject* go = Instantiate(source, parent);
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (go && !c) detail::LogMissingComponent(source, detail::TypeNameOf<T>());
  return c;
}

template <typename T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  GameObject* go = Instantiate(source, position, rotation, parent);
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (go && !c) detail::LogMissingComponent(source, detail::TypeNameOf<T>());
  return c;
}

}  // namespace eng

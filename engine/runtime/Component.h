#pragma once
// A component belongs to exactly one GameObject, which owns it.
#include <string>
#include <vector>

#include "engine/runtime/Object.h"

namespace eng {

class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <typename T> T* GetComponent() const;
  template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T> T* GetComponentInParent() const;
  template <typename T> std::vector<T*> GetComponents() const;
  template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Engine-side lifecycle, called by the world. Behaviours expose them to scripts.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // A plain component is always enabled; Behaviour adds the switch.
  virtual bool IsEnabledSelf() const { return true; }

  bool awakened() const { return awakened_; }

 protected:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool awakened_ = false;
  bool enableDelivered_ = false;  // OnEnable ran without a matching OnDisable yet
};

}  // namespace eng

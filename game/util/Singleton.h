#pragma once
// Base of the game's service components (sound, services, overlays). One live instance per type:
// a copy that appears while another exists destroys itself at creation, and Instance() hands out
// the one that stays, finding it in the loaded scenes or, failing that, creating it from the
// template named by the service's SingletonAttribute.
//
// The instance is held as a Ref, so a destroyed instance (or a reset world) reads as null and the
// next Instance() searches again.
//
// Services put their creation work in OnAwake (check isDestroy first); one that overrides Awake
// or OnDestroy calls the base version.
#include <concepts>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"
#include "game/util/FindObjectsOfType.h"
#include "game/util/SingletonAttribute.h"

namespace singleton_detail {
// The class's own name, without namespaces or template arguments ("WaitingCanvas").
std::string ShortTypeName(const std::type_info& type);
// A live copy of the template at `path`, named `typeName`; null (logged) when there is none.
eng::GameObject* InstantiateTemplate(const std::string& path, const std::string& typeName);
// A copy without the service's component is an authoring error: logged and removed.
void RejectTemplate(eng::GameObject* copy, const std::string& path, const std::string& typeName);
// Scripts found in the scenes beside the chosen instance go away (deferred; see Instance()).
void DestroyDuplicate(eng::Component* duplicate, const eng::Component* kept);
// A copy that appeared while another lives removes its object, or only itself when it shares
// the object with another copy.
void DestroyLateCopy(eng::Component* self, const std::vector<eng::Component*>& live);
void MakePersistent(eng::Component* instance);
}  // namespace singleton_detail

template <typename T>
concept HasSingletonAttribute = requires {
  { T::Attribute() } -> std::convertible_to<SingletonAttribute>;
};

template <typename T>
class Singleton : public eng::MonoBehaviour {
 public:
  // Creation hook. A second live object of T means this one is the late copy: it destroys itself
  // and raises isDestroy, so OnAwake can skip its set-up.
  void Awake() override {
    isDestroy = false;
    std::vector<T*> live = ::FindObjectsOfType<T>();
    if (live.size() > 1) {
      isDestroy = true;
      singleton_detail::DestroyLateCopy(this, std::vector<eng::Component*>(live.begin(), live.end()));
    }
    OnAwake();
  }

  // Destruction hook. Only the instance itself unsettles the lookup; a duplicate going away
  // leaves the live instance in place.
  void OnDestroy() override {
    T* held = _instance.Get();
    if (!held || held == static_cast<T*>(this)) _instantiated = false;
  }

  virtual void OnAwake() {}
  // Overlays call it after their own set-up.
  virtual void Init() {}

  // The live instance, or null when no scene holds one and no template provides one (then the
  // next call searches again).
  static T* Instance() {
    if (_instantiated && IsLive(_instance.Get())) return _instance.Get();
    _instantiated = false;
    std::vector<T*> found = ::FindObjectsOfType<T>();
    if (!found.empty()) return Settle(found.front(), &found);
    if constexpr (HasSingletonAttribute<T>) {
      SingletonAttribute attribute = T::Attribute();
      if (attribute.Name.empty()) return nullptr;
      eng::GameObject* copy = singleton_detail::InstantiateTemplate(attribute.Name, TypeName());
      if (!copy) return nullptr;
      T* instance = copy->GetComponent<T>();
      if (!instance) instance = copy->GetComponentInChildren<T>(true);
      if (!instance) {
        singleton_detail::RejectTemplate(copy, attribute.Name, TypeName());
        return nullptr;
      }
      return Settle(instance, nullptr);
    }
    return nullptr;
  }

  // Whether a live instance is settled (a destroyed or dying one is not).
  static bool Instantiated() { return _instantiated && IsLive(_instance.Get()); }

 protected:
  bool isDestroy = false;

 private:
  // An instance already marked for destruction counts as gone, so the search can replace it.
  static bool IsLive(const T* instance) {
    return instance && !instance->IsDestroying() && !find_objects_detail::IsDoomed(instance->gameObject());
  }

  static std::string TypeName() { return singleton_detail::ShortTypeName(typeid(T)); }

  static T* Settle(T* instance, const std::vector<T*>* others) {
    if (others)
      for (size_t i = 1; i < others->size(); ++i) singleton_detail::DestroyDuplicate((*others)[i], instance);
    _instance = instance;
    if constexpr (HasSingletonAttribute<T>)
      if (T::Attribute().IsDontDestroy) singleton_detail::MakePersistent(instance);
    _instantiated = true;
    return instance;
  }

  inline static eng::Ref<T> _instance;
  inline static bool _instantiated = false;
};

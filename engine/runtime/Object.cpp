/*
 * Gives each object an id and a registry slot on construction and releases the slot in the
 * destructor, which is what makes old Refs read as null. Destruction requests skip null and go on
 * to World.
 */
#include "engine/runtime/Object.h"

#include "engine/runtime/Component.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"

namespace eng {
namespace {
// A plain int with no lock, like the registry's tables, so objects must not be constructed on two
// threads at once.
int g_nextInstanceId = 1;
}

Object::Object() : instanceId_(g_nextInstanceId++), handle_(ObjectRegistry::Register(this)) {}

Object::~Object() { ObjectRegistry::Unregister(handle_); }

void Object::Destroy(Object* object, float delay) {
  if (!object) return;
  World::Get().RequestDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (!object) return;
  World::Get().DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
  // A component stands for its object; null or another kind of Object is ignored.
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
  if (!go) return;
  if (go->transform()->parent()) {
    Debug::LogWarning("RUNTIME: DontDestroyOnLoad only works for root objects; '" + go->name() +
                      "' has a parent. Move it to the root first.");
    return;
  }
  SceneManager::MoveGameObjectToScene(go, World::Get().dontDestroyScene());
}

void RefNullAccess() {
  Debug::Fail("RUNTIME: a Ref to a destroyed object was dereferenced; test the Ref before use");
}

}  // namespace eng

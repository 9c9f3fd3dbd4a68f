/*
 * Builds scene objects, attaches components to them and searches the loaded scenes. Creation ends
 * in the longer Create, which ties object and transform together, gives ownership to a scene,
 * links the parent or the scene's roots and only then tells World. SetActive and
 * AddComponentInstance keep the same order: the object is updated first and World hears of it
 * after. The searches return plain pointers, which own nothing.
 */
#include "engine/runtime/GameObject.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"

namespace eng {

GameObject::GameObject() = default;

// Popping one at a time fixes the order, which a vector's own destructor leaves open. Create
// pushes the transform before other components, so it outlives them.
GameObject::~GameObject() {
  // Components go first, newest first, while the object they point at still exists.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string_view name, Transform* parent) {
  return Create(name, parent, std::make_unique<Transform>());
}

GameObject* GameObject::Create(std::string_view name, Transform* parent, std::unique_ptr<Transform> transform) {
  ENG_ASSERT(transform != nullptr, "GameObject::Create needs a transform");
  World& world = World::Get();
  // The parent's scene wins. With no parent and no creation scene, an untitled one is made and set
  // active, so there is a scene to own the object.
  Scene* scene = parent ? parent->gameObject()->scene() : world.creationScene();
  if (!scene) {
    scene = world.CreateScene("Untitled", "", -1);
    world.SetActiveScene(scene);
  }
  auto owned = std::unique_ptr<GameObject>(new GameObject());
  GameObject* go = owned.get();
  go->SetName(name);
  transform->gameObject_ = go;
  go->transform_ = transform.get();
  go->components_.push_back(std::move(transform));
  // Ownership moves to the scene here; from now on the object is reached only through the raw
  // pointer.
  scene->Adopt(std::move(owned));
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  } else {
    scene->AddRoot(go->transform_);
  }
  // activeInHierarchy_ starts out false and is not set in this function; World is told only once
  // the parent link is in place.
  world.OnActiveChanged(go);
  return go;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("RUNTIME: layer " + std::to_string(layer) + " of '" + name() +
                    "' is out of range 0..31; kept " + std::to_string(layer_));
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  World::Get().OnActiveChanged(this);
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
  ENG_ASSERT(component != nullptr, "AddComponentInstance needs a component");
  if (dynamic_cast<Transform*>(component.get())) {
    Debug::LogError("RUNTIME: '" + name() + "' already has a Transform; a second one is refused");
    return transform_;
  }
  Component* c = component.get();
  // The back pointer and the ownership are both set before World is told, so whatever it does with
  // the component can already reach the object.
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  World::Get().OnComponentAdded(c);
  return c;
}

namespace {
template <typename Pred>
GameObject* FindFirst(Pred&& pred) {
  for (Scene* scene : World::Get().loadedScenes()) {
    GameObject* found = nullptr;
    scene->ForEachObject([&](GameObject* go) {
      // The lambda cannot stop the walk, so !found keeps the first match while the rest of the
      // scene is passed over.
      if (!found && !go->IsDestroying() && go->activeInHierarchy() && pred(go)) found = go;
    });
    if (found) return found;
  }
  return nullptr;
}
}  // namespace

// For "A/B/C", "A" must be an active root and "B/C" is looked up from its transform. Only the
// first such root is tried, and the object found must be active too.
GameObject* GameObject::Find(std::string_view name) {
  // A path "A/B" names a child by its chain from a root.
  if (name.find('/') != std::string_view::npos) {
    auto slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    GameObject* root = FindFirst([&](GameObject* go) { return !go->transform()->parent() && go->name() == head; });
    if (!root) return nullptr;
    Transform* t = root->transform()->Find(name.substr(slash + 1));
    return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
  }
  return FindFirst([&](GameObject* go) { return go->name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FindFirst([&](GameObject* go) { return go->CompareTag(tag); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (Scene* scene : World::Get().loadedScenes())
    scene->ForEachObject([&](GameObject* go) {
      if (!go->IsDestroying() && go->activeInHierarchy() && go->CompareTag(tag)) out.push_back(go);
    });
  return out;
}

}  // namespace eng

/*
 * Keeps one scene's objects in slots, beside a separate ordered list of root transforms. Adopt
 * takes ownership and tells the object its slot; Release hands ownership back and leaves a null
 * hole, which Compact later closes. These moves do not touch the root list, so callers update it
 * through AddRoot and RemoveRoot.
 */
#include "engine/runtime/Scene.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace eng {
namespace {
int g_nextSceneHandle = 1;
}

Scene::Scene(std::string name, std::string path, int buildIndex)
    : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex), handle_(g_nextSceneHandle++) {}

Scene::~Scene() {
  // Children before parents is not needed: no destructor touches another object.
  objects_.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (Transform* t : roots_) out.push_back(t->gameObject());
  return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  object->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
  ++liveCount_;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  size_t slot = object->sceneSlot_;
  // The stored slot may refer to another scene's list, so the pointer is compared too before
  // anything is handed out.
  if (slot >= objects_.size() || objects_[slot].get() != object) return nullptr;
  auto owned = std::move(objects_[slot]);
  needsCompact_ = true;
  --liveCount_;
  object->scene_ = nullptr;
  return owned;
}

void Scene::AddRoot(Transform* t, int index) {
  if (index < 0 || index >= static_cast<int>(roots_.size()))
    roots_.push_back(t);
  else
    roots_.insert(roots_.begin() + index, t);
}

void Scene::RemoveRoot(Transform* t) {
  auto it = std::find(roots_.begin(), roots_.end(), t);
  if (it != roots_.end()) roots_.erase(it);
}

void Scene::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
  // With slot 1 of 0..2 empty, the object in slot 2 moves to 1; its stored slot must follow or
  // Release would miss it.
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
}

}  // namespace eng

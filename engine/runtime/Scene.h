#pragma once
// A loaded scene owns its objects. Root order is the scene's sibling order.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Transform;

class Scene {
 public:
  Scene(std::string name, std::string path, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  int buildIndex() const { return buildIndex_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<Transform*>& roots() const { return roots_; }
  // Every object of the scene, roots and children, in creation order (null entries skipped).
  template <typename Fn> void ForEachObject(Fn&& fn) const {
    for (auto& o : objects_)
      if (o) fn(o.get());
  }
  size_t objectCount() const { return liveCount_; }

 // ---- engine-internal: ownership moves, used by the world and the scene manager ----
  void SetLoaded(bool loaded) { loaded_ = loaded; }
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  void AddRoot(Transform* t, int index = -1);
  void RemoveRoot(Transform* t);
  void Compact();

 private:
  friend class Transform;
  std::string name_;
  std::string path_;
  int buildIndex_;
  int handle_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  size_t liveCount_ = 0;
  bool needsCompact_ = false;
};

}  // namespace eng

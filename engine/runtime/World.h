#pragma once
// The engine's state and the frame loop: scenes, behaviour lists, coroutines, delayed calls,
// deferred destruction and systems. Scripts use the façades (Time, SceneManager, Object); the
// engine modules and tests use this directly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/runtime/BlockCache.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/EngineSystem.h"
#include "engine/runtime/ObjectRegistry.h"
#include "engine/runtime/SceneManager.h"

namespace eng {

class Object;
class GameObject;
class Component;
class MonoBehaviour;
class Scene;
class Transform;

struct CoroutineRecord {
  uint64_t id = 0;
  MonoBehaviour* owner = nullptr;
  Routine root;
  Routine::Handle current;
  bool finished = false;
  bool stopRequested = false;
  bool running = false;
  // Started and ended all the time: records come from the block cache.
  static void* operator new(size_t size) { return BlockCache::Allocate(size); }
  static void operator delete(void* p) noexcept { BlockCache::Free(p); }
};

class World {
 public:
  static World& Get();
  // The live world (also while it is being torn down; see tearingDown()), or null.
  static World* TryGet();
  bool tearingDown() const { return resetting_; }
  // Destroys every scene, object, system and pending call: a clean engine for the next test.
  static void Reset();

  // ---- the frame ----
  void Frame(float realDeltaSeconds);
  int64_t frameIndex() const;
  int64_t fixedStepIndex() const { return fixedStepIndex_; }

  // ---- systems ----
  template <typename T> T& GetSystem() {
    for (auto& s : systems_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T&>(*s.system);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    AddSystem(std::type_index(typeid(T)), std::move(owned));
    return ref;
  }
  template <typename T> T* FindSystem() const {
    for (auto& s : systems_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
    return nullptr;
  }

  // ---- scenes ----
  Scene* CreateScene(const std::string& name, const std::string& path, int buildIndex);
  Scene* activeScene() const { return activeScene_; }
  // Where GameObject::Create puts new root objects: the scene being loaded, else the active one.
  Scene* creationScene() const { return loadingScene_ ? loadingScene_ : activeScene_; }
  void SetLoadingScene(Scene* scene) { loadingScene_ = scene; }
  void SetActiveScene(Scene* scene) { activeScene_ = scene; }
  Scene* dontDestroyScene();
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  // Scene order as a user sees it (the DontDestroyOnLoad scene is not counted).
  std::vector<Scene*> loadedScenes() const;
  void QueueSceneOperation(std::function<void()> op);
  // Deletes an unloaded scene (its objects must be gone already).
  void RemoveScene(Scene* scene);
  // Closes a batch whose scene failed to load: its objects are dropped without callbacks.
  void EndBatchDiscard(Scene* scene);

  // ---- lifecycle ----
  // While a batch is open, new objects and components get no callbacks; closing the outermost
  // batch activates (Awake, OnEnable) every collected root in order.
  void BeginBatch();
  void EndBatch();
  bool inBatch() const { return batchDepth_ > 0; }

  void OnComponentAdded(Component* c);
  void OnActiveChanged(GameObject* go);  // the object's activeInHierarchy may have changed
  void OnBehaviourEnabledChanged(Component* c);
  void RequestDestroy(Object* o, float delay);
  void DestroyNow(Object* o);
  bool IsObjectAlive(const Object* o) const;
  // A script is going away: its coroutines, delayed calls and update slot end with it.
  void ForgetBehaviour(MonoBehaviour* b);

  // ---- coroutines and delayed calls ----
  uint64_t StartCoroutine(MonoBehaviour* owner, Routine routine);
  void StopCoroutine(uint64_t id);
  void StopAllCoroutines(MonoBehaviour* owner);
  bool IsCoroutineRunning(uint64_t id) const;
  size_t coroutineCount() const;

  void AddDelayedCall(MonoBehaviour* owner, std::string key, std::function<void()> fn, float delay,
                      float repeatRate);
  void CancelDelayedCalls(const MonoBehaviour* owner, const std::string* key);
  bool HasDelayedCall(const MonoBehaviour* owner, const std::string* key) const;

  // For MonoBehaviours: every live script, in creation order (entries may be null).
  const std::vector<MonoBehaviour*>& behaviours() const { return behaviours_; }
  template <typename Fn> void ForEachBehaviour(Fn&& fn) {
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i)
      if (MonoBehaviour* b = behaviours_[i]) fn(b);
  }

  // Tree walks in progress refuse structural changes that would invalidate them.
  int walkDepth() const { return walkDepth_; }

  World();
  ~World();

 private:
  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<EngineSystem> system;
  };
  struct DelayedCall {
    MonoBehaviour* owner;
    std::string key;
    std::function<void()> fn;
    double due;
    float repeat;
    bool cancelled;
  };
  struct PendingDestroy {
    ObjectHandle handle;
    double due;
  };

  void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
  void InsertInOrder(EngineSystem* system);
  template <typename Fn> void ForEachSystem(Fn&& fn);
  void Activate(GameObject* go);
  void Deactivate(GameObject* go);
  size_t PushChildren(GameObject* go);
  void DeliverEnable(Component* c);
  void DeliverDisable(Component* c);
  void DestroyTree(GameObject* go);
  void DestroyComponent(Component* c);
  void FinishObject(Object* o);
  static World* current_;

  void RunPendingSceneOps();
  void RunStarts();
  void RunFixedSteps(float scaledDelta);
  void RunOneFixedStep();
  void ReportSlowFixedSteps(double seconds, int steps, int skipped);
  void RunUpdates();
  void RunLateUpdates();
  void ResumeCoroutines(WaitKind phase);
  bool IsDue(const CoroutineRecord& r, WaitKind phase) const;
  void Resume(CoroutineRecord& r);
  void RunDelayedCalls();
  void RunDestroys();
  void CompactLists();

  std::vector<SystemEntry> systems_;          // ownership, in creation order
  std::vector<EngineSystem*> systemOrder_;     // the frame's order
  std::vector<EngineSystem*> pendingSystems_;  // made during a phase; join after it
  int phaseDepth_ = 0;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* dontDestroy_ = nullptr;
  Scene* loadingScene_ = nullptr;
  std::vector<std::function<void()>> sceneOps_;

  std::vector<MonoBehaviour*> behaviours_;
  std::vector<std::unique_ptr<CoroutineRecord>> coroutines_;
  std::vector<Transform*> walk_;  // children being activated or deactivated (PushChildren)
  std::vector<DelayedCall> delayed_;
  std::vector<PendingDestroy> destroys_;
  std::vector<GameObject*> batchRoots_;
  int batchDepth_ = 0;
  int walkDepth_ = 0;
  uint64_t nextCoroutineId_ = 1;
  int64_t fixedStepIndex_ = 0;
  double fixedAccumulator_ = 0.0;
  int64_t overBudgetFrames_ = 0;
  bool listsDirty_ = false;
  bool resetting_ = false;

  friend class SceneManager;
  friend class Routine;
};

}  // namespace eng

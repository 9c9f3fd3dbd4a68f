/*
 * Runs the engine's state one frame at a time: Frame advances the clocks, then calls scene
 * operations, systems, scripts, coroutines, delayed calls and destruction in a fixed order.
 * Callbacks may add, stop or destroy things while a list is being walked, so walks go by index and
 * finished entries are flagged or nulled. CompactLists removes those entries at the end of the
 * frame and renumbers the script slots. Activation and destruction are tree walks that use
 * per-component flags to pair OnEnable with OnDisable and to run Awake once. Opening a batch
 * postpones activation until the outermost EndBatch.
 */
#include "engine/runtime/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Guarded.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace eng {
namespace {

// Function-local static, so the holder is built on first use. It is empty until Get creates a
// world, and again after Reset.
std::unique_ptr<World>& Instance() {
  static std::unique_ptr<World> world;
  return world;
}

}  // namespace

World* World::current_ = nullptr;

World* World::TryGet() { return current_; }

World& World::Get() {
  if (current_) return *current_;  // also while a world is being torn down: never a second one
  auto& w = Instance();
  if (!w) w = std::make_unique<World>();
  return *w;
}

// Moving the world out of Instance() empties the holder first, while current_ still points at the
// dying world, so OnDestroy callbacks that call Get reach that one.
void World::Reset() {
  auto& w = Instance();
  if (w) {
    w->resetting_ = true;
    std::unique_ptr<World> dying = std::move(w);
    dying.reset();
  }
  // Cleared last because teardown callbacks may still read the time.
  Time::s_ = Time::State{};
}

// Any constructed World becomes the current one, so Get also finds a world that was built directly
// rather than through Instance().
World::World() { current_ = this; }

World::~World() {
  // Scenes go first (their components may still talk to systems), then the systems.
  std::vector<Scene*> all;
  // Raw copies of the scene list and of each root list, because DestroyTree releases objects from
  // their scene while these loops run.
  for (auto& s : scenes_) all.push_back(s.get());
  for (Scene* s : all) {
    std::vector<Transform*> roots = s->roots();
    for (Transform* r : roots) DestroyTree(r->gameObject());
  }
  coroutines_.clear();
  delayed_.clear();
  scenes_.clear();
  // These lists hold plain pointers into systems_, so they are emptied before the owners go.
  // Systems are then destroyed in reverse order of creation.
  systemOrder_.clear();
  pendingSystems_.clear();
  while (!systems_.empty()) systems_.pop_back();
  current_ = nullptr;
}

int64_t World::frameIndex() const { return Time::s_.frame; }

void World::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
  // Taken before the move, since ownership passes to systems_ and the order lists need only the
  // address.
  EngineSystem* added = system.get();
  systems_.push_back(SystemEntry{type, std::move(system)});
  // A system made while a phase walks the list joins after that phase, so nothing runs twice.
  if (phaseDepth_ > 0)
    pendingSystems_.push_back(added);
  else
    InsertInOrder(added);
}

// Inserts before the first system with a greater order, so equal orders keep their order of
// arrival. With 10, 20, 20 in the list, a new 10 lands at index 1 and a new 20 at the end.
void World::InsertInOrder(EngineSystem* system) {
  int order = system->order();
  auto it = std::find_if(systemOrder_.begin(), systemOrder_.end(),
                         [order](const EngineSystem* e) { return e->order() > order; });
  systemOrder_.insert(it, system);
}

template <typename Fn>
void World::ForEachSystem(Fn&& fn) {
  // A depth rather than a flag, because a system's callback may start another phase. Only the
  // outermost phase merges the pending systems, so systemOrder_ never shifts under a running loop.
  ++phaseDepth_;
  for (size_t i = 0, n = systemOrder_.size(); i < n; ++i) fn(*systemOrder_[i]);
  if (--phaseDepth_ == 0 && !pendingSystems_.empty()) {
    for (EngineSystem* s : pendingSystems_) InsertInOrder(s);
    pendingSystems_.clear();
  }
}

// ============================================================ scenes

Scene* World::CreateScene(const std::string& name, const std::string& path, int buildIndex) {
  scenes_.push_back(std::make_unique<Scene>(name, path, buildIndex));
  return scenes_.back().get();
}

Scene* World::dontDestroyScene() {
  // Made on first request and remembered, so a world has at most one at a time. RemoveScene clears
  // the pointer, after which the next call makes a new one.
  if (!dontDestroy_) dontDestroy_ = CreateScene("DontDestroyOnLoad", "", -1);
  return dontDestroy_;
}

std::vector<Scene*> World::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s.get() != dontDestroy_ && s->isLoaded()) out.push_back(s.get());
  if (dontDestroy_) out.push_back(dontDestroy_);  // searched last, like common engines
  return out;
}

void World::QueueSceneOperation(std::function<void()> op) { sceneOps_.push_back(std::move(op)); }

void World::RunPendingSceneOps() {
  if (sceneOps_.empty()) return;
  // The queue is taken over before anything runs, so an operation queued by another operation
  // waits for the next call instead of growing the list being walked.
  auto ops = std::move(sceneOps_);
  sceneOps_.clear();
  for (auto& op : ops) Guarded(op);
}

// ============================================================ lifecycle

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
  ENG_ASSERT(batchDepth_ > 0, "EndBatch without BeginBatch");
  // Inner batches only lower the depth. At zero, OnActiveChanged below stops collecting and really
  // activates.
  if (--batchDepth_ > 0) return;
  // Moved to a local because activation callbacks may open and close batches of their own, which
  // fill batchRoots_ again.
  auto roots = std::move(batchRoots_);
  batchRoots_.clear();
  for (GameObject* go : roots)
    if (IsObjectAlive(go)) OnActiveChanged(go);
}

bool World::IsObjectAlive(const Object* o) const {
  // Null counts as dead. Otherwise the registry must resolve the object's handle to this very
  // address.
  return o && ObjectRegistry::Resolve(o->handle()) == o;
}

void World::OnComponentAdded(Component* c) {
  if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) {
    // The slot index lets ForgetBehaviour clear the entry without a search. It is recorded even
    // inside a batch, where only the callbacks are held back.
    mb->behaviourIndex_ = behaviours_.size();
    behaviours_.push_back(mb);
  }
  GameObject* go = c->gameObject();
  if (batchDepth_ > 0 || !go->activeInHierarchy()) return;
  // Set before the call, so an Activate triggered from inside Awake does not run Awake a second
  // time.
  c->awakened_ = true;
  Guarded([&] { c->Awake(); });
  if (c->IsEnabledSelf() && go->activeInHierarchy() && IsObjectAlive(c)) DeliverEnable(c);
}

void World::OnActiveChanged(GameObject* go) {
  if (batchDepth_ > 0) {
    // Each object is collected once, in order of first change. Its final state is worked out when
    // the batch closes, so switching it off and on again inside the batch costs nothing.
    if (std::find(batchRoots_.begin(), batchRoots_.end(), go) == batchRoots_.end()) batchRoots_.push_back(go);
    return;
  }
  Transform* parent = go->transform()->parent();
  // An object is active only if its own switch and its parent's whole chain are on. A child
  // switched on under an inactive parent gives want = false, equals its current state, and gets no
  // callbacks.
  bool want = go->activeSelf() && (!parent || parent->gameObject()->activeInHierarchy());
  if (want == go->activeInHierarchy()) return;
  if (want)
    Activate(go);
  else
    Deactivate(go);
}

void World::Activate(GameObject* go) {
  go->activeInHierarchy_ = true;
  auto& comps = go->components_;
  // The size is read again on each pass because Awake may add components. One added here already
  // got its callbacks from OnComponentAdded, and the awakened_ and enableDelivered_ flags stop a
  // repeat. The loop ends early if a callback deactivates the object.
  for (size_t i = 0; i < comps.size() && go->activeInHierarchy_; ++i) {
    Component* c = comps[i].get();
    if (!c->awakened_) {
      c->awakened_ = true;
      Guarded([&] { c->Awake(); });
    }
    if (go->activeInHierarchy_ && c->IsEnabledSelf()) DeliverEnable(c);
  }
  if (!go->activeInHierarchy_) return;
  // Children follow only after all of the parent's own components. Entries are read by index
  // because nested walks push onto walk_ and may move its storage.
  const size_t from = PushChildren(go);
  const size_t to = walk_.size();
  for (size_t i = from; i < to; ++i) {
    GameObject* cgo = walk_[i]->gameObject();
    if (cgo->activeSelf() && !cgo->activeInHierarchy() && go->activeInHierarchy_) Activate(cgo);
  }
  // Cuts the stack back to where this walk began. With two children at 0 and 1, the first child's
  // walk pushes from 2 on and trims back to 2 before the second is read.
  walk_.resize(from);
}

// The children as they were when the walk reached them (callbacks may re-parent), on one
// stack shared by the nested walks so activating objects allocates nothing once it has grown.
size_t World::PushChildren(GameObject* go) {
  const size_t from = walk_.size();
  const auto& children = go->transform()->children();
  walk_.insert(walk_.end(), children.begin(), children.end());
  return from;
}

void World::Deactivate(GameObject* go) {
  // Cleared before the callbacks, so OnDisable already sees the object as inactive and an Activate
  // loop further up the call stack stops.
  go->activeInHierarchy_ = false;
  auto& comps = go->components_;
  for (size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (c->enableDelivered_) DeliverDisable(c);
    // Deactivating the object ends its scripts' coroutines for good, but delayed calls stay
    // queued. Disabling a single script, in OnBehaviourEnabledChanged, stops neither.
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) StopAllCoroutines(mb);
  }
  const size_t from = PushChildren(go);
  const size_t to = walk_.size();
  for (size_t i = from; i < to; ++i)
    if (walk_[i]->gameObject()->activeInHierarchy()) Deactivate(walk_[i]->gameObject());
  walk_.resize(from);
}

void World::DeliverEnable(Component* c) {
  if (c->enableDelivered_) return;
  // Flipped before the callback, so an OnEnable that disables its own component gets a matching
  // OnDisable at once.
  c->enableDelivered_ = true;
  Guarded([&] { c->OnEnable(); });
}

void World::DeliverDisable(Component* c) {
  if (!c->enableDelivered_) return;
  c->enableDelivered_ = false;
  Guarded([&] { c->OnDisable(); });
}

void World::OnBehaviourEnabledChanged(Component* c) {
  GameObject* go = c->gameObject();
  // A component that has not been awakened is ignored here. Activate reads its enabled switch
  // later, after Awake.
  if (!go || !go->activeInHierarchy() || !c->awakened_) return;
  if (c->IsEnabledSelf())
    DeliverEnable(c);
  else
    DeliverDisable(c);
}

// ============================================================ destruction

void World::RequestDestroy(Object* o, float delay) {
  if (!IsObjectAlive(o)) return;
  if (dynamic_cast<Transform*>(o)) {
    Debug::LogError("RUNTIME: a Transform cannot be destroyed on its own; destroy its GameObject");
    return;
  }
  // Only an immediate request marks the object, which drops repeats. A delayed one leaves it
  // unmarked, so it can still be destroyed sooner.
  if (delay <= 0.0f) {
    if (o->destroying_) return;
    o->destroying_ = true;
  }
  // Stores the handle, not the pointer, so an entry whose object has gone in the meantime resolves
  // to nothing. A negative delay counts as zero.
  destroys_.push_back({o->handle(), Time::timeAsDouble() + std::max(0.0f, delay)});
}

void World::DestroyNow(Object* o) {
  if (!IsObjectAlive(o)) return;
  if (auto* go = dynamic_cast<GameObject*>(o)) return DestroyTree(go);
  if (auto* c = dynamic_cast<Component*>(o)) {
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("RUNTIME: a Transform cannot be destroyed on its own; destroy its GameObject");
      return;
    }
    return DestroyComponent(c);
  }
  // Anything that is neither a GameObject nor a Component has no owner to release it from, so it
  // is deleted directly.
  delete o;
}

void World::FinishObject(Object* o) {
  if (auto* mb = dynamic_cast<MonoBehaviour*>(o)) ForgetBehaviour(mb);
}

void World::ForgetBehaviour(MonoBehaviour* mb) {
  StopAllCoroutines(mb);
  CancelDelayedCalls(mb, nullptr);
  // The slot is nulled, not erased, to keep the indices of running walks valid. Checking that it
  // still holds this script makes a second call harmless.
  if (mb->behaviourIndex_ < behaviours_.size() && behaviours_[mb->behaviourIndex_] == mb) {
    behaviours_[mb->behaviourIndex_] = nullptr;
    listsDirty_ = true;
  }
}

void World::RemoveScene(Scene* scene) {
  // The plain pointers are cleared before the scene is freed by the erase below.
  if (activeScene_ == scene) activeScene_ = nullptr;
  if (loadingScene_ == scene) loadingScene_ = nullptr;
  if (dontDestroy_ == scene) dontDestroy_ = nullptr;
  std::erase_if(scenes_, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
  // If the active scene was removed, the earliest created remaining scene takes over, skipping the
  // DontDestroyOnLoad one. With none left it stays null.
  if (!activeScene_)
    for (auto& s : scenes_)
      if (s.get() != dontDestroy_) activeScene_ = activeScene_ ? activeScene_ : s.get();
}

void World::EndBatchDiscard(Scene* scene) {
  ENG_ASSERT(batchDepth_ > 0, "EndBatchDiscard without BeginBatch");
  // Must come before RemoveScene, because the filter reads each object's scene, and before
  // EndBatch, which would activate these roots.
  std::erase_if(batchRoots_, [scene](GameObject* go) { return go->scene() == scene; });
  RemoveScene(scene);
  EndBatch();
}

void World::DestroyComponent(Component* c) {
  GameObject* go = c->gameObject();
  c->destroying_ = true;
  if (c->enableDelivered_) DeliverDisable(c);
  // A component that never had Awake gets no OnDestroy either.
  if (c->awakened_) Guarded([&] { c->OnDestroy(); });
  FinishObject(c);
  auto& comps = go->components_;
  // Looked up only now, since the callbacks above may have changed the component list. Erasing the
  // entry frees the component.
  auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
  if (it != comps.end()) comps.erase(it);
}

namespace {
// Parents are listed before their children, so callbacks run from the top down and a reverse walk
// meets the leaves first.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* c : go->transform()->children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

void World::DestroyTree(GameObject* root) {
  std::vector<GameObject*> tree;
  CollectSubtree(root, tree);
  // The whole tree is marked before any callback, so an immediate RequestDestroy on one of these
  // objects returns early.
  for (GameObject* go : tree) go->destroying_ = true;
  for (GameObject* go : tree) {
    if (!IsObjectAlive(go)) continue;
    go->activeInHierarchy_ = false;
    for (auto& c : go->components_) {
      c->destroying_ = true;
      if (c->enableDelivered_) DeliverDisable(c.get());
    }
  }
  // A separate pass, so each OnDisable in the tree comes before the first OnDestroy, and OnDestroy
  // can still reach the other objects of the tree.
  for (GameObject* go : tree) {
    if (!IsObjectAlive(go)) continue;
    for (auto& c : go->components_)
      if (c->awakened_) Guarded([&] { c->OnDestroy(); });
    for (auto& c : go->components_) FinishObject(c.get());
  }
  if (!IsObjectAlive(root)) return;
  root->transform()->DetachFromParent();
  // Delete leaves first so no parent outlives a child that still points at it.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* go = *it;
    if (!IsObjectAlive(go)) continue;
    // An object destroyed while a batch is open must leave the list, or EndBatch would visit a
    // freed pointer.
    std::erase(batchRoots_, go);
    Scene* scene = go->scene();
    if (scene) scene->Release(go).reset();
  }
}

void World::RunDestroys() {
  if (destroys_.empty()) return;
  double now = Time::timeAsDouble();
  // Destroy callbacks may destroy more; loop until this frame's list is settled.
  for (int guard = 0; guard < 16; ++guard) {
    // Due entries are split off before any callback, so new requests land in destroys_ and are
    // seen by the next pass. After 16 passes the remainder waits for the next frame, which bounds
    // callbacks that keep destroying.
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_) (d.due <= now ? due : later).push_back(d);
    destroys_ = std::move(later);
    if (due.empty()) break;
    for (auto& d : due)
      if (Object* o = ObjectRegistry::Resolve(d.handle)) DestroyNow(o);
  }
}

// ============================================================ coroutines

uint64_t World::StartCoroutine(MonoBehaviour* owner, Routine routine) {
  // An empty routine gives 0, which is never a real id because numbering starts at 1.
  if (!routine.handle()) return 0;
  auto record = std::make_unique<CoroutineRecord>();
  record->id = nextCoroutineId_++;
  record->owner = owner;
  record->current = routine.handle();
  // The promise points back at the record, which works because the record lives on the heap and
  // does not move when coroutines_ grows.
  routine.handle().promise().record = record.get();
  record->root = std::move(routine);
  CoroutineRecord& r = *record;
  coroutines_.push_back(std::move(record));
  // The body runs at once, up to its first wait, inside this call. It may already be finished on
  // return, but the record stays until CompactLists, so reading its id is fine.
  Resume(r);
  return r.id;
}

void World::Resume(CoroutineRecord& r) {
  // While this is set, StopCoroutine only leaves a request. Freeing the frames of a coroutine that
  // is executing would destroy the code's own locals, so the stop takes effect after resume
  // returns.
  r.running = true;
  r.current.resume();
  r.running = false;
  if (r.stopRequested) r.finished = true;
  if (r.finished) {
    r.root = Routine();  // frees the frames now
    listsDirty_ = true;
  }
}

void World::StopCoroutine(uint64_t id) {
  for (auto& r : coroutines_)
    if (r->id == id && !r->finished) {
      r->stopRequested = true;
      if (!r->running) {
        r->finished = true;
        r->root = Routine();
        listsDirty_ = true;
      }
    }
}

void World::StopAllCoroutines(MonoBehaviour* owner) {
  for (auto& r : coroutines_)
    if (r->owner == owner && !r->finished) StopCoroutine(r->id);
}

bool World::IsCoroutineRunning(uint64_t id) const {
  // A coroutine that asked to stop itself counts as not running, even before it reaches its next
  // wait.
  for (auto& r : coroutines_)
    if (r->id == id) return !r->finished && !r->stopRequested;
  return false;
}

size_t World::coroutineCount() const {
  size_t n = 0;
  for (auto& r : coroutines_) n += (r->finished ? 0 : 1);
  return n;
}

bool World::IsDue(const CoroutineRecord& r, WaitKind phase) const {
  const auto& p = r.current.promise();
  const int64_t frame = Time::s_.frame;
  switch (p.wait) {
    // Here waitFrame is compared with the fixed step index, not the frame number. A value of 7
    // becomes due once the index reaches 8.
    case WaitKind::FixedUpdate: return phase == WaitKind::FixedUpdate && fixedStepIndex_ > p.waitFrame;
    case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
    default: break;
  }
  // The remaining waits are checked only in the NextFrame phase and never in the frame they began,
  // so even a zero-second wait takes a frame.
  if (phase != WaitKind::NextFrame || frame <= p.waitFrame) return false;
  switch (p.wait) {
    case WaitKind::NextFrame: return true;
    // The small tolerance absorbs rounding in the summed time. A wait until 2.0 is met at
    // 1.9999999995.
    case WaitKind::Seconds: return Time::s_.time + 1e-9 >= p.waitUntil;
    // Unscaled time is the sum of clamped frame deltas, so it runs on at a time scale of 0 but can
    // lag behind the real clock after a long frame.
    case WaitKind::Realtime: return Time::s_.unscaledTime + 1e-9 >= p.waitUntil;
    case WaitKind::Until: return (*p.predicate)();
    case WaitKind::While: return !(*p.predicate)();
    default: return false;
  }
}

void World::ResumeCoroutines(WaitKind phase) {
  // The count is fixed up front, so coroutines started during this walk, which already ran to
  // their first wait, are left for a later phase.
  for (size_t i = 0, n = coroutines_.size(); i < n; ++i) {
    CoroutineRecord& r = *coroutines_[i];
    if (r.finished || r.running) continue;
    bool due = false;
    // Due stays false unless the check returns normally. The check is guarded because Until and
    // While run user predicates.
    Guarded([&] { due = IsDue(r, phase); });
    if (due) Resume(r);
  }
}

// ============================================================ delayed calls

void World::AddDelayedCall(MonoBehaviour* owner, std::string key, std::function<void()> fn, float delay,
                           float repeatRate) {
  // A repeat rate of zero or less means the call fires once.
  delayed_.push_back({owner, std::move(key), std::move(fn), Time::timeAsDouble() + std::max(0.0f, delay),
                      repeatRate, false});
}

void World::CancelDelayedCalls(const MonoBehaviour* owner, const std::string* key) {
  // A null key matches each call of the owner. Entries are only flagged, since this may be called
  // from a delayed call that is running.
  for (auto& d : delayed_)
    if (d.owner == owner && (!key || d.key == *key)) d.cancelled = true;
  listsDirty_ = true;
}

bool World::HasDelayedCall(const MonoBehaviour* owner, const std::string* key) const {
  for (auto& d : delayed_)
    if (!d.cancelled && d.owner == owner && (!key || d.key == *key)) return true;
  return false;
}

void World::RunDelayedCalls() {
  const double now = Time::s_.time;
  // The size is read again each time, so calls added by a callback are looked at in the same pass.
  for (size_t i = 0; i < delayed_.size(); ++i) {
    if (delayed_[i].cancelled || delayed_[i].due > now + 1e-9) continue;
    // The function is taken out of the list before it runs, because the callback may add calls and
    // move the storage. A repeating call is copied so it can fire again.
    std::function<void()> fn = delayed_[i].repeat > 0 ? delayed_[i].fn : std::move(delayed_[i].fn);
    if (delayed_[i].repeat > 0)
      delayed_[i].due += delayed_[i].repeat;
    else
      delayed_[i].cancelled = true;
    listsDirty_ = true;
    Guarded(fn);
  }
}

// ============================================================ the frame

void World::RunStarts() {
  ++walkDepth_;
  // Scripts added by a Start are left for the next RunStarts. One that is disabled is passed over
  // and tried again on each call.
  for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
    MonoBehaviour* b = behaviours_[i];
    if (b && !b->started_ && b->isActiveAndEnabled()) {
      b->started_ = true;
      Guarded([&] { b->Start(); });
    }
  }
  --walkDepth_;
}

// Past the wall-time budget a frame stops stepping and game time falls behind real time: slow
// steps would otherwise make long frames, long frames more steps, and the game would spiral
// down to a step count it can never catch up with.
constexpr int kOverBudgetReportEvery = 300;

void World::ReportSlowFixedSteps(double seconds, int steps, int skipped) {
  // Reports the 1st, 301st, 601st over-budget frame and so on, so a lasting slowdown does not
  // flood the log.
  if (overBudgetFrames_++ % kOverBudgetReportEvery != 0) return;
  Debug::LogWarning("PHYSICS: the fixed steps of frame " + std::to_string(Time::frameCount()) + " took " +
                    std::to_string(static_cast<int>(seconds * 1000.0)) + " ms for " + std::to_string(steps) +
                    " steps (budget " + std::to_string(static_cast<int>(Time::fixedStepsBudget() * 1000.0)) +
                    " ms); " + std::to_string(skipped) + " steps skipped, " + std::to_string(overBudgetFrames_) +
                    " frames over budget so far");
}

void World::RunFixedSteps(float scaledDelta) {
  auto& t = Time::s_;
  // Time left over from earlier frames carries on. With a step of 0.02 and 0.05 in the
  // accumulator, two steps run and 0.01 remains.
  fixedAccumulator_ += scaledDelta;
  // Caps the game time stepped in a frame, which matters when the time scale is above 1. With a
  // maximum of 0.1 and steps of 0.02, a scaled delta of 0.3 gets five steps and the rest is
  // dropped. The tiny extra keeps rounding from costing the fifth.
  double budget = t.maxDelta + 1e-6;
  const auto start = std::chrono::steady_clock::now();
  int steps = 0;
  while (fixedAccumulator_ + 1e-7 >= t.fixedDelta) {
    if (budget < t.fixedDelta) {
      fixedAccumulator_ = 0.0;  // the world fell behind; drop the rest rather than spiral
      break;
    }
    budget -= t.fixedDelta;
    fixedAccumulator_ -= t.fixedDelta;
    RunOneFixedStep();
    ++steps;
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Measured after a step, so a slow step still counts as progress. A budget of zero or less
    // turns this limit off.
    if (t.fixedStepsBudget > 0.0 && spent > t.fixedStepsBudget) {
      // Counted before the accumulator is cut. With 0.05 left and steps of 0.02, two steps are
      // skipped and fmod keeps 0.01, so the fraction of a step is not lost.
      const int skipped = static_cast<int>((fixedAccumulator_ + 1e-7) / t.fixedDelta);
      fixedAccumulator_ = std::fmod(fixedAccumulator_, static_cast<double>(t.fixedDelta));
      ReportSlowFixedSteps(spent, steps, skipped);
      break;
    }
  }
}

void World::RunOneFixedStep() {
  auto& t = Time::s_;
  t.fixedTime += t.fixedDelta;
  t.inFixed = true;
  ++walkDepth_;
  for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
    MonoBehaviour* b = behaviours_[i];
    // Requiring started_ guarantees that Start comes before the first FixedUpdate.
    if (b && b->started_ && b->isActiveAndEnabled()) Guarded([&] { b->FixedUpdate(); });
  }
  --walkDepth_;
  ForEachSystem([&](EngineSystem& s) { s.OnFixedStep(t.fixedDelta); });
  // A second round over the systems, so each OnAfterFixedStep runs once all systems have finished
  // OnFixedStep.
  ForEachSystem([&](EngineSystem& s) { s.OnAfterFixedStep(t.fixedDelta); });
  // Raised before the coroutines are resumed, because IsDue needs the index to have passed the one
  // they recorded.
  ++fixedStepIndex_;
  ResumeCoroutines(WaitKind::FixedUpdate);
  t.inFixed = false;
}

void World::RunUpdates() {
  ++walkDepth_;
  // A script created during this walk has not started yet, so it gets no Update now and no
  // LateUpdate in this frame either.
  for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
    MonoBehaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) Guarded([&] { b->Update(); });
  }
  --walkDepth_;
}

void World::RunLateUpdates() {
  ++walkDepth_;
  for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
    MonoBehaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) Guarded([&] { b->LateUpdate(); });
  }
  --walkDepth_;
}

void World::CompactLists() {
  // Scenes are compacted each frame, since listsDirty_ covers only the lists below.
  for (auto& s : scenes_) s->Compact();
  if (!listsDirty_) return;
  listsDirty_ = false;
  std::erase_if(coroutines_, [](const std::unique_ptr<CoroutineRecord>& r) { return r->finished; });
  std::erase_if(delayed_, [](const DelayedCall& d) { return d.cancelled; });
  std::erase(behaviours_, nullptr);
  // Closing the gaps shifts the scripts, so each stored slot must be rewritten or ForgetBehaviour
  // would miss its entry.
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviourIndex_ = i;
}

void World::Frame(float realDeltaSeconds) {
  auto& t = Time::s_;
  // Negative deltas become 0 and long ones are cut. With a maximum of 0.1, a real delta of 0.5
  // counts as 0.1, and a time scale of 0.5 makes the game delta 0.05.
  float unscaled = std::clamp(realDeltaSeconds, 0.0f, t.maxDelta);
  ++t.frame;
  t.unscaledDelta = unscaled;
  t.unscaledTime += unscaled;
  t.delta = unscaled * t.timeScale;
  t.time += t.delta;

  MainThread::Drain();                                              // 1
  RunPendingSceneOps();
  ForEachSystem([](EngineSystem& s) { s.OnFrameStart(); });  // 2
  // Starts run before the fixed steps so that new scripts can take part in them, and again
  // afterwards for scripts created by those steps, which then get Update in this same frame.
  RunStarts();                                                      // 3
  RunFixedSteps(t.delta);
  RunStarts();                                                      // 4
  RunUpdates();
  ResumeCoroutines(WaitKind::NextFrame);                            // 5
  RunDelayedCalls();
  ForEachSystem([&](EngineSystem& s) { s.OnAnimate(t.delta); });  // 6
  RunLateUpdates();                                                 // 7
  ForEachSystem([](EngineSystem& s) { s.OnRender(); });  // 8
  ResumeCoroutines(WaitKind::EndOfFrame);
  // Queued destruction waits until after rendering, so an object destroyed during Update still
  // exists for the rest of the frame's phases. Compaction follows, once no list is being walked.
  RunDestroys();                                                    // 9
  CompactLists();
  ForEachSystem([](EngineSystem& s) { s.OnFrameEnd(); });
}

}  // namespace eng

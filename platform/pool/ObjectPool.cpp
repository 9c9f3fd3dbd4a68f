/*
 * Keeps one pool per template in the world's PoolState, hands out idle copies and takes them back.
 * A spawn finds or adds the template's pool, takes an idle copy or makes a new one, switches it
 * off, moves and poses it, and sets the requested active state last. The made map leads from a
 * copy's handle to its pool's index, so Despawn and SpawnCopy need no template. Pools are appended
 * and not removed, which keeps those indices good.
 */
#include "platform/pool/ObjectPool.h"

#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Debug.h"
#include "engine/runtime/EngineSystem.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "engine/serialize/Instantiate.h"

namespace plat {
namespace {

using eng::GameObject;
using eng::Ref;

uint64_t Key(const GameObject* go) {
  const eng::ObjectHandle h = go->handle();
  // Index 3 with generation 2 gives 0x0000000300000002. The index is widened before the shift so
  // that its bits land in the upper half.
  return (static_cast<uint64_t>(h.index) << 32) | h.generation;
}

struct Pool {
  Ref<GameObject> object;  // a template object in a scene ...
  eng::Template file;      // ... or a template file
  bool fromFile = false;
  std::vector<Ref<GameObject>> idle;
  // A template file's own local placement, as its first copy came out.
  bool placed = false;
  // Filled by the first Make and then left alone. SpawnFrom uses these for template files; for an
  // object template it reads the object itself.
  eng::Vector3 localPosition, localScale;
  eng::Quaternion localRotation;
};

// The pools of this world; a new world starts with none.
class PoolState final : public eng::EngineSystem {
 public:
  std::vector<Pool> pools;
  // An entry stays while its copy is out as well as while it is idle, so Despawn and Owns can
  // recognise the copy.
  std::unordered_map<uint64_t, size_t> made;  // every copy the pool made -> its pool
  std::vector<std::pair<eng::Scene*, Ref<GameObject>>> holders;

  static PoolState& Get() { return eng::World::Get().GetSystem<PoolState>(); }

  // Adds an empty pool when the template has none, so even a query creates one. Adding can move
  // the vector's elements: do not use an earlier Pool reference after a call that may add.
  Pool& For(GameObject* prefab) {
    for (Pool& p : pools)
      if (!p.fromFile && p.object.Get() == prefab) return p;
    pools.push_back(Pool{prefab, {}, false, {}});
    return pools.back();
  }
  Pool& For(const eng::Template& prefab) {
    for (Pool& p : pools)
      if (p.fromFile && p.file == prefab) return p;
    pools.push_back(Pool{nullptr, prefab, true, {}});
    return pools.back();
  }
  // Takes the distance from the first element, so p must be the element inside pools, not a copy
  // of it.
  size_t IndexOf(const Pool& p) const { return static_cast<size_t>(&p - pools.data()); }

  // The inactive object idle copies wait under, one per scene.
  eng::Transform* Holder(eng::Scene* scene) {
    // A holder that went with its scene tests false here, and a new one is made below.
    for (auto& [s, h] : holders)
      if (s == scene && h) return h->transform();
    eng::Scene* before = eng::SceneManager::GetActiveScene();
    // Create takes no scene, so the wanted scene is made active just while the holder is created,
    // then the former one is put back.
    if (scene) eng::World::Get().SetActiveScene(scene);
    GameObject* h = GameObject::Create("[Pool]");
    if (before) eng::World::Get().SetActiveScene(before);
    // Copies under an inactive parent are inactive too, which holds back their Awake until a spawn
    // moves them out.
    h->SetActive(false);
    // Removes this scene's stale entry and holders that are gone, so the list keeps at most one
    // entry per scene.
    std::erase_if(holders, [scene](auto& e) { return e.first == scene || !e.second; });
    holders.emplace_back(scene, h);
    return h->transform();
  }

  // Makes and registers a copy but does not put it in idle: PreloadFrom stores it there, Take
  // hands it straight out. Returns null, with nothing registered, when the template object is gone
  // or no copy comes back.
  GameObject* Make(Pool& p) {
    eng::Transform* holder = Holder(eng::SceneManager::GetActiveScene());
    GameObject* copy = nullptr;
    if (p.fromFile) {
      copy = eng::Instantiate(p.file, holder);
    } else if (GameObject* prefab = p.object.Get()) {
      copy = eng::Instantiate(prefab, holder, false);
      if (copy) copy->SetName(prefab->name());
    }
    if (!copy) return nullptr;
    made[Key(copy)] = IndexOf(p);
    // The first copy is read before a spawn can move it; later copies leave the recorded placement
    // as it is.
    if (!p.placed) {
      eng::Transform* t = copy->transform();
      p.placed = true;
      p.localPosition = t->localPosition();
      p.localRotation = t->localRotation();
      p.localScale = t->localScale();
    }
    return copy;
  }

  // Reuses the copy returned last. Entries whose object is gone are dropped on the way: with idle
  // holding A, B and a dead entry, the dead one is popped, B is returned and A stays.
  GameObject* Take(Pool& p) {
    while (!p.idle.empty()) {
      GameObject* go = p.idle.back().Get();
      p.idle.pop_back();
      if (go && !go->IsDestroying()) return go;
    }
    return Make(p);  // also when a scene unload took the idle copies with it
  }
};

bool Usable(GameObject* prefab) {
  if (prefab) return true;
  eng::Debug::LogError("POOL: Spawn and Preload need a template object; nothing was made");
  return false;
}

bool Usable(const eng::Template& prefab) {
  if (prefab) return true;
  eng::Debug::LogError("POOL: Spawn and Preload need a template file; nothing was made");
  return false;
}

template <typename Prefab>
GameObject* SpawnFrom(const Prefab& prefab, eng::Transform* parent, const eng::Vector3* position,
                      const eng::Quaternion* rotation, bool active) {
  static_assert(std::is_pointer_v<Prefab> || std::is_same_v<Prefab, eng::Template>);
  if (!Usable(prefab)) return nullptr;
  PoolState& state = PoolState::Get();
  Pool& pool = state.For(prefab);
  GameObject* go = state.Take(pool);
  if (!go) return nullptr;
  // A new copy may be active itself and held off only by its inactive holder. Without this,
  // leaving the holder could wake it before it is posed.
  go->SetActive(false);
  go->transform()->SetParent(parent, false);
  // Position and rotation come as a pair: both set or both null.
  if (position) {
    go->transform()->SetPositionAndRotation(*position, *rotation);
  } else {
    // The template's own local placement under the new parent.
    eng::Transform* t = go->transform();
    // An object template is read at each spawn, so moving or scaling it affects the next copy. A
    // template file has no object to read, hence the recorded values.
    if constexpr (std::is_pointer_v<Prefab>) {
      eng::Transform* source = prefab->transform();
      t->SetLocalPositionAndRotation(source->localPosition(), source->localRotation());
      t->SetLocalScale(source->localScale());
    } else {
      t->SetLocalPositionAndRotation(pool.localPosition, pool.localRotation);
      t->SetLocalScale(pool.localScale);
    }
  }
  // A reused copy may come from another scene's holder. One without a parent is brought to the
  // active scene; one with a parent stays with that parent.
  if (!parent && go->scene() != eng::SceneManager::GetActiveScene())
    eng::SceneManager::MoveGameObjectToScene(go, eng::SceneManager::GetActiveScene());
  go->SetActive(active);  // Awake and OnEnable see the final pose
  return go;
}

template <typename Prefab>
void PreloadFrom(const Prefab& prefab, int count) {
  if (!Usable(prefab)) return;
  PoolState& state = PoolState::Get();
  // Holds an index, not a reference, and looks the pool up anew on each round.
  const size_t index = state.IndexOf(state.For(prefab));
  // With 2 idle and a count of 5 this makes 3 more. The size is compared as a signed int, so a
  // count of 0 or less makes none.
  while (static_cast<int>(state.pools[index].idle.size()) < count) {
    GameObject* go = state.Make(state.pools[index]);
    // Without this exit a template that yields no copy would keep the loop running for ever.
    if (!go) return;
    state.pools[index].idle.push_back(go);
  }
}

}  // namespace

void ObjectPool::Preload(GameObject* prefab, int count) { PreloadFrom(prefab, count); }
void ObjectPool::Preload(const eng::Template& prefab, int count) { PreloadFrom(prefab, count); }

GameObject* ObjectPool::Spawn(GameObject* prefab, const eng::Vector3& position, const eng::Quaternion& rotation,
                              eng::Transform* parent, bool active) {
  return SpawnFrom(prefab, parent, &position, &rotation, active);
}

GameObject* ObjectPool::Spawn(const eng::Template& prefab, const eng::Vector3& position,
                              const eng::Quaternion& rotation, eng::Transform* parent, bool active) {
  return SpawnFrom(prefab, parent, &position, &rotation, active);
}

GameObject* ObjectPool::Spawn(GameObject* prefab, eng::Transform* parent, bool active) {
  return SpawnFrom(prefab, parent, nullptr, nullptr, active);
}

GameObject* ObjectPool::Spawn(const eng::Template& prefab, eng::Transform* parent, bool active) {
  return SpawnFrom(prefab, parent, nullptr, nullptr, active);
}

GameObject* ObjectPool::SpawnCopy(GameObject* copy, const eng::Vector3& position, const eng::Quaternion& rotation,
                                  eng::Transform* parent, bool active) {
  if (!copy || copy->IsDestroying()) return nullptr;
  PoolState& state = PoolState::Get();
  auto it = state.made.find(Key(copy));
  if (it == state.made.end()) {
    eng::Debug::LogError("POOL: '" + copy->name() + "' was not made by the pool; SpawnCopy hands out only its own copies");
    return nullptr;
  }
  // Takes the copy out of idle so that a later Spawn cannot hand it out a second time. A copy that
  // is already out is not in the list, and nothing is removed.
  std::erase_if(state.pools[it->second].idle, [copy](const Ref<GameObject>& r) { return r.Get() == copy; });
  copy->SetActive(false);
  copy->transform()->SetParent(parent, false);
  copy->transform()->SetPositionAndRotation(position, rotation);
  if (!parent && copy->scene() != eng::SceneManager::GetActiveScene())
    eng::SceneManager::MoveGameObjectToScene(copy, eng::SceneManager::GetActiveScene());
  copy->SetActive(active);
  return copy;
}

void ObjectPool::Despawn(GameObject* object) {
  if (!object || object->IsDestroying()) return;
  PoolState& state = PoolState::Get();
  auto it = state.made.find(Key(object));
  // Done before the ownership test, so objects the pool did not make are switched off as well.
  object->SetActive(false);
  if (it == state.made.end()) {
    eng::Debug::LogWarning("POOL: '" + object->name() +
                           "' was not made by the pool; it is switched off but not kept for reuse");
    return;
  }
  Pool& pool = state.pools[it->second];
  // A second Despawn of the same copy ends here; a double entry would give one object to two
  // users.
  for (const Ref<GameObject>& r : pool.idle)
    if (r.Get() == object) return;  // already back
  // Uses the holder of the copy's own scene, not of the active one, so the copy is unloaded with
  // the scene it is in.
  object->transform()->SetParent(state.Holder(object->scene()), true);
  pool.idle.push_back(object);
}

bool ObjectPool::Owns(const GameObject* object) {
  if (!object) return false;
  // Looks for the state without asking for it to be made; a world that has none owns nothing.
  const PoolState* state = eng::World::Get().FindSystem<PoolState>();
  return state && state->made.count(Key(object)) != 0;
}

size_t ObjectPool::IdleCount(GameObject* prefab) {
  PoolState& state = PoolState::Get();
  size_t n = 0;
  // Entries whose object is gone are not counted.
  for (const Ref<GameObject>& r : state.For(prefab).idle) n += r ? 1 : 0;
  return n;
}

size_t ObjectPool::IdleCount(const eng::Template& prefab) {
  PoolState& state = PoolState::Get();
  size_t n = 0;
  for (const Ref<GameObject>& r : state.For(prefab).idle) n += r ? 1 : 0;
  return n;
}

}  // namespace plat

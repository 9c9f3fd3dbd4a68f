/*
 * Copies a live object tree in two passes. CopyTree creates the objects and components, recording
 * each pair in a CopyContext and a work list; Copy then walks that list and copies fields,
 * remapping references through the finished map. Renaming and placing the root come last, and all
 * of it happens inside one World batch. The public overloads differ just in the placement they
 * pass to Copy.
 */
#include "engine/serialize/Instantiate.h"

#include <utility>
#include <vector>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "engine/serialize/TypeRegistry.h"

namespace eng {
namespace {

// A component pair waiting for its fields. It owns neither side and is used only while Copy runs.
struct CopiedComponent {
  const Component* from;
  Component* to;
  const TypeInfo* type;
};

// `type` is an output: set when a registered subclass was created, and null when the copy is a
// plain Transform with no further fields to copy.
std::unique_ptr<Transform> NewTransformLike(const Transform& original, const TypeInfo*& type) {
  type = nullptr;
  // typeid compares the exact type, so a subclass goes on to the registry lookup.
  if (typeid(original) == typeid(Transform)) return std::make_unique<Transform>();
  type = TypeRegistry::FindFor(original);
  if (type && type->create) return std::unique_ptr<Transform>(static_cast<Transform*>(type->create().release()));
  Debug::LogWarning("SERIALIZE: the transform of '" + original.gameObject()->name() +
                    "' is of an unregistered type; the copy has a plain Transform");
  type = nullptr;
  return std::make_unique<Transform>();
}

// Objects and components first, fields once everything exists, so references can be remapped.
GameObject* CopyTree(const GameObject& src, Transform* parent, CopyContext& map, std::vector<CopiedComponent>& comps) {
  const TypeInfo* transformType = nullptr;
  GameObject* go = GameObject::Create(src.name(), parent, NewTransformLike(*src.transform(), transformType));
  go->SetTag(src.tag());
  go->SetLayer(src.layer());
  Transform* t = go->transform();
  const Transform* st = src.transform();
  t->SetLocalPosition(st->localPosition());
  t->SetLocalRotation(st->localRotation());
  t->SetLocalScale(st->localScale());
  map.Add(&src, go);
  // The transform is mapped as well as its object, since a reference may point to either.
  map.Add(st, t);
  if (transformType) comps.push_back({st, t, transformType});
  for (auto& c : src.components()) {
    // The transform was already created with the object, so meeting it again in the component list
    // must not add a second one.
    if (c.get() == st || c->IsDestroying()) continue;
    const TypeInfo* type = TypeRegistry::FindFor(*c);
    if (!type || !type->create) {
      Debug::LogWarning("SERIALIZE: a component of '" + src.name() + "' (" + typeid(*c).name() +
                        ") is not registered and was not copied");
      continue;
    }
    Component* copy = go->AddComponentInstance(type->create());
    map.Add(c.get(), copy);
    comps.push_back({c.get(), copy, type});
  }
  // Children being destroyed get no map entry, so references to them keep pointing to the
  // originals.
  for (Transform* child : st->children())
    if (!child->gameObject()->IsDestroying()) CopyTree(*child->gameObject(), t, map, comps);
  if (!src.activeSelf()) go->SetActive(false);
  return go;
}

// `position` and `rotation` count only when both are given, and then override
// `worldPositionStays`. `want` names a component of the original whose counterpart is returned in
// `got`.
GameObject* Copy(GameObject* original, Transform* parent, const Vector3* position, const Quaternion* rotation,
                 bool worldPositionStays, const Component* want = nullptr, Component** got = nullptr) {
  if (!original) {
    Debug::LogError("SERIALIZE: Instantiate was given no object");
    return nullptr;
  }
  World& w = World::Get();
  w.BeginBatch();
  CopyContext map;
  std::vector<CopiedComponent> comps;
  // The root is built without a parent; the branches below attach it once its pose is decided.
  GameObject* go = CopyTree(*original, nullptr, map, comps);
  for (const CopiedComponent& c : comps) {
    const void* from = c.type->fromComponent(const_cast<Component*>(c.from));
    void* to = c.type->fromComponent(c.to);
    for (const FieldInfo& f : c.type->fields) f.copy(from, to, map);
    // The enabled flag is carried over separately from the reflected fields; isBehaviour makes the
    // casts valid.
    if (c.type->isBehaviour) static_cast<Behaviour*>(c.to)->SetEnabled(static_cast<const Behaviour*>(c.from)->enabled());
  }
  if (want && got) *got = static_cast<Component*>(map.Map(const_cast<Component*>(want)));
  // Map hands back its input when there is no entry, so without this the caller would receive the
  // original component as if it were the copy.
  if (got && *got == want) *got = nullptr;  // not copied (unregistered)
  go->SetName(original->name() + "(Clone)");
  Transform* t = go->transform();
  const Transform* st = original->transform();
  if (position && rotation) {
    // The pose is set while the copy has no parent, then kept when it is attached.
    t->SetPositionAndRotation(*position, *rotation);
    if (parent) t->SetParent(parent, true);
  } else if (parent && !worldPositionStays) {
    t->SetParent(parent, false);  // keeps the original's local pose, now under `parent`
  } else {
    // Also taken without a parent, whatever `worldPositionStays` says. The parentless copy takes
    // the original's world scale as its local scale: local 3 under a parent of scale 2 becomes 6.
    t->SetPositionAndRotation(st->position(), st->rotation());
    t->SetLocalScale(st->lossyScale());
    if (parent) t->SetParent(parent, true);
  }
  // Must follow the placement, so that Awake and OnEnable see the final name, parent and pose.
  w.EndBatch();
  return go;
}

}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
  return Copy(original, parent, nullptr, nullptr, worldPositionStays);
}

GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  return Copy(original, parent, &position, &rotation, true);
}

namespace detail {
Component* InstantiateComponent(Component* original, Transform* parent, bool worldPositionStays) {
  if (!original) return nullptr;
  Component* got = nullptr;
  // If the component could not be copied, `got` is null although the copied object still exists.
  Copy(original->gameObject(), parent, nullptr, nullptr, worldPositionStays, original, &got);
  return got;
}
}  // namespace detail

}  // namespace eng

/*
 * Swaps the pooled copy under an anchor; the old one goes back first, so a Wear that returns null
 * leaves nothing worn.
 */
#include "game/meta/WornItem.h"

#include "platform/pool/ObjectPool.h"

eng::GameObject* WornItem::Wear(const eng::Template& model, eng::Transform* anchor) {
  TakeOff();
  if (!model || !anchor) return nullptr;
  eng::GameObject* copy = plat::ObjectPool::Spawn(model, anchor, true);
  current_ = copy;
  return copy;
}

void WornItem::TakeOff() {
  if (eng::GameObject* go = current_.Get()) plat::ObjectPool::Despawn(go);
  current_.Reset();
}

/*
 * Arms a timed call on enabling and cancels it by the same key on disabling; AutoDestroy() then
 * picks the way out.
 */
#include "game/level_components/pools/AutoDestructor.h"

#include "platform/pool/ObjectPool.h"

void AutoDestructor::OnEnable() { Invoke(kInvokeKey, [this] { AutoDestroy(); }, timeDestroy); }

void AutoDestructor::OnDisable() { CancelInvoke(kInvokeKey); }

void AutoDestructor::AutoDestroy() {
  eng::GameObject* go = gameObject();
  // Takes precedence over typeDestroy: with the defaults the object is pooled, although
  // typeDestroy says Disable.
  if (isPutToPool) {
    plat::ObjectPool::Despawn(go);
    return;
  }
  switch (typeDestroy) {
    case TypeDestroy::PutToPool: plat::ObjectPool::Despawn(go); break;
    case TypeDestroy::Disable: go->SetActive(false); break;
    case TypeDestroy::Destroy: eng::Object::Destroy(go); break;
  }
}

ENG_REGISTER(AutoDestructor);

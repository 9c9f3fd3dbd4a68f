/*
 * Makes one bullet and relaunches that same object for each shot. MakeBullet has to succeed first,
 * since it stores the bullet and body that Fire looks up on every call; Fire returns quietly when
 * the bullet or the muzzle is gone.
 */
#include "game/level_components/throwing/TimedGun.h"

#include "engine/physics/ForceMode.h"
#include "engine/runtime/Debug.h"
#include "platform/pool/ObjectPool.h"

bool TimedGun::MakeBullet(eng::Transform* parent) {
  eng::GameObject* prefab = bulletPrefab.Get();
  eng::Transform* muzzle = bulletSpawnPoint.Get();
  if (!prefab || !muzzle) {
    eng::Debug::LogError("THROWING: " + gameObject()->name() + " needs bulletPrefab and bulletSpawnPoint; it does not fire");
    return false;
  }
  eng::GameObject* made = plat::ObjectPool::Spawn(prefab, muzzle->position(), muzzle->rotation(), parent, false);
  if (!made) return false;
  bullet = made;
  bulletRb = made->GetComponent<eng::Rigidbody>();
  bulletTransform = made->transform();
  return true;
}

void TimedGun::Fire(bool fullReset) {
  eng::GameObject* b = bullet.Get();
  eng::Transform* muzzle = bulletSpawnPoint.Get();
  if (!b || !muzzle) return;
  eng::Rigidbody* rb = bulletRb.Get();
  if (fullReset) {
    b->SetActive(false);
    if (rb) rb->SetIsKinematic(true);
    if (rb) rb->SetIsKinematic(false);
  }
  // Placed before it is switched on, so a bullet that was off appears at the muzzle and not where
  // its last flight ended.
  b->transform()->SetPosition(muzzle->position());
  b->SetActive(true);
  const eng::Vector3 v = muzzle->right() * bulletSpeed;
  if (rb) rb->SetVelocity(v);
  // With bulletSpeed 10 and recoilForce 0.2 the kick is 2, opposite to the shot; the default
  // recoilForce of 0 gives none.
  if (eng::Rigidbody* gun = gunRb.Get()) gun->AddForce(-v * recoilForce, eng::ForceMode::VelocityChange);
}

ENG_REGISTER(TimedGun);

/*
 * Fires without end from a fixed ring of pooled bullets. Start builds the magazine and, if that
 * succeeds, starts a loop that fires at once and then after each kFireInterval. A shot advances
 * currAmmoIndex, retires the bullet half a ring away and relaunches the one at the index. poolpool
 * and poolpoolRb are filled side by side, so one index serves both.
 */
#include "game/level_components/throwing/GunPoolAmmo.h"

#include <string>

#include "engine/runtime/Debug.h"
#include "game/level_components/events/EventSound.h"
#include "platform/pool/ObjectPool.h"

void GunPoolAmmo::Start() {
  if (LoadMagazine()) StartCoroutine(FireRoutine());
}

void GunPoolAmmo::OnEnable() { PlayEventSound(IngameCollisionSound::AudioMachineGun); }

bool GunPoolAmmo::LoadMagazine() {
  eng::GameObject* prefab = ammoPrefab.Get();
  eng::Transform* muzzle = spawnPoint.Get();
  if (!prefab || !muzzle || ammoNumber <= 0) {
    eng::Debug::LogError("THROWING: " + gameObject()->name() +
                         " needs ammoPrefab, spawnPoint and ammoNumber > 0 (has " + std::to_string(ammoNumber) +
                         "); the gun does not fire");
    return false;
  }
  plat::ObjectPool::Preload(prefab, ammoNumber);
  poolpool.clear();
  poolpoolRb.clear();
  for (int i = 0; i < ammoNumber; ++i) {
    eng::GameObject* bullet = plat::ObjectPool::Spawn(prefab, muzzle->position(), muzzle->rotation());
    poolpool.emplace_back(bullet);
    poolpoolRb.emplace_back(bullet ? bullet->GetComponent<eng::Rigidbody>() : nullptr);
  }
  // Returned in a loop of their own: a bullet given back right after its spawn could be handed out
  // again and fill several slots.
  for (const eng::Ref<eng::GameObject>& b : poolpool) plat::ObjectPool::Despawn(b.Get());
  return true;
}

eng::Routine GunPoolAmmo::FireRoutine() {
  for (;;) {
    Fire();
    co_await eng::WaitForSeconds{kFireInterval};
  }
}

void GunPoolAmmo::Fire() {
  const int n = static_cast<int>(poolpool.size());
  eng::Transform* muzzle = spawnPoint.Get();
  if (n == 0 || !muzzle) return;
  currAmmoIndex = (currAmmoIndex + 1) % n;
  // With 10 bullets and index 3, slot 8 goes back, so about half the ring stays in flight. With a
  // single bullet this is the one about to be fired again.
  plat::ObjectPool::Despawn(poolpool[(currAmmoIndex + n / 2) % n].Get());
  eng::GameObject* bullet = poolpool[currAmmoIndex].Get();
  if (!bullet) return;  // a bullet destroyed by the level leaves a gap in the magazine
  currRb = poolpoolRb[currAmmoIndex];
  currTransf = bullet->transform();
  eng::Rigidbody* rb = currRb.Get();
  // Cleared while still switched off, so the body is not rebuilt twice in the physics world.
  bullet->SetActive(false);
  if (rb) rb->SetIsKinematic(true);
  if (rb) rb->SetIsKinematic(false);
  const eng::Transform* dir = bulletDir.Get();
  plat::ObjectPool::SpawnCopy(bullet, muzzle->position(), dir ? dir->rotation() : muzzle->rotation());
  // Flight follows the muzzle's right axis; bulletDir affects just the rotation the bullet is
  // spawned with.
  if (rb) rb->SetVelocity(muzzle->right() * bulletSpeed);
}

ENG_REGISTER(GunPoolAmmo);

#pragma once
// A machine gun with a magazine of ammoNumber pooled bullets, fired every 0.1 s for as long as
// the gun is active. Each shot sends the bullet half a magazine ahead back to the pool, so at
// most about half the bullets fly at once, and none is made or freed per shot.
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

class GunPoolAmmo : public eng::MonoBehaviour {
  ENG_REFLECT(GunPoolAmmo, eng::MonoBehaviour,
              FIELDS(ammoPrefab, spawnPoint, bulletDir, bulletSpeed, reloadTime, ammoNumber, poolpool, poolpoolRb,
                     currAmmoIndex, currRb, currTransf),
              METHODS(Fire));

 public:
  static constexpr float kFireInterval = 0.1f;

  void Start() override;
  void OnEnable() override;
  // One shot: the next bullet of the magazine leaves the muzzle along spawnPoint's right.
  void Fire();

  eng::Ref<eng::GameObject> ammoPrefab;
  eng::Ref<eng::Transform> spawnPoint;
  eng::Ref<eng::Transform> bulletDir;
  float bulletSpeed = 10.0f;
  float reloadTime = 0.0f;  // kept for level files; the gun never reloads
  int ammoNumber = 10;

  int CurrentIndex() const { return currAmmoIndex; }
  const std::vector<eng::Ref<eng::GameObject>>& Magazine() const { return poolpool; }

 private:
  bool LoadMagazine();
  eng::Routine FireRoutine();

  std::vector<eng::Ref<eng::GameObject>> poolpool;
  std::vector<eng::Ref<eng::Rigidbody>> poolpoolRb;
  int currAmmoIndex = 0;
  eng::Ref<eng::Rigidbody> currRb;
  eng::Ref<eng::Transform> currTransf;
};

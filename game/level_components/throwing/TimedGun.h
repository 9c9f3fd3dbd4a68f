#pragma once
// What Gun_Ctr and Gun_CtrOld share: one pooled bullet made at the muzzle and fired again and
// again along bulletSpawnPoint's right at bulletSpeed, the gun's body kicked back by
// recoilForce times the bullet's velocity. The twins differ in their timing and bullet reset.
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

class TimedGun : public eng::MonoBehaviour {
  ENG_REFLECT(TimedGun, eng::MonoBehaviour,
              FIELDS(bulletSpawnPoint, bulletPrefab, shootTime, bulletSpeed, recoilForce, gunRb, currentTime, bullet,
                     bulletRb, bulletTransform));

 public:
  eng::Ref<eng::Transform> bulletSpawnPoint;
  eng::Ref<eng::GameObject> bulletPrefab;
  float shootTime = 2.0f;
  float bulletSpeed = 10.0f;
  float recoilForce = 0.0f;
  eng::Ref<eng::Rigidbody> gunRb;

  eng::GameObject* Bullet() const { return bullet.Get(); }

 protected:
  // Makes the gun's bullet, switched off, under `parent`; false (logged) without a template.
  bool MakeBullet(eng::Transform* parent);
  // `fullReset` also stops the bullet (kinematic on and off) before it is placed and switched on.
  void Fire(bool fullReset);

  float currentTime = 0.0f;

 private:
  eng::Ref<eng::GameObject> bullet;
  eng::Ref<eng::Rigidbody> bulletRb;
  eng::Ref<eng::Transform> bulletTransform;
};

#pragma once
// Keeps projectiles coming: a copy of projectilePrefabs under parentTrans (with the template's
// own local placement) on the first frame and every spawnTime seconds after.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

class InstancetiateProjectile : public eng::MonoBehaviour {
  ENG_REFLECT(InstancetiateProjectile, eng::MonoBehaviour,
              FIELDS(projectilePrefabs, parentTrans, spawnTime, currentTime));

 public:
  void Start() override { currentTime = 0.0f; }
  void Update() override;

  eng::Ref<eng::GameObject> projectilePrefabs;
  eng::Ref<eng::Transform> parentTrans;
  float spawnTime = 1.0f;

 private:
  void Spawn();

  float currentTime = 0.0f;
};

#pragma once
// A pooled bullet forgets its trail when it goes back to the pool, so its next shot does not
// draw a streak from where it last flew.
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class BulletTrailClear : public eng::MonoBehaviour {
  ENG_REFLECT(BulletTrailClear, eng::MonoBehaviour, FIELDS(trail));

 public:
  void Awake() override;
  void OnDisable() override;

 private:
  eng::Ref<eng::TrailRenderer> trail;
};

#pragma once
// Milking by stretching: pulling the two ends to one and a half times their rest distance
// squirts once; they must come back to the rest distance (or ReloadMilk be called) before the
// next squirt.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"
#include "game/level_components/pouring/EffectInTime.h"

class MilkStream : public eng::MonoBehaviour {
  ENG_REFLECT(MilkStream, eng::MonoBehaviour,
              FIELDS(transfA, transfB, milkStream, rangeStreamMilk, rangeReloadMilk, milkAvailable),
              METHODS(ReloadMilk));

 public:
  void Start() override;
  void FixedUpdate() override;
  void ReloadMilk() { milkAvailable = true; }
  bool MilkAvailable() const { return milkAvailable; }

  eng::Ref<eng::Transform> transfA, transfB;
  eng::Ref<EffectInTime> milkStream;

 private:
  float Distance() const;

  float rangeStreamMilk = 0;
  float rangeReloadMilk = 0;
  bool milkAvailable = true;
};

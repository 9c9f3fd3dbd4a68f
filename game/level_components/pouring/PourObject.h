#pragma once
// A tilted container that drops a copy of its template at its mouth on every pour.
#include "engine/runtime/GameObject.h"
#include "game/level_components/pouring/PourDetectorAbstract.h"

class PourObject : public PourDetectorAbstract {
  ENG_REFLECT(PourObject, PourDetectorAbstract, FIELDS(prefab, levelPoolStorage));

 public:
  eng::Ref<eng::GameObject> prefab;
  eng::Ref<eng::Transform> levelPoolStorage;

 protected:
  void StartPour() override;
};

#pragma once
// Shared effect objects of the loaded scenes, such as the win effect.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class PrefabStorage : public eng::MonoBehaviour {
  ENG_REFLECT(PrefabStorage, eng::MonoBehaviour, FIELDS(fxWinPrefab));

 public:
  // The first storage found; extra ones are destroyed with a warning.
  static PrefabStorage* Instance();
  void Awake() override { instance_ = this; }

  eng::Ref<eng::GameObject> fxWinPrefab;

 private:
  static inline eng::Ref<PrefabStorage> instance_;
};

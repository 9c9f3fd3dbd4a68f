#pragma once
// A switch for a group of objects, for event lists: TurnOffAll / TurnOnAll (de)activate every
// object of listGameObject in order.
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class SwitchAdditionComponent : public eng::MonoBehaviour {
  ENG_REFLECT(SwitchAdditionComponent, eng::MonoBehaviour, FIELDS(listGameObject), METHODS(TurnOffAll, TurnOnAll));

 public:
  void TurnOffAll() { SetAll(false); }
  void TurnOnAll() { SetAll(true); }

  std::vector<eng::Ref<eng::GameObject>> listGameObject;

 private:
  void SetAll(bool active);
};

#pragma once
// A highlight that goes away with the picture it sits on.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Image.h"

class UIBonusFocus : public eng::MonoBehaviour {
  ENG_REFLECT(UIBonusFocus, eng::MonoBehaviour);

 public:
  void OnEnable() override;
  void Update() override;

 private:
  eng::Ref<eng::Image> parentImage;
};

#pragma once
// Tints the object's mesh renderer once, at creation, through a property block (the shared
// material stays as it is): a random pastel hue, or mainColor.
#include "engine/math/Color.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class MaterialModifier : public eng::MonoBehaviour {
  ENG_REFLECT(MaterialModifier, eng::MonoBehaviour, FIELDS(isRandom, mainColor));

 public:
  static constexpr const char* kMainColor = "_BaseColor";
  static constexpr float kSaturation = 0.25f;
  static constexpr float kValue = 0.87f;

  void Awake() override;

  bool isRandom = true;
  eng::Color mainColor = eng::Color::white();
};

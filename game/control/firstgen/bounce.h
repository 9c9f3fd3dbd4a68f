#pragma once
// Shows how high its object is above the ground, in whole centimetres, on a label.
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Text.h"

class bounce : public eng::MonoBehaviour {
  ENG_REFLECT(bounce, eng::MonoBehaviour, FIELDS(count, groundHeight, measure));

 public:
  eng::Ref<eng::Text> count;
  float groundHeight = 0.0f;
  float measure = 0.0f;  // label units per metre

  // ---- state ----
  float ballheight = 0.0f;

  void FixedUpdate() override;
  // "<height cut towards zero>cm".
  static std::string Label(float height);
};

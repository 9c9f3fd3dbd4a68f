#pragma once
// Pulses a float of the object's own material copy between valueMin and valueMax: `speed` is
// added every frame and flips sign at either end, where the value is clamped.
#include <memory>
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {
class Material;
}

class MaterialValueModifier : public eng::MonoBehaviour {
  ENG_REFLECT(MaterialValueModifier, eng::MonoBehaviour,
              FIELDS(targetMaterialSlot, propertyName, valueMin, valueMax, speed));

 public:
  void Start() override;
  void Update() override;
  float Value() const { return value; }

  int targetMaterialSlot = 0;
  std::string propertyName = "_MainTex";
  float valueMin = 0.0f;
  float valueMax = 1.0f;
  float speed = 0.1f;

 private:
  std::shared_ptr<eng::Material> rend;  // the renderer's own copy of the slot
  float value = 0.0f;
};

#pragma once
// Every `intervalo` seconds it throws its fruit: gravity on, and an upward kick of `fuerza`
// with a random sideways part from -5 to 4.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class FlyRandomTarget : public eng::MonoBehaviour {
  ENG_REFLECT(FlyRandomTarget, eng::MonoBehaviour, FIELDS(fruta, tiempo, intervalo, fuerza));

 public:
  void Update() override;

  eng::Ref<eng::GameObject> fruta;  // carries a Rigidbody
  float tiempo = 0.0f;
  float intervalo = 1.0f;
  float fuerza = 5.0f;

 private:
  void Launch();
};

#pragma once
// Stretchy things: pressing the object and dragging up pulls it taller and thinner (its volume
// kept), dragging down squashes it; let go and it wobbles back to its rest shape. The object's
// origin should sit at its base so it grows upwards.
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class PointerStretch : public eng::MonoBehaviour {
  ENG_REFLECT(PointerStretch, eng::MonoBehaviour,
              FIELDS(stretchDistance, minStretch, maxStretch, returnSpeed));

 public:
  void Awake() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override { held = false; }
  void OnDisable() override { held = false; }
  void Update() override;

  // Height factor now (1: at rest).
  float Stretch() const { return stretch; }

  // Pointer travel (world units, upwards) that doubles the height.
  float stretchDistance = 2.0f;
  float minStretch = 0.6f;
  float maxStretch = 2.5f;
  // Height factor per second the object springs back at once released.
  float returnSpeed = 1.5f;

 private:
  bool PointerHeight(float& y) const;
  void Apply();

  eng::Vector3 restScale = eng::Vector3::one();
  float stretch = 1.0f;
  float pressY = 0.0f;
  float pressStretch = 1.0f;
  bool held = false;
};

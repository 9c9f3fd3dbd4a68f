#pragma once
// A stored placement: each time it is enabled with canSet, the object takes the preset
// position and rotation (local or world by isLocally) and the preset local scale.
// SetPosition() stores the current placement, for setting a level up.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class PresetPositioner : public eng::MonoBehaviour {
  ENG_REFLECT(PresetPositioner, eng::MonoBehaviour,
              FIELDS(presetPosition, presetRotation, presetScale, canSet, isLocally), METHODS(SetPosition));

 public:
  void OnEnable() override;
  void SetPosition();

  eng::Vector3 presetPosition;
  eng::Quaternion presetRotation = eng::Quaternion::identity();
  eng::Vector3 presetScale = eng::Vector3::one();
  bool canSet = false;
  bool isLocally = true;
};

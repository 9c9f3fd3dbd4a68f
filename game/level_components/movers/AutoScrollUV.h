#pragma once
// Scrolls a texture of the object's own material copy by scrollSpeed offset units per second;
// the offset keeps growing and the texture's repeat wrap does the rest.
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {
class Material;
}

class AutoScrollUV : public eng::MonoBehaviour {
  ENG_REFLECT(AutoScrollUV, eng::MonoBehaviour, FIELDS(targetMaterialSlot, propertyName, scrollSpeed));

 public:
  void Start() override;
  void Update() override;
  eng::Vector2 Offset() const { return offset; }

  int targetMaterialSlot = 0;
  std::string propertyName = "_MainTex";
  eng::Vector2 scrollSpeed;

 private:
  std::shared_ptr<eng::Material> rend;  // the renderer's own copy of the slot
  eng::Vector2 offset;
};

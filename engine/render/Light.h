#pragma once
// A directional light: it shines along its transform's forward. The first enabled one lights the
// scene; without one, RenderSettings' default light does.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {

enum class LightType { Directional };

class Light : public Behaviour {
  ENG_REFLECT(Light, Behaviour, FIELDS(color_, intensity_));

 public:
  LightType type() const { return LightType::Directional; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = i; }

  // The light in use, or null.
  static Light* main();
  // Where light travels and its colour times intensity, with the default when there is no light.
  static Vector3 CurrentDirection();
  static Color CurrentColor();

  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<Light*>& Enabled();
  Color color_ = Color(1.0f, 0.97f, 0.92f, 1.0f);
  float intensity_ = 1.0f;
};

}  // namespace eng

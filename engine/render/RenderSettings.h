#pragma once
// Scene-wide look: ambient light, the sky gradient cameras clear to, the light used when a scene
// has none, and soft ground shadows.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace eng {

class RenderSettings {
 public:
  // The colour of shadowed sides (the cartoon light's dark tone).
  static Color ambientLight() { return s_.ambient; }
  static void SetAmbientLight(Color c) { s_.ambient = c; }
  // Sky gradient for cameras that clear to the skybox.
  static Color skyTopColor() { return s_.skyTop; }
  static Color skyBottomColor() { return s_.skyBottom; }
  static void SetSkyColors(Color top, Color bottom) { s_.skyTop = top; s_.skyBottom = bottom; }
  // Light direction (where light travels) and colour when no Light is enabled.
  static Vector3 defaultLightDirection() { return s_.lightDir; }
  static Color defaultLightColor() { return s_.lightColor; }
  // Blob shadows under opaque objects on the plane y = shadowPlaneHeight (alpha 0 = none).
  static Color shadowColor() { return s_.shadow; }
  static void SetShadowColor(Color c) { s_.shadow = c; }
  static float shadowPlaneHeight() { return s_.shadowPlane; }
  static void SetShadowPlaneHeight(float y) { s_.shadowPlane = y; }
  static void Reset();

 private:
  struct State {
    Color ambient{0.58f, 0.6f, 0.76f, 1.0f};
    Color skyTop{0.55f, 0.78f, 0.98f, 1.0f};
    Color skyBottom{0.98f, 0.9f, 0.82f, 1.0f};
    Vector3 lightDir{0.35f, -0.8f, 0.5f};
    Color lightColor{1.0f, 0.97f, 0.92f, 1.0f};
    Color shadow{0.2f, 0.2f, 0.35f, 0.0f};
    float shadowPlane = 0.0f;
  };
  static State s_;
};

}  // namespace eng

#pragma once
// Scene-wide look: ambient light, the sky gradient cameras clear to, the light used when a scene
// has none, soft ground shadows, the antialiasing, and the named colours materials share.
//
// The game's look lives in one data file, content/data/look.json, applied the first time the
// renderer or a material asks (EnsureLook); every level shares it. Reset() goes back to the
// built-in values below and keeps them (tests and tools that set their own look).
#include <optional>
#include <string_view>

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
  // Blob shadows under opaque objects, on the ground found below each (or the plane y =
  // shadowPlaneHeight where nothing is); alpha 0 = none.
  static Color shadowColor() { return s_.shadow; }
  static void SetShadowColor(Color c) { s_.shadow = c; }
  static float shadowPlaneHeight() { return s_.shadowPlane; }
  static void SetShadowPlaneHeight(float y) { s_.shadowPlane = y; }
  // Multisampling of the frame target the game asks for (0 = off).
  static int msaaSamples() { return s_.msaa; }
  // Antialiasing by a full-screen edge pass instead (used when msaaSamples() is 0).
  static bool edgeSmoothing() { return s_.edgeSmoothing; }
  // A colour of the shared palette by name ("@toy_red" in a material names "toy_red").
  static std::optional<Color> PaletteColor(std::string_view name);

  // Applies content/data/look.json once per content folder; a missing file keeps the built-in
  // look, a malformed one is reported and keeps it too.
  static void EnsureLook();
  // Applies a look file now; false (logged, nothing changed) when it is malformed.
  static bool ApplyLookFile(const std::string_view path);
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
    int msaa = 4;
    bool edgeSmoothing = false;
  };
  static State s_;
};

}  // namespace eng

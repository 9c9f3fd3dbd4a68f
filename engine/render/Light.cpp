/*
 * Keeps a list of the enabled lights and takes the scene's light from its front, falling back to
 * RenderSettings when the list is empty.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"
#include "engine/runtime/Transform.h"

namespace eng {

std::vector<Light*>& Light::Enabled() {
  static std::vector<Light*> lights;
  return lights;
}

void Light::OnEnable() { Enabled().push_back(this); }
void Light::OnDisable() { std::erase(Enabled(), this); }

// The light enabled earliest wins; one that is disabled and enabled again goes to the back.
Light* Light::main() { return Enabled().empty() ? nullptr : Enabled().front(); }

Vector3 Light::CurrentDirection() {
  Light* l = main();
  return l ? l->transform()->forward() : RenderSettings::defaultLightDirection().normalized();
}

Color Light::CurrentColor() {
  Light* l = main();
  if (!l) return RenderSettings::defaultLightColor();
  Color c = l->color_ * l->intensity_;
  // Intensity must not change alpha.
  c.a = 1.0f;
  return c;
}

}  // namespace eng

ENG_REGISTER(eng::Light);

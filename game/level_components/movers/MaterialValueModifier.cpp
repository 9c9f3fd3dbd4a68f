/*
 * Reads the starting value from the material, then steps, clamps and writes it each frame.
 */
#include "game/level_components/movers/MaterialValueModifier.h"

#include "engine/render/Material.h"
#include "game/level_components/movers/MaterialSlot.h"

void MaterialValueModifier::Start() {
  rend = OwnMaterialSlot(*gameObject(), targetMaterialSlot, "MaterialValueModifier");
  if (rend) value = rend->GetFloat(propertyName);
}

void MaterialValueModifier::Update() {
  if (!rend) return;
  // With limits 0 and 1, 0.95 + 0.1 passes the top, so the value becomes 1 and speed -0.1.
  float v = value + speed;
  if (v < valueMin) {
    speed = -speed;
    v = valueMin;
  } else if (v > valueMax) {
    speed = -speed;
    v = valueMax;
  }
  value = v;
  rend->SetFloat(propertyName, v);
}

ENG_REGISTER(MaterialValueModifier);

/*
 * Start picks up the offset the material already has, so scrolling continues from there; without a
 * material, Update returns at once.
 */
#include "game/level_components/movers/AutoScrollUV.h"

#include "engine/render/Material.h"
#include "game/level_components/movers/MaterialSlot.h"

void AutoScrollUV::Start() {
  rend = OwnMaterialSlot(*gameObject(), targetMaterialSlot, "AutoScrollUV");
  if (rend) offset = rend->GetTextureOffset(propertyName);
}

void AutoScrollUV::Update() {
  if (!rend) return;
  offset += scrollSpeed * eng::Time::deltaTime();
  rend->SetTextureOffset(propertyName, offset);
}

ENG_REGISTER(AutoScrollUV);

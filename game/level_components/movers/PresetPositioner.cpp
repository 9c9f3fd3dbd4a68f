/*
 * Applies a stored placement on enable, or captures the current one.
 */
#include "game/level_components/movers/PresetPositioner.h"

void PresetPositioner::OnEnable() {
  if (!canSet) return;
  eng::Transform* t = transform();
  if (isLocally) t->SetLocalPositionAndRotation(presetPosition, presetRotation);
  else t->SetPositionAndRotation(presetPosition, presetRotation);
  t->SetLocalScale(presetScale);
}

void PresetPositioner::SetPosition() {
  eng::Transform* t = transform();
  // isLocally must match between storing and applying, or local values would be read as world
  // ones.
  presetPosition = isLocally ? t->localPosition() : t->position();
  presetRotation = isLocally ? t->localRotation() : t->rotation();
  presetScale = t->localScale();
}

ENG_REGISTER(PresetPositioner);

/*
 * Turns two joints to opposite angles about x, skipping one that is unset.
 */
#include "game/level_components/movers/PipeInit.h"

void PipeInit::Start() {
  if (eng::Transform* r = root1.Get()) r->SetLocalEulerAngles({initAngle, 0.0f, 0.0f});
  if (eng::Transform* r = root2.Get()) r->SetLocalEulerAngles({-initAngle, 0.0f, 0.0f});
}

ENG_REGISTER(PipeInit);

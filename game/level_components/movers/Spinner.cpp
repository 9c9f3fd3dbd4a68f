#include "game/level_components/movers/Spinner.h"

void Spinner::OnEnable() { lastEulerAngles = transform()->eulerAngles(); }

void Spinner::Update() {
  // Kept as running angles so a full turn does not snap back through the [0, 360) read-back.
  lastEulerAngles += rotationSpeed * eng::Time::deltaTime();
  transform()->SetEulerAngles(lastEulerAngles);
}

ENG_REGISTER(Spinner);

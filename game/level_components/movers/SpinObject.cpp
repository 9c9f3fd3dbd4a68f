/*
 * Adds a fixed rotation each frame, with no frame time involved.
 */
#include "game/level_components/movers/SpinObject.h"

void SpinObject::Update() { transform()->Rotate({xR, yR, zR}, eng::Space::Self); }

ENG_REGISTER(SpinObject);

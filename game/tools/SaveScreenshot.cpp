/*
 * Polls the C key on each update and counts its presses.
 */
#include "game/tools/SaveScreenshot.h"

#include "engine/input/Input.h"

ENG_REGISTER(SaveScreenshot);

void SaveScreenshot::Update() {
  if (eng::Input::GetKeyDown(eng::KeyCode::C)) ++screenshotId;
}

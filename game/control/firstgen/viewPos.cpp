/*
 * Start stores the reference rotations that each later press is compared with.
 */
#include "game/control/firstgen/viewPos.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/runtime/Debug.h"

void viewPos::Start() {
  if (rigB) initB = rigB->rotation();
  if (rigC) initC = rigC->rotation();
}

void viewPos::Update() {
  if (!rigB || !eng::Input::GetMouseButtonDown(0)) return;
  const eng::Vector3 from = initB.eulerAngles(), now = rigB->eulerAngles();
  std::string line = "CONTROL: viewPos";
  // Each axis is a plain difference cut towards zero: 10 to 22.9 logs 12, and angles that read 350
  // and then 10 log -340.
  for (int i = 0; i < 3; ++i) line += " " + std::to_string(static_cast<int>(now[i] - from[i]));
  eng::Debug::Log(line);
}

ENG_REGISTER(viewPos);

#include "game/level_components/movers/DoorRotate.h"

void DoorRotate::Start() {
  TakePivot();
  StartCoroutine(IERotate());
}

void DoorRotate::TakePivot() {
  eng::Transform* pivot = doorPivot.Get();
  doorPivotPos = pivot ? pivot->position() : transform()->position();
}

// Routines running together share currentAngle, so two of them finish the swing in half the
// frames.
eng::Routine DoorRotate::IERotate() {
  while (currentAngle < targetAngle) {
    currentAngle += speed;
    transform()->RotateAround(doorPivotPos, rotateAxis, speed * rl);
    co_await eng::NextFrame{};
  }
}

ENG_REGISTER(DoorRotate);

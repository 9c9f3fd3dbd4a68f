#include "game/level_components/movers/DoorRotateWithCondition.h"

void DoorRotateWithCondition::Start() { TakePivot(); }

void DoorRotateWithCondition::OpenTheDoor() {
  // The pivot is read at Start; a call that comes earlier (an event on the first frame) reads it now.
  if (!started()) TakePivot();
  StartCoroutine(IERotate());
}

ENG_REGISTER(DoorRotateWithCondition);

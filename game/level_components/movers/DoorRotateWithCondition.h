#pragma once
// A door that waits to be told: OpenTheDoor() (wired to a contact's event list, say) starts the
// swing of DoorRotate. Each call starts another swing on the same angle count, so a second call
// mid-way doubles the speed until the door is open.
#include "game/level_components/movers/DoorRotate.h"

class DoorRotateWithCondition : public DoorRotate {
  ENG_REFLECT(DoorRotateWithCondition, DoorRotate, FIELDS(check), METHODS(OpenTheDoor));

 public:
  void Start() override;
  void OpenTheDoor();

 private:
  bool check = true;  // kept for level files; not read
};

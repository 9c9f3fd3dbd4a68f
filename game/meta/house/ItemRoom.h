#pragma once
// A decoration of a room with a level (0 = its base look). Room scenes are loaded while the room
// screen is open, so each item names its id and joins the house system when it wakes, which
// shows it at its stored level.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ItemRoom : public eng::MonoBehaviour {
  ENG_REFLECT(ItemRoom, eng::MonoBehaviour, FIELDS(itemId));

 public:
  virtual int GetMaxLevel() const = 0;
  virtual void SetLevel(int level) = 0;
  void Awake() override;
  void OnDestroy() override;

  int itemId = 0;
};

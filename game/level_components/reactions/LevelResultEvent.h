#pragma once
// Runs onWin or onLose once, in the frame the level's result is decided (a character cheering
// or looking sad, confetti, a sound). Before the level has a manager it waits.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/EventList.h"
#include "engine/serialize/Reflect.h"

class LevelResultEvent : public eng::MonoBehaviour {
  ENG_REFLECT(LevelResultEvent, eng::MonoBehaviour, FIELDS(onWin, onLose));

 public:
  void Update() override;
  void LateUpdate() override { Update(); }

  eng::EventList onWin;
  eng::EventList onLose;

 private:
  bool fired_ = false;
};

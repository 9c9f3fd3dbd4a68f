#pragma once
// The staged moment before a posed body wins: an extra event, objects switched off, then on.
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/EventList.h"
#include "engine/serialize/Reflect.h"

class PreWinAction : public eng::MonoBehaviour {
  ENG_REFLECT(PreWinAction, eng::MonoBehaviour, FIELDS(needTurnOff, needTurnOn, additionAction, actionTime),
              METHODS(DoAction));

 public:
  void DoAction();

  std::vector<eng::Ref<eng::GameObject>> needTurnOff;
  std::vector<eng::Ref<eng::GameObject>> needTurnOn;
  eng::EventList additionAction;
  float actionTime = 1.0f;
};

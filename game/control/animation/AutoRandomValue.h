#pragma once
// On an animator state: some way into the state, sets an integer parameter to a random value in
// [minValue, maxValue] and fires a trigger, unless the parameter already holds stopValue (which
// then sticks) or the layer has left the state's group of states since.
#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"

class AutoRandomValue : public eng::StateMachineBehaviour {
  ENG_REFLECT(AutoRandomValue, eng::StateMachineBehaviour,
              FIELDS(valueParameter, minValue, maxValue, stopValue, transitionParameter,
                     percentCompleteBeforeCallTrigger));

 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layerIndex) override;
  void OnStateMachineExit(eng::Animator& animator, int layerIndex) override;

  // The delayed call: draw the value and fire the trigger, unless stopped.
  void DrawValue(eng::Animator& animator);
  bool ShouldStop() const { return shouldStop; }

  std::string valueParameter;
  int minValue = 0;
  int maxValue = 1;
  int stopValue = -1;
  std::string transitionParameter;  // empty: no trigger
  float percentCompleteBeforeCallTrigger = 1.0f;

 private:
  eng::Routine DrawAfter(eng::Ref<eng::Animator> animator, float seconds);

  bool shouldStop = false;
};

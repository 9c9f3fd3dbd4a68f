#pragma once
// On an animator state: every update, the leg layer (layerIndexLeg) counts fully while the
// "Run" parameter is set and not at all otherwise; any other layer it sits on does the reverse.
#include "engine/animation/StateMachineBehaviour.h"

class WeightAdjustor : public eng::StateMachineBehaviour {
  ENG_REFLECT(WeightAdjustor, eng::StateMachineBehaviour, FIELDS(layerIndexLeg));

 public:
  void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layerIndex) override;

  int layerIndexLeg = 2;
};

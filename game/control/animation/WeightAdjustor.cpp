/*
 * Switches the weight of the layer it runs on between 0 and 1 by the "Run" parameter.
 */
#include "game/control/animation/WeightAdjustor.h"

#include "engine/animation/Animator.h"

namespace {
const int kRunHash = eng::Animator::StringToHash("Run");
}  // namespace

void WeightAdjustor::OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo&, int layerIndex) {
  bool run = animator.GetBool(kRunHash);
  bool leg = layerIndex == layerIndexLeg;
  // With Run set, layer 2 gets 1 and layer 1 gets 0.
  animator.SetLayerWeight(layerIndex, run == leg ? 1.0f : 0.0f);
}

ENG_REGISTER(WeightAdjustor);

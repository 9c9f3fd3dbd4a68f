#pragma once
// A script attached to one state of an animator: it sits on the animator's object, names the
// state (and layer) it belongs to, and hears when that state is entered, updated (every animator
// update while it is the layer's state), left, and when the layer leaves the state's group of
// states (AnimatorState::machine). Derived classes that override OnEnable/OnDisable call these.
#include <string>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {

class Animator;

class StateMachineBehaviour : public MonoBehaviour {
  ENG_REFLECT(StateMachineBehaviour, MonoBehaviour, FIELDS(stateName, layer));

 public:
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateMachineExit(Animator&, int /*layerIndex*/) {}

  void OnEnable() override;
  void OnDisable() override;

  // For behaviours made in code: the state (and layer) to hear; set it before enabling.
  void AttachTo(std::string state, int layerIndex = 0) {
    stateName = std::move(state);
    layer = layerIndex;
  }
  const std::string& attachedState() const { return stateName; }
  int attachedLayer() const { return layer; }

 protected:
  std::string stateName;
  int layer = 0;
};

}  // namespace eng

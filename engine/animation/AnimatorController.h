#pragma once
// What an animator plays: a data asset (content/animations/*.json) of parameters and layers,
// each layer a state machine of named states playing clips, with transitions between them.
//
//   { "type": "AnimatorController",
//     "parameters": [ {"name": "Run", "kind": "Bool"}, {"name": "Cheer", "kind": "Trigger"} ],
//     "layers": [ { "name": "Base", "defaultState": "Idle",
//                   "states": [ {"name": "Idle", "clip": "animations/Idle.json"}, ... ],
//                   "transitions": [ {"from": "Idle", "to": "Cheer", "duration": 0.2,
//                                     "conditions": [ {"parameter": "Cheer", "mode": "If"} ]} ] } ] }
//
// Layers after the first override the bones their states animate, blended by the layer weight
// (the first layer always counts fully). A transition with an empty `from` leaves any state. A
// transition fires when all its conditions hold and, with `hasExitTime`, once the state has
// played `exitTime` of its length; it cross-fades over `duration` seconds and uses up the
// triggers it tested. States may be grouped by a `machine` name: leaving the group tells the
// group's state behaviours (OnStateMachineExit).
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/Reflect.h"

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
ENG_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger);

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
ENG_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);

struct AnimatorParameter {
  ENG_REFLECT(AnimatorParameter, void, FIELDS(name, kind, defaultValue));
  std::string name;
  AnimatorParameterType kind = AnimatorParameterType::Float;
  float defaultValue = 0.0f;  // ints round it, bools read it as non-zero; triggers start unset
};

struct AnimatorCondition {
  ENG_REFLECT(AnimatorCondition, void, FIELDS(parameter, mode, threshold));
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  ENG_REFLECT(AnimatorTransition, void, FIELDS(from, to, duration, hasExitTime, exitTime, conditions));
  std::string from;  // empty: any state
  std::string to;
  float duration = 0.1f;  // seconds
  bool hasExitTime = false;
  float exitTime = 1.0f;  // fraction of the state's length
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
  ENG_REFLECT(AnimatorState, void, FIELDS(name, clip, speed, machine));
  std::string name;
  Asset<AnimationClip> clip;  // none: an empty state one second long that moves nothing
  float speed = 1.0f;
  std::string machine;
};

struct AnimatorLayer {
  ENG_REFLECT(AnimatorLayer, void, FIELDS(name, weight, defaultState, states, transitions));
  std::string name;
  float weight = 1.0f;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
  ENG_REFLECT(AnimatorController, void, FIELDS(parameters, layers));

 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
};

}  // namespace eng

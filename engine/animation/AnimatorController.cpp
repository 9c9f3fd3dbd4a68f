/*
 * Registers the controller asset and the structs nested in it for reflection.
 */
#include "engine/animation/AnimatorController.h"

ENG_REGISTER(eng::AnimatorParameter);
ENG_REGISTER(eng::AnimatorCondition);
ENG_REGISTER(eng::AnimatorTransition);
ENG_REGISTER(eng::AnimatorState);
ENG_REGISTER(eng::AnimatorLayer);
ENG_REGISTER(eng::AnimatorController);

#pragma once
// The two-bone step shared by the limb solver and the full-body solver: bends the mid bone and
// swings the root bone so the tip reaches `goal` (a goal out of reach straightens the limb
// towards it), then turns the limb about the root-goal line so the mid bone leans towards
// `hint` when one is given. Bone lengths never change.
#include "engine/math/Vector3.h"

namespace eng {
class Transform;
}

namespace plat {

enum class TwoBoneSolveResult { Solved, ZeroLengthBone, GoalOnRoot };

TwoBoneSolveResult SolveTwoBone(eng::Transform& root, eng::Transform& mid, eng::Transform& tip,
                                const eng::Vector3& goal, const eng::Vector3* hint);

}  // namespace plat

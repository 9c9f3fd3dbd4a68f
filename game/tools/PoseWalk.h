#pragma once
// The hierarchy walk both pose components share: every descendant of a root (not the root),
// depth first, each object before its own children, numbered in that order. Recording appends
// the values the transform type names; applying reads entry `index` of the lists concerned and
// leaves the object as it is where the list has no such entry.
#include <functional>

#include "game/tools/EditLevelPoseData.h"
#include "game/tools/TransformType.h"

namespace eng {
class Transform;
}

namespace pose_walk {

// Visits the descendants of `root` in walk order with their running index.
void Walk(eng::Transform& root, const std::function<void(eng::Transform&, int index)>& visit);

void Record(const eng::Transform& t, TransformType type, EditLevelPoseData& data);
void Apply(eng::Transform& t, TransformType type, const EditLevelPoseData& data, int index);

}  // namespace pose_walk

/*
 * Numbers the descendants of a root and copies transform values to and from pose lists under those
 * numbers. Walk() supplies the index, Record() appends, and Apply() looks the index up, so a
 * recording fits only a hierarchy walked in the same order.
 */
#include "game/tools/PoseWalk.h"

#include "engine/runtime/Transform.h"

namespace pose_walk {
namespace {

// The index is shared by reference through the recursion, so numbering runs on across branches: a
// root with children A and B, where A has child C, gives A 0, C 1 and B 2.
void WalkFrom(eng::Transform& parent, int& index, const std::function<void(eng::Transform&, int)>& visit) {
  for (int i = 0; i < parent.childCount(); ++i) {
    eng::Transform* child = parent.GetChild(i);
    if (!child) continue;
    // Visiting the parent first matters when applying world poses: a parent moved later would
    // carry its already placed children along.
    visit(*child, index);
    ++index;
    WalkFrom(*child, index, visit);
  }
}

// Null stands for no such entry, which also covers a list left empty by a positions-only or
// rotations-only recording.
template <typename T>
const T* Entry(const std::vector<T>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void Walk(eng::Transform& root, const std::function<void(eng::Transform&, int)>& visit) {
  int index = 0;
  WalkFrom(root, index, visit);
}

void Record(const eng::Transform& t, TransformType type, EditLevelPoseData& data) {
  switch (type) {
    case TransformType::WORLDSPACE: data.ApendData(t.position(), t.rotation()); break;
    case TransformType::LOCALSPACE: data.ApendData(t.localPosition(), t.localRotation()); break;
    case TransformType::POSITION: data.position.push_back(t.position()); break;
    case TransformType::ROTATION: data.rotation.push_back(t.rotation()); break;
    case TransformType::LOCAL_POSITION: data.position.push_back(t.localPosition()); break;
    case TransformType::LOCAL_ROTATION: data.rotation.push_back(t.localRotation()); break;
  }
}

void Apply(eng::Transform& t, TransformType type, const EditLevelPoseData& data, int index) {
  const eng::Vector3* p = Entry(data.position, index);
  const eng::Quaternion* q = Entry(data.rotation, index);
  // The type is split into three questions: which space, whether to move, whether to turn.
  // LOCAL_POSITION, for instance, gives local, move and no turn, so only SetLocalPosition can run.
  const bool world = type == TransformType::WORLDSPACE || type == TransformType::POSITION || type == TransformType::ROTATION;
  const bool movesTo = type != TransformType::ROTATION && type != TransformType::LOCAL_ROTATION;
  const bool turns = type != TransformType::POSITION && type != TransformType::LOCAL_POSITION;
  if (movesTo && p) world ? t.SetPosition(*p) : t.SetLocalPosition(*p);
  if (turns && q) world ? t.SetRotation(*q) : t.SetLocalRotation(*q);
}

}  // namespace pose_walk

/*
 * Copies world poses between scene objects through pose data assets. SavePose() and
 * SpawnListPosition() work on two lists paired by index, while SaveSelfPose() and LoadSelfPose()
 * walk one hierarchy and need its object order unchanged in between. Each operation first checks
 * that its asset is assigned.
 */
#include "game/tools/SaveLevelOnEditor.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "game/tools/PoseWalk.h"

ENG_REGISTER(SaveLevelOnEditor);

namespace {

bool Present(const eng::Asset<EditLevelPoseData>& data, const eng::GameObject& owner, const char* field) {
  if (data) return true;
  eng::Debug::LogWarning("TOOLS: " + owner.name() + "'s SaveLevelOnEditor has no " + field + "; nothing done");
  return false;
}

}  // namespace

void SaveLevelOnEditor::SavePose() {
  if (!Present(poseData, *gameObject(), "poseData")) return;
  poseData->ClearData();
  for (const auto& obj : target)
    if (obj) poseData->ApendData(obj->transform()->position(), obj->transform()->rotation());
}

void SaveLevelOnEditor::SpawnListPosition() {
  if (!Present(poseData, *gameObject(), "poseData")) return;
  // Stops at the shorter list. An empty destination slot is passed over but still uses up its
  // entry.
  for (size_t i = 0; i < poseData->position.size() && i < destination.size(); ++i)
    if (destination[i]) pose_walk::Apply(*destination[i]->transform(), TransformType::WORLDSPACE, *poseData, static_cast<int>(i));
}

void SaveLevelOnEditor::SaveSelfPose() {
  if (!Present(selfPoseData, *gameObject(), "selfPoseData")) return;
  // Cleared before the root is checked, so saving without a selfPose leaves the asset empty.
  selfPoseData->ClearData();
  if (!selfPose) return;
  pose_walk::Walk(*selfPose->transform(), [&](eng::Transform& t, int) { pose_walk::Record(t, TransformType::WORLDSPACE, *selfPoseData); });
}

void SaveLevelOnEditor::LoadSelfPose() {
  if (!Present(selfPoseData, *gameObject(), "selfPoseData")) return;
  // Restarts the count on each load. It then advances with the walk and ends as the number of
  // objects visited, for example 3 for three descendants.
  currLoadIndex = 0;
  if (!selfPose) return;
  pose_walk::Walk(*selfPose->transform(), [&](eng::Transform& t, int) {
    pose_walk::Apply(t, TransformType::WORLDSPACE, *selfPoseData, currLoadIndex);
    ++currLoadIndex;
  });
}

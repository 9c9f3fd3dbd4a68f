#pragma once
// Designer tool: copies the world pose of a list of objects onto another list, and stores and
// restores the pose of one hierarchy (selfPose) in place.
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/Reflect.h"
#include "game/tools/EditLevelPoseData.h"

class SaveLevelOnEditor : public eng::MonoBehaviour {
 public:
  ENG_REFLECT(SaveLevelOnEditor, eng::MonoBehaviour,
              FIELDS(target, destination, poseData, selfPose, selfPoseData, currLoadIndex),
              METHODS(SavePose, SpawnListPosition, SaveSelfPose, LoadSelfPose));

  std::vector<eng::Ref<eng::GameObject>> target;
  std::vector<eng::Ref<eng::GameObject>> destination;
  eng::Asset<EditLevelPoseData> poseData;
  eng::Ref<eng::GameObject> selfPose;
  eng::Asset<EditLevelPoseData> selfPoseData;
  int currLoadIndex = 0;

  void SavePose();
  void SpawnListPosition();
  void SaveSelfPose();
  void LoadSelfPose();
};

#pragma once
// Designer tool: records the pose of a hierarchy or of a list of objects into a pose data asset
// and puts it back, in place or on another hierarchy whose objects are matched by name.
//   tab 1: walk savePoseRootObj; record, or apply to the name match among loadPoseObjs
//   tab 2: world pose of the objects of savePoseObjss, applied to loadPoseObjss in order
//   tab 3: walk saveLoadRootObj; record and apply in place
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/Reflect.h"
#include "game/tools/EditLevelPoseData.h"
#include "game/tools/TransformType.h"

class SaveLoadPoseManager : public eng::MonoBehaviour {
 public:
  ENG_REFLECT(SaveLoadPoseManager, eng::MonoBehaviour,
              FIELDS(loadPoseObjs, savePoseRootObj, loadPoseObjss, savePoseObjss, saveLoadRootObj, poseData, currIndex,
                     transformType),
              METHODS(SavePoseTab1, LoadPoseTab1, SavePoseTab2, LoadPoseTab2, SavePoseTab3, LoadPoseTab3));

  std::vector<eng::Ref<eng::GameObject>> loadPoseObjs;
  eng::Ref<eng::GameObject> savePoseRootObj;
  std::vector<eng::Ref<eng::GameObject>> loadPoseObjss;
  std::vector<eng::Ref<eng::GameObject>> savePoseObjss;
  eng::Ref<eng::GameObject> saveLoadRootObj;
  eng::Asset<EditLevelPoseData> poseData;
  int currIndex = 0;
  TransformType transformType = TransformType::WORLDSPACE;

  void SavePoseTab1();
  void LoadPoseTab1();
  void SavePoseTab2();
  void LoadPoseTab2();
  void SavePoseTab3();
  void LoadPoseTab3();

  static eng::GameObject* GetObjectMatch(const std::vector<eng::Ref<eng::GameObject>>& listFind, const eng::GameObject& pattern);
  // True when the name of `input` holds, as a regular-expression search, the name of `pattern`
  // followed by a blank ("Hand" matches "Hand L", not "HandL"). A name that is not a valid
  // expression is searched for as plain text.
  static bool CheckObjectName(const eng::GameObject& input, const eng::GameObject& pattern);

 private:
  // status 0 records, 1 applies to the name match, 2 applies in place.
  void AcessChild(eng::Transform& trf, int status);
  bool HasPoseData(const char* operation) const;
};

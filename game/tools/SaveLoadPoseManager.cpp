/*
 * Saves poses into one shared asset and applies them again in three ways, called tabs. Tabs 1 and
 * 3 go through AcessChild(), which walks a hierarchy and records or applies according to its
 * status; tab 2 pairs plain lists by index. Since all three use the same poseData, each save
 * replaces what another tab stored, and a load should follow the save of its own tab.
 */
#include "game/tools/SaveLoadPoseManager.h"

#include <regex>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "game/tools/PoseWalk.h"

ENG_REGISTER(SaveLoadPoseManager);

bool SaveLoadPoseManager::HasPoseData(const char* operation) const {
  if (poseData) return true;
  eng::Debug::LogWarning(std::string("TOOLS: ") + gameObject()->name() + "'s SaveLoadPoseManager has no poseData; " +
                         operation + " does nothing");
  return false;
}

// Callers must have checked poseData, which is dereferenced here for each object. The root itself
// is not visited, so its own pose is neither saved nor changed.
void SaveLoadPoseManager::AcessChild(eng::Transform& trf, int status) {
  currIndex = 0;
  pose_walk::Walk(trf, [&](eng::Transform& child, int index) {
    currIndex = index;
    if (status == 0) pose_walk::Record(child, transformType, *poseData);
    else if (status == 2) pose_walk::Apply(child, transformType, *poseData, index);
    else if (eng::GameObject* match = GetObjectMatch(loadPoseObjs, *child.gameObject()))
      pose_walk::Apply(*match->transform(), transformType, *poseData, index);
    // During a visit currIndex is the object's index; after the walk it is the number of objects
    // visited, or 0 for a root without children.
    currIndex = index + 1;
  });
}

void SaveLoadPoseManager::SavePoseTab1() {
  if (!HasPoseData("SavePoseTab1")) return;
  // Cleared even when no root is set, which leaves the asset empty.
  poseData->ClearData();
  if (savePoseRootObj) AcessChild(*savePoseRootObj->transform(), 0);
}

void SaveLoadPoseManager::LoadPoseTab1() {
  if (!HasPoseData("LoadPoseTab1")) return;
  currIndex = 0;
  if (savePoseRootObj) AcessChild(*savePoseRootObj->transform(), 1);
}

void SaveLoadPoseManager::SavePoseTab2() {
  if (!HasPoseData("SavePoseTab2")) return;
  poseData->ClearData();
  // List saves are always in world space; transformType affects only the hierarchy tabs.
  for (const auto& obj : savePoseObjss)
    if (obj) poseData->ApendData(obj->transform()->position(), obj->transform()->rotation());
}

// Entries beyond the objects (or objects beyond the entries) are left alone.
void SaveLoadPoseManager::LoadPoseTab2() {
  if (!HasPoseData("LoadPoseTab2")) return;
  for (size_t i = 0; i < poseData->position.size() && i < loadPoseObjss.size(); ++i)
    if (loadPoseObjss[i]) pose_walk::Apply(*loadPoseObjss[i]->transform(), TransformType::WORLDSPACE, *poseData, static_cast<int>(i));
}

void SaveLoadPoseManager::SavePoseTab3() {
  if (!HasPoseData("SavePoseTab3")) return;
  poseData->ClearData();
  if (saveLoadRootObj) AcessChild(*saveLoadRootObj->transform(), 0);
}

void SaveLoadPoseManager::LoadPoseTab3() {
  if (!HasPoseData("LoadPoseTab3")) return;
  currIndex = 0;
  if (saveLoadRootObj) AcessChild(*saveLoadRootObj->transform(), 2);
}

eng::GameObject* SaveLoadPoseManager::GetObjectMatch(const std::vector<eng::Ref<eng::GameObject>>& listFind,
                                                     const eng::GameObject& pattern) {
  // The first match in list order wins, and nothing marks it as used, so one candidate can match
  // several walked objects.
  for (const auto& candidate : listFind)
    if (candidate && CheckObjectName(*candidate, pattern)) return candidate.Get();
  return nullptr;
}

bool SaveLoadPoseManager::CheckObjectName(const eng::GameObject& input, const eng::GameObject& pattern) {
  // The blank ends the wanted name, so "Hand" does not match "Handle L". The search may start
  // anywhere, so it does match "Left Hand L".
  const std::string wanted = pattern.name() + " ";
  try {
    return std::regex_search(input.name(), std::regex(wanted));
  } catch (const std::regex_error&) {
    // A name such as "Arm(" has an unclosed group and throws, so it is looked up literally as
    // "Arm( ".
    return input.name().find(wanted) != std::string::npos;
  }
}

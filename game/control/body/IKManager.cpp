/*
 * Runs a posing level from setup to win. Awake publishes the instance and sets the icon, OnEnable
 * hands the handles their places, and the handles then call GetMouseAxis for movement and
 * SetProcessBar with their remaining distance. A value of 0 or less marks an arrival, which sets
 * the rotation weight and lowers winCountdown; when that runs out, a coroutine plays the pre-win
 * action and reports to LevelManager. The lists are parallel: a handle's id is its index in each
 * of them.
 */
#include "game/control/body/IKManager.h"

#include <cmath>
#include <cstdio>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/control/body/IKTargetMovement.h"
#include "game/control/body/PreWinAction.h"
#include "game/core/game/GameManager.h"
#include "game/core/levelplay/LevelCamera.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/level_components/crowd/CircleViewMovePeople.h"
#include "game/ui/UISimpleEvent.h"
#include "game/util/Yielders.h"
#include "platform/ik/FullBodyBipedIK.h"

void IKManager::Awake() {
  instance_ = this;
  SetIcon();
}

void IKManager::OnDestroy() {
  // A newer manager may already have taken the slot in its Awake, so only the current holder
  // clears it.
  if (instance_.Get() == this) instance_ = nullptr;
}

void IKManager::OnEnable() {
  // Enabling the object again must not reset the progress and countdown of a level under way.
  if (setUp_) return;
  setUp_ = true;
  SetUpHandles();
}

// Hands every handle its place; the handles read it in their Start, after this.
void IKManager::SetUpHandles() {
  minCircleScaleOnDrag_ = eng::Vector3::one() * minCircleScale;
  ikCount = winCountdown = static_cast<int>(listIK.size());
  currIKProcess.clear();
  for (size_t id = 0; id < listIK.size(); ++id) {
    currIKProcess.push_back(1.0f);
    IKTargetMovement* handle = listIK[id].Get();
    if (!handle) continue;
    handle->id = static_cast<int>(id);
    // Where a list is shorter than listIK, the handle keeps its own reference.
    if (id < listEffector.size()) handle->effectorPoint = listEffector[id];
    if (id < listIKDestination.size()) handle->destinantion = listIKDestination[id];
    if (id < listCircleView.size()) handle->circleView = listCircleView[id];
  }
  eng::Camera* cam = LevelCamera::MainCameraOfGame();
  if (!cam) cam = eng::Camera::main();
  camTrans = cam ? cam->transform() : nullptr;
}

eng::Vector3 IKManager::GetMouseAxis() {
  mouseAxis.x = eng::Input::GetAxis("Mouse X");
  mouseAxis.y = eng::Input::GetAxis("Mouse Y");
  // These are quaternion components, not degrees: a pure yaw of 120 degrees gives y = sin 60 =
  // 0.87, above the default limit of 0.707, while a yaw of 60 gives 0.5.
  const float localY = camTrans ? camTrans->localRotation().y : 0.0f;
  const float worldY = camTrans ? camTrans->rotation().y : 0.0f;
  char line[96];
  std::snprintf(line, sizeof line, "%g %g %g", limitInverse, localY, worldY);
  eng::Debug::Log(line);
  // Seen from behind (yawed past 90 degrees) a drag to the right points down the world's -x.
  if (std::fabs(localY) > limitInverse) mouseAxis.x = -mouseAxis.x;
  // The pointer's own movement this frame, scaled by a fixed 60 Hz frame rather than this frame's
  // length: scaled by the real frame time the handle would run ahead of the finger at low frame
  // rates and lag behind it at high ones.
  return eng::Vector3(mouseAxis.x, mouseAxis.y, mouseAxis.z) * (kReferenceFrame * mouseSensitive);
}

void IKManager::SetProcessBar(int IkId, float processPercent) {
  if (IkId < 0 || IkId >= static_cast<int>(currIKProcess.size())) {
    eng::Debug::LogWarning("IK: IKManager has no handle " + std::to_string(IkId) + "; its progress is ignored");
    return;
  }
  processPercent = eng::Mathf::Clamp01(processPercent);
  // Only the change is passed on, shared among the handles: with four, going from 1.0 to 0.6 adds
  // 0.1, and slipping back to 0.8 takes off 0.05. This needs the previous value, so the new one is
  // stored afterwards.
  if (processBar) processBar->IncImageFillValue((currIKProcess[IkId] - processPercent) / static_cast<float>(ikCount));
  currIKProcess[IkId] = processPercent;
  CircleViewMovePeople* circle = IkId < static_cast<int>(listCircleView.size()) ? listCircleView[IkId].Get() : nullptr;
  if (processPercent > 0.0f) {
    if (circle) circle->IsDragging(processPercent);
    return;
  }
  if (circle) circle->IsArrived(tweenTime);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayCollisionSound(IngameCollisionSound::AudioMovePeople);
  SetRotationWeight(IkId);
  CheckWin();
}

void IKManager::SetRotationWeight(int id) {
  // A handle beyond the end of needSetRotationWeight is treated like None.
  if (id < 0 || id >= static_cast<int>(needSetRotationWeight.size()) || !fullBodyIk) return;
  using plat::FullBodyEffector;
  switch (needSetRotationWeight[id]) {
    case IKEffectorType::None: return;
    case IKEffectorType::Body: fullBodyIk->GetEffector(FullBodyEffector::Body).rotationWeight = 1.0f; return;
    case IKEffectorType::LeftHand: fullBodyIk->GetEffector(FullBodyEffector::LeftHand).rotationWeight = 1.0f; return;
    case IKEffectorType::RightHand: fullBodyIk->GetEffector(FullBodyEffector::RightHand).rotationWeight = 1.0f; return;
    case IKEffectorType::LeftLeg: fullBodyIk->GetEffector(FullBodyEffector::LeftFoot).rotationWeight = 1.0f; return;
    case IKEffectorType::RightLeg: fullBodyIk->GetEffector(FullBodyEffector::RightFoot).rotationWeight = 1.0f; return;
  }
}

void IKManager::CheckWin() {
  if (--winCountdown <= 0) StartCoroutine(IEPreWinAction());
}

eng::Routine IKManager::IEPreWinAction() {
  // This is the same duration that IsArrived was given, so the last circle has that time before
  // the action starts.
  co_await Yielders::Get(tweenTime);
  if (!preWinAction) {
    eng::Debug::LogError("IK: IKManager has no preWinAction; the level is won without it");
  } else {
    preWinAction->DoAction();
    co_await Yielders::Get(preWinAction->actionTime);
  }
  // The success is counted last, after the action has had its actionTime.
  if (LevelManager* level = LevelManager::Instance()) level->IncreaseWinCondition();
}

int IKManager::IconIndex() {
  GameManager* game = GameManager::Instance();
  if (!game) return 0;
  switch (game->playModeType) {
    // Levels count from 1 and icons from 0, so level 5 takes icon 4; the story index is used as it
    // stands.
    case PlayModeType::NORMAL: return game->CurrentLevel() - 1;
    case PlayModeType::STORY: return game->currStoryLevel;
    case PlayModeType::HSQUEST: return 0;
  }
  return 0;
}

void IKManager::SetIcon() {
  if (!icon) return;
  const int index = IconIndex();
  if (index < 0 || index >= static_cast<int>(levelIcons.size())) {
    eng::Debug::LogWarning("IK: IKManager has no level icon " + std::to_string(index) + "; the icon stays as it is");
    return;
  }
  icon->SetSprite(levelIcons[index]);
  icon->SetNativeSize();
}

ENG_REGISTER(IKManager);

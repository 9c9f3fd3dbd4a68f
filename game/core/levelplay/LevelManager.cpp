/*
 * Takes one level from its start to its result. Start prepares the level and registers with the
 * host; successes or a loss then lead to EndGame, which fixes the result and asks the host for a
 * delayed end.
 */
#include "game/core/levelplay/LevelManager.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/Scene.h"
#include "game/core/levelplay/CameraController.h"
#include "game/core/levelplay/ILevelHost.h"
#include "game/meta/ArmSkinChanger.h"

void LevelManager::Awake() { instance_ = this; }

void LevelManager::Start() {
  // The count of successes still needed: at 0 or below no success can ever win the level.
  if (winCondition < 1) {
    eng::Debug::LogError("LEVEL: " + gameObject()->name() + ": winCondition " + std::to_string(winCondition) +
                         " can never be reached (it counts successes down to 0); using 1");
    winCondition = 1;
  }
  SetUpLevelEnvironment();
  if (!armSkinChanger) FindArmSkinChanger();
  // Registration comes last because the host may start a quest or story level within this call, so
  // the result and the arm must be ready. Without a host the level runs alone.
  if (ILevelHost* host = ILevelHost::Current()) host->RegisterLevelManager(this);
}

void LevelManager::OnDestroy() {}

// The player's arm in this level, if it wears skins: the shop and the free-skin offer dress it.
void LevelManager::FindArmSkinChanger() {
  eng::Scene* scene = gameObject()->scene();
  if (!scene) return;
  scene->ForEachObject([this](eng::GameObject* go) {
    // The first match in the scene is kept.
    if (!armSkinChanger)
      if (ArmSkinChanger* c = go->GetComponent<ArmSkinChanger>()) armSkinChanger = c;
  });
}

void LevelManager::SetUpLevelEnvironment() { ResetLevelState(); }

void LevelManager::ResetLevelState() { result_ = LevelResult::NotDecided; }

void LevelManager::EndGame(LevelResult levelResult) {
  // The first result stands: a loss arriving after a win is logged and dropped.
  if (result_ != LevelResult::NotDecided) {
    eng::Debug::LogError(std::string("Level has already ended with result $") + LevelResultName(result_) +
                         " but another request for result $" + LevelResultName(levelResult) +
                         " is still being sent!");
    return;
  }
  // Set before the calls below, so a further EndGame made from them is refused.
  result_ = levelResult;
  if (ILevelHost* host = ILevelHost::Current()) host->DelayedEndgame(levelResult, 1.0f);
  OnSetResult();
}

void LevelManager::IncreaseWinCondition() {
  // Compares the value before the decrement. Starting from 3, the calls see 3, 2 and 1, and the
  // third wins; later calls see 0 and below, so the win is not requested again.
  int before = winCondition--;
  if (before == 1) EndGame(LevelResult::Win);
}

ENG_REGISTER(LevelManager);
ENG_REGISTER(CameraController);

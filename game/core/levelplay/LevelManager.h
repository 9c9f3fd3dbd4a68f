#pragma once
// One per level scene: registers with the game controller, switches gameplay on when play
// starts and decides the level's result exactly once.
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/core/levelplay/LevelResult.h"

class ArmSkinChanger;

class LevelManager : public eng::MonoBehaviour {
  ENG_REFLECT(LevelManager, eng::MonoBehaviour, FIELDS(levelDescription, winCondition),
              METHODS(IncreaseWinCondition, GameLose, EndGameOnPress, ResetLevelState));

 public:
  static LevelManager* Instance() { return instance_.Get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual void SetUpLevelEnvironment();
  virtual void ResetLevelState();
  virtual void StartLevel() = 0;
  virtual void EndGame(LevelResult levelResult);
  virtual void OnSetResult() {}
  virtual void ShowUiIngame(bool /*isShow*/) {}

  void EndGameOnPress(LevelResult lvR) { EndGame(lvR); }
  void IncreaseWinCondition();
  void GameLose() { EndGame(LevelResult::Lose); }
  bool IsRevivable() const { return false; }
  const std::string& GetCurrentLevelDescription() const { return levelDescription; }

  LevelResult Result() const { return result_; }
  void SetResult(LevelResult r) { result_ = r; }
  int WinCondition() const { return winCondition; }

  // The arm whose skin the free-skin offer previews; found in the level at start.
  eng::Ref<eng::MonoBehaviour> armSkinChanger;

 protected:
  static void SetInstance(LevelManager* m) { instance_ = m; }

  std::string levelDescription;
  int winCondition = 1;

 private:
  void FindArmSkinChanger();

  static inline eng::Ref<LevelManager> instance_;
  LevelResult result_ = LevelResult::NotDecided;
};

/*
 * Gives the UI, the state actions and the levels one object to ask about the current level, its
 * progression record and the play mode. Level code reaches it through ILevelHost, while the state
 * actions hold a direct reference. The load methods leave behind the mode and indices that the
 * reload methods, the lobby and EndLevel read later. The state machine and the record exist only
 * from Awake on, so their getters return null before that.
 */
#pragma once
// The single controller of the main scene: owns the game-state machine, the wallet and the
// progression record, loads level scenes and moves between lobby, in game and end game as
// levels register, start and end.
#include <functional>
#include <memory>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/core/data/Profile.h"
#include "game/core/game/GameEnums.h"
#include "game/core/levelplay/ILevelHost.h"
#include "game/core/progression/LevelConstraint.h"

// Held by reference or handle only: their headers stay with the files that use them.
class CameraController;
class IDataLevel;
class ILevelInfo;
class LevelManager;
class PlayerDataManager;
class UiController;
class VibrationManager;
namespace Pegasus::FSM {
class GameFSM;
}

class GameManager : public eng::MonoBehaviour, public ILevelHost {
  ENG_REFLECT(GameManager, eng::MonoBehaviour,
              FIELDS(levelConstraint, uiController, mainCamera, playerDataManager, vibrationManager, isShowUiIngame),
              METHODS(LoadLevel, StartLevel, WinLevel, LoseLevel, Pause, Resume, Revive, GetAnotherLevel));

 public:
  // Null before Awake and after the current instance has been destroyed.
  static GameManager* Instance() { return instance_.Get(); }

  // ---- read access ----
  UiController* GetUiController() const;
  CameraController* MainCamera() const override;
  PlayerDataManager* GetPlayerDataManager() const;
  VibrationManager* GetVibrationManager() const;
  LevelManager* GetLevelManager() const;
  ILevelInfo* DataLevel() const;
  // The same object as DataLevel(), typed as the interface whose calls advance progression.
  IDataLevel* DataLevelRecord() const { return dataLevel.get(); }
  int CurrentLevel() const;
  bool IsLevelLoading() const { return isLevelLoading; }
  Pegasus::FSM::GameFSM* GameStateController() const { return gameStateController.get(); }
  Profile& GetProfile() { return profile; }
  LevelConstraint& GetLevelConstraint() { return levelConstraint; }

  // Each holds a single listener, so assigning a new one replaces the old; an empty one is
  // skipped.
  std::function<void()> GamePaused;
  std::function<void()> GameResumed;

  // The lobby reads it to skip its screen, and EndLevel to choose between advancing progression
  // and returning to NORMAL.
  PlayModeType playModeType = PlayModeType::NORMAL;
  bool isShowUiIngame = true;
  // Wrapped into the range of bonus levels on every story load; 0 when there are none.
  int currStoryLevel = 0;

  GameManager();
  ~GameManager() override;

  // ---- engine hooks ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // ---- level loading ----
  void LoadLevel();
  // Writes buildIndex into the progression record before loading, and keeps the current play mode.
  void LoadSpecificLevel(int buildIndex);
  void LoadSpecificQuestLevel(int buildIndex);
  void ReloadCurrQuestLevel();
  // When free is true, the index is also saved as the player's current story level.
  void LoadSpecificStoryLevel(int bonusLevelIndex, bool free);
  bool IsNextStoryIsFree();
  void LoadNextStoryLevel(bool free);
  void ReloadCurrStoryLevel();
  // Changes the mode without loading anything; it takes effect the next time the lobby is entered
  // or a level is won.
  void ChangePlayMode(PlayModeType mode) { playModeType = mode; }

  // ---- the level's life ----
  void RegisterLevelManager(LevelManager* levelManager) override;
  void StartLevel();
  // Runs as a coroutine on this object, so LoadLevel cancels it if it is still waiting.
  void DelayedEndgame(LevelResult result, float delayTime) override;
  void EndLevel(LevelResult result);
  void IncreaseLevel();
  void GetAnotherLevel();
  void Revive();
  void Pause();
  void Resume();
  void WinLevel();
  void LoseLevel();

 private:
  eng::Routine IEDelayedEndgame(LevelResult result, float delayTime);
  bool LoadLevelScene(int buildIndex);

  // Set in Awake, so the latest manager to wake is the one returned.
  static inline eng::Ref<GameManager> instance_;

  LevelConstraint levelConstraint;
  eng::Ref<UiController> uiController;
  eng::Ref<CameraController> mainCamera;
  eng::Ref<PlayerDataManager> playerDataManager;
  eng::Ref<VibrationManager> vibrationManager;

  // Set when a level registers; while it is empty the state machine is not updated.
  eng::Ref<LevelManager> currentLevelManager;
  std::shared_ptr<IDataLevel> dataLevel;
  // GameFSM is incomplete here, which is why the constructor and destructor are defined in the
  // source file.
  std::unique_ptr<Pegasus::FSM::GameFSM> gameStateController;
  Profile profile;
  bool isLevelLoading = false;
  // Build index of the last quest level requested, used for reloading; a quest must have been
  // loaded once before it is meaningful.
  int currQuestLevel = 0;
  // Remembers how the last story level was loaded, so that a reload repeats it.
  bool isFree = false;
};

/*
 * Loads level scenes beside the main scene, waits for each level's manager to register, and drives
 * the state machine through lobby, play and end. Load requests set the play mode and progression
 * record, then go through LoadLevelScene. RegisterLevelManager opens the lobby, StartLevel begins
 * play, and EndLevel closes it and advances progression after a normal win. Awake has to come
 * first: it creates the state machine and the level record, which loading and state changes use
 * without a null check.
 */
#include "game/core/game/GameManager.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/tween/DOTween.h"
#include "game/audio/AudioGameLink.h"
#include "game/audio/VibrationManager.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameFSM.h"
#include "game/core/levelplay/CameraController.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/core/progression/IDataLevel.h"
#include "game/ui/UiController.h"
#include "game/core/game/GamePorts.h"
#include "game/core/game/SoundManagerPort.h"
#include "game/util/Yielders.h"

// ============================================================ engine hooks

GameManager::GameManager() = default;
// Defined here, where GameFSM is a complete type, so that the unique_ptr holding it can delete it.
GameManager::~GameManager() = default;

UiController* GameManager::GetUiController() const { return uiController.Get(); }
CameraController* GameManager::MainCamera() const { return mainCamera.Get(); }
PlayerDataManager* GameManager::GetPlayerDataManager() const { return playerDataManager.Get(); }
VibrationManager* GameManager::GetVibrationManager() const { return vibrationManager.Get(); }
LevelManager* GameManager::GetLevelManager() const { return currentLevelManager.Get(); }
ILevelInfo* GameManager::DataLevel() const { return dataLevel.get(); }
// Reports level 1 until Awake has created the record.
int GameManager::CurrentLevel() const { return dataLevel ? dataLevel->GetCurrentLevel() : 1; }

void GameManager::Awake() {
  instance_ = this;
  // Level managers look the host up in their Start, so it is published before any level scene is
  // loaded.
  ILevelHost::SetCurrent(this);
  gameStateController = std::make_unique<Pegasus::FSM::GameFSM>(*this);
  profile = Profile();
  eng::DOTween::Init();
  eng::DOTween::SetTweensCapacity(200, 125);
  // The shipped game prints no log (warnings and errors still reach stretchy.log in the data
  // folder); developers turn printing back on with STRETCHY_LOG=1.
  eng::Debug::SetEnabled(std::getenv("STRETCHY_LOG") != nullptr);
  dataLevel = PlayerDataManager::GetDataLevel(levelConstraint);
  dataLevel->SetLevelConstraint(levelConstraint);
  // The lambda captures nothing and looks the manager up on each call, so it answers false when
  // there is no instance.
  AudioGameLink::SetInGameQuery([] {
    GameManager* gm = Instance();
    return gm && gm->gameStateController->CurrentGameState() == GameState::IN_GAME &&
           gm->gameStateController->HasCurrentState();
  });
  AudioGameLink::SetVibrationManager(vibrationManager.Get());
  // A sound port installed earlier is kept; this one only fills an empty slot.
  if (!GamePorts::hasSound()) GamePorts::SetSound(&SoundManagerPort::Get());
}

void GameManager::Start() {
  GamePorts::ads().Init();
  GamePorts::ads().LoadBannerAds();
  // The UI is initialised before LoadLevel, which opens the loading screen on it.
  if (UiController* ui = uiController.Get()) ui->Init();
  LoadLevel();
  if (VibrationManager* v = vibrationManager.Get()) v->Init();
}

void GameManager::Update() {
  // The state machine gets no ticks in any of the three update hooks until a level manager has
  // registered.
  if (currentLevelManager) gameStateController->Update();
}

void GameManager::FixedUpdate() {
  if (currentLevelManager) gameStateController->FixedUpdate();
}

void GameManager::LateUpdate() {
  if (currentLevelManager) gameStateController->LateUpdate();
}

void GameManager::OnDestroy() {
  // Only the current instance clears the shared pointer and the query, so destroying an older
  // manager does not unhook a newer one that has already taken over in Awake.
  if (instance_.Get() == this) {
    instance_.Reset();
    AudioGameLink::SetInGameQuery(nullptr);
  }
  if (ILevelHost::Current() == this) ILevelHost::SetCurrent(nullptr);
}

// ============================================================ level loading

bool GameManager::LoadLevelScene(int buildIndex) {
  // Level scenes must follow the main scene in the build order. With the main scene at 1 and six
  // scenes in the build, 2 to 5 are accepted; anything else logs an error and falls back to the
  // lobby state. An object without a scene counts as being at 1.
  int own = gameObject()->scene() ? gameObject()->scene()->buildIndex() : 1;
  if (buildIndex <= own || buildIndex >= eng::SceneManager::sceneCountInBuildSettings()) {
    eng::Debug::LogError("No valid scene is found! \nFailed buildIndex: " + std::to_string(buildIndex));
    gameStateController->ChangeState(GameState::LOBBY);
    return false;
  }
  // Stays true until the new level's manager registers.
  isLevelLoading = true;
  // The scene in slot 1 is the previous level, so it is unloaded before the next one is added; on
  // the first load there is only the main scene and nothing to unload.
  if (eng::SceneManager::sceneCount() > 1) eng::SceneManager::UnloadSceneAsync(eng::SceneManager::GetSceneAt(1));
  eng::SceneManager::LoadSceneAsync(buildIndex, eng::LoadSceneMode::Additive);
  if (UiController* ui = uiController.Get()) ui->OpenLoading(true);
  return true;
}

void GameManager::LoadLevel() {
  int buildIndex = dataLevel->GetBuildIndex();
  // Cancels a delayed end still waiting from the previous level, which would otherwise end the new
  // one.
  StopAllCoroutines();
  playModeType = PlayModeType::NORMAL;
  LoadLevelScene(buildIndex);
}

void GameManager::LoadSpecificLevel(int buildIndex) {
  dataLevel->SetLevel(buildIndex);
  LoadLevelScene(buildIndex);
}

void GameManager::LoadSpecificQuestLevel(int buildIndex) {
  currQuestLevel = buildIndex;
  // Set before loading, because the lobby action reads the mode when the level registers and skips
  // straight to play for quests.
  playModeType = PlayModeType::HSQUEST;
  LoadSpecificLevel(buildIndex);
}

void GameManager::ReloadCurrQuestLevel() {
  // Set again because winning a quest level puts the mode back to NORMAL.
  playModeType = PlayModeType::HSQUEST;
  LoadSpecificLevel(currQuestLevel);
}

void GameManager::LoadSpecificStoryLevel(int bonusLevelIndex, bool free) {
  if (LevelManager* lm = currentLevelManager.Get()) lm->ShowUiIngame(false);
  isFree = free;
  int count = levelConstraint.GetLevelCount(LevelType::Bonus);
  // Wraps the index into 0 to count - 1, negatives included: with 5 levels, 7 becomes 2 and -1
  // becomes 4. With no bonus levels it is 0, which also avoids dividing by zero.
  currStoryLevel = count > 0 ? ((bonusLevelIndex % count) + count) % count : 0;
  if (free) PlayerDataManager::SetCurrentLevelStory(bonusLevelIndex);
  playModeType = PlayModeType::STORY;
  LoadSpecificLevel(levelConstraint.GetStoryLevelFormIndex(bonusLevelIndex));
}

bool GameManager::IsNextStoryIsFree() { return levelConstraint.IsNextStoryIsFree(currStoryLevel); }
void GameManager::LoadNextStoryLevel(bool free) { LoadSpecificStoryLevel(currStoryLevel + 1, free); }
void GameManager::ReloadCurrStoryLevel() { LoadSpecificStoryLevel(currStoryLevel, isFree); }

// ============================================================ the level's life

void GameManager::RegisterLevelManager(LevelManager* levelManager) {
  // Stored before the state change, since entering the lobby reads the level manager and, for
  // quest and story levels, starts that level at once.
  currentLevelManager = levelManager;
  gameStateController->ChangeState(GameState::LOBBY);
  if (UiController* ui = uiController.Get()) ui->OpenLoading(false);
  isLevelLoading = false;
}

void GameManager::StartLevel() {
  GamePorts::analytics().LogTapToPlay();
  gameStateController->ChangeState(GameState::IN_GAME);
}

void GameManager::DelayedEndgame(LevelResult result, float delayTime) {
  StartCoroutine(IEDelayedEndgame(result, delayTime));
}

// The parameters are taken by value, so they live in the coroutine's frame throughout the wait.
eng::Routine GameManager::IEDelayedEndgame(LevelResult result, float delayTime) {
  co_await Yielders::Get(delayTime);
  EndLevel(result);
}

void GameManager::EndLevel(LevelResult result) {
  // The end state is entered before progression moves on, so its action still sees the record and
  // play mode of the level just finished.
  gameStateController->ChangeState(GameState::END_GAME);
  // Any result but a win leaves progression and play mode alone, so a lost quest level can be
  // retried in the same mode.
  if (result != LevelResult::Win) return;
  if (playModeType == PlayModeType::NORMAL)
    IncreaseLevel();
  else
    playModeType = PlayModeType::NORMAL;
}

void GameManager::IncreaseLevel() {
  // The type is checked after advancing, so the unlock flag describes the upcoming level: a free
  // bonus level is stored as unlocked, any other bonus level as locked. The lobby reads this flag
  // to decide on its offer.
  dataLevel->IncreaseLevel();
  if (dataLevel->GetLevelType() == LevelType::Bonus)
    PlayerDataManager::SetUnlockLevelBonus(dataLevel->IsBonusFree() ? 1 : 0);
}

void GameManager::GetAnotherLevel() {
  dataLevel->IncreaseLevelNotChangeType();
  // Marked as unlocked so that the lobby does not make the bonus offer for this level.
  PlayerDataManager::SetUnlockLevelBonus(1);
}

void GameManager::Revive() {
  // The base implementation sets the result back to undecided, letting EndGame accept a new one;
  // the game state itself is not changed here.
  if (LevelManager* lm = currentLevelManager.Get()) lm->ResetLevelState();
}

void GameManager::Pause() {
  // Time stops before the callback runs, so the listener already sees a scale of 0.
  eng::Time::SetTimeScale(0.0f);
  if (GamePaused) GamePaused();
}

void GameManager::Resume() {
  eng::Time::SetTimeScale(1.0f);
  if (GameResumed) GameResumed();
}

// Starts the delayed end directly, without recording a result in the level manager.
void GameManager::WinLevel() { DelayedEndgame(LevelResult::Win, 1.0f); }

void GameManager::LoseLevel() { gameStateController->ChangeState(GameState::END_GAME); }

ENG_REGISTER(GameManager);

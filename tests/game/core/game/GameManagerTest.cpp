/*
 * Plays whole rounds through the game manager and checks the state, the loaded scenes, the
 * recorded port calls and the stored level number after each stage. Boot leads to the lobby with a
 * level loaded, Finish ends that level with a result and NextLevel goes on, so the tests call them
 * in that order. The last tests call EndGame and IncreaseWinCondition on the level itself to pin
 * down how a result is reached and kept.
 */
#include "tests/game/core/game/GameLoopFixture.h"

namespace stretchy::test {
namespace {

using GameManagerTest = GameLoopFixture;

TEST_F(GameManagerTest, FirstLevelRegistersIntoTheLobby) {
  Boot();
  EXPECT_EQ(State(), GameState::LOBBY);
  EXPECT_EQ(loadedPaths.back(), "Level 1.json");
  EXPECT_TRUE(ports.Has("lobby music"));
  EXPECT_EQ(eng::SceneManager::sceneCount(), 2) << "main scene plus the level";
}

TEST_F(GameManagerTest, NormalWinOpensEndGameWithTheOldLevelThenAdvances) {
  Boot();
  Finish(LevelResult::Win);
  EXPECT_TRUE(ports.Has("tap_to_play"));
  EXPECT_TRUE(ports.Has("win 1")) << "the end-game action sees the level just played";
  // The record moves on before NextLevel is called, so the port call above has to carry the number
  // from before that step.
  EXPECT_EQ(gm->CurrentLevel(), 2);
  EXPECT_EQ(gm->DataLevel()->DisplayLevel(), 2);
  NextLevel();
  EXPECT_EQ(loadedPaths.back(), "Level 2.json");
  EXPECT_EQ(eng::SceneManager::sceneCount(), 2) << "the old level was unloaded";
}

TEST_F(GameManagerTest, LossKeepsTheLevelAndTheModeAndQuestWinResetsMode) {
  Boot();
  gm->ChangePlayMode(PlayModeType::HSQUEST);
  Finish(LevelResult::Lose);
  EXPECT_EQ(gm->playModeType, PlayModeType::HSQUEST) << "retrying a quest stays a quest";
  EXPECT_TRUE(ports.Has("lose 1"));
  NextLevel();
  gm->ChangePlayMode(PlayModeType::STORY);
  // A level holds on to its first result and refuses others, so any earlier one is cleared before
  // the win is sent.
  Level()->ResetLevelState();
  Finish(LevelResult::Win);
  EXPECT_EQ(gm->playModeType, PlayModeType::NORMAL);
  EXPECT_EQ(gm->CurrentLevel(), 1) << "a story or quest win does not move the normal track";
}

TEST_F(GameManagerTest, QuestLevelsSkipTheLobby) {
  Boot();
  // Emptying the recorded calls makes sure the stop checked below comes from loading the quest
  // level and not from Boot.
  ports.calls.clear();
  gm->LoadSpecificQuestLevel(4);
  ASSERT_TRUE(StepUntil([&] { return State() == GameState::IN_GAME; }, 10));
  EXPECT_EQ(Level()->starts, 1);
  EXPECT_TRUE(ports.Has("stop lobby music"));
  EXPECT_EQ(gm->CurrentLevel(), 1) << "a specific level leaves the progression alone";
}

TEST_F(GameManagerTest, ReenteringInGameStartsTheLevelAgain) {
  Boot();
  gm->StartLevel();
  // The state is already IN_GAME, so a second start shows that changing to the same state runs its
  // entry again.
  gm->GameStateController()->ChangeState(GameState::IN_GAME);
  EXPECT_EQ(Level()->starts, 2);
}

TEST_F(GameManagerTest, WinningIntoTheBonusBlockStoresTheUnlockFlag) {
  Boot();
  // The fifth win is the one that leads into the bonus block, and the last NextLevel loads its
  // first scene.
  for (int i = 0; i < 5; ++i) {
    Finish(LevelResult::Win);
    NextLevel();
  }
  EXPECT_EQ(gm->DataLevel()->GetLevelType(), LevelType::Bonus);
  EXPECT_EQ(loadedPaths.back(), "Level Bonus 1.json");
  EXPECT_TRUE(PlayerDataManager::GetUnlockLevelBonus()) << "bonus levels are free during the first pass";
}

TEST_F(GameManagerTest, RecordPastTheLastSceneLoadsTheLastLevelOfItsBlock) {
  eng::PlayerPrefs::SetString(
      "DataLevel", R"({"levelType":0,"displayLevel":9,"isKeyCollected":false,"levelTypesIndex":)"
                   R"({"Normal":{"levelType":0,"currentLevel":30,"maxLevel":30}}})");
  eng::SceneManager::LoadSceneAsync(1);
  Step(3);
  EXPECT_FALSE(log.Contains(eng::LogType::Error, "No valid scene is found!")) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "PROGRESS: stored Normal level 30 is outside 1..")) << log.Dump();
  ASSERT_EQ(eng::SceneManager::sceneCount(), 2) << "a level is loaded, the game is not stuck";
  // Normal levels begin at build index 2, so level 7 sits at 2 + 7 - 1 = 8.
  EXPECT_EQ(eng::SceneManager::GetSceneAt(1)->buildIndex(), 8) << "the last of the 7 normal levels";
  EXPECT_EQ(gm->DataLevel()->GetCurrentLevel(), 7);
}

TEST_F(GameManagerTest, FirstResultWinsAndOnlyOneDelayedEndRuns) {
  Boot();
  gm->StartLevel();
  Level()->EndGame(LevelResult::Win);
  Level()->EndGame(LevelResult::Lose);
  EXPECT_TRUE(log.Contains(eng::LogType::Error,
                           "Level has already ended with result $Win but another request for result $Lose"));
  // At 60 steps a second, 55 steps are about 0.92 s, and the 10 that follow bring it to 1.08 s,
  // just past the delay.
  Step(55);
  EXPECT_EQ(State(), GameState::IN_GAME) << "the end waits one second";
  Step(10);
  EXPECT_EQ(State(), GameState::END_GAME);
  EXPECT_EQ(Level()->Result(), LevelResult::Win);
  EXPECT_EQ(gm->CurrentLevel(), 2) << "advanced once";
}

TEST_F(GameManagerTest, WinConditionCountsDown) {
  winCondition = 3;
  Boot();
  gm->StartLevel();
  Level()->IncreaseWinCondition();
  Level()->IncreaseWinCondition();
  EXPECT_EQ(Level()->Result(), LevelResult::NotDecided);
  Level()->IncreaseWinCondition();
  EXPECT_EQ(Level()->Result(), LevelResult::Win);
  // A second EndGame would log an error, as the test above shows, so an empty error log means this
  // call asks for no further result.
  Level()->IncreaseWinCondition();
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << "a fourth success is silently ignored";
}

}  // namespace
}  // namespace stretchy::test

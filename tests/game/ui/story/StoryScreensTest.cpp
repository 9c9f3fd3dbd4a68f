// The story track and the bonus offer in the shipped main scene: free and locked chapters, a
// chapter played to its completion screen and the next one offered, the skip countdown, and
// the offer on a locked bonus level.
#include <filesystem>

#include "engine/runtime/SceneManager.h"
#include "game/core/progression/LevelConstraint.h"
#include "game/meta/story/DataBonusLevel.h"
#include "game/ui/story/ItemLevelStory.h"
#include "game/ui/story/PnlSelectLevelStory.h"
#include "game/ui/story/UIComplete.h"
#include "game/ui/story/UIGetBonusLevel.h"
#include "game/ui/story/UIStory.h"
#include "tests/game/ui/house/HouseFixture.h"

namespace house_test {
namespace {

// Adds shortcuts to the story screens on top of HouseFixture. Each accessor looks its screen up
// anew, so it follows the UI that is loaded now. A cast gives null when the slot is empty or holds
// another type, and List() needs the story screen to be there.
class Story : public HouseFixture {
 protected:
  UIStory* StoryScreen() const { return dynamic_cast<UIStory*>(Ui()->_UIStory.Get()); }
  UIComplete* Complete() const { return dynamic_cast<UIComplete*>(Ui()->_UIComplete.Get()); }
  PnlSelectLevelStory* List() const { return StoryScreen()->pnlSelectLevelStory.Get(); }
  // The scene name alone is not enough, because a bonus scene is also played on the main track;
  // the play mode tells the two apart.
  bool InStory(const std::string& scene) const { return LevelLoaded(scene) && Game()->playModeType == PlayModeType::STORY; }
};

TEST_F(Story, EveryFifthDisplayLevelFreesAChapterAndLockedOnesSayWhen) {
  StartOn(12);
  Boot();
  GamePorts::meta().OpenStory();
  ASSERT_TRUE(StepUntil([&] { return InStory("Level Bonus 1"); }, 300));
  PnlSelectLevelStory* list = List();
  ASSERT_TRUE(list->gameObject()->activeSelf()) << "the list opens over the stored chapter";
  ASSERT_EQ(list->listItemLevelStory.size(), 12u);
  for (int k = 0; k < 12; ++k) {
    ItemLevelStory* item = list->listItemLevelStory[static_cast<size_t>(k)].Get();
    SCOPED_TRACE("entry " + std::to_string(k));
    EXPECT_EQ(item->IsUnlock(), k < 2) << "12 / 5 = 2 free chapters";
    EXPECT_EQ(item->objPlayFree->activeSelf(), k < 2);
    EXPECT_EQ(item->objLockCover->activeSelf(), k >= 2);
    EXPECT_EQ(item->txtUnlockAt->gameObject()->activeSelf(), k >= 2);
    // Matches the division rule: entry k opens once level / 5 exceeds k, so entry 2 needs level
    // 15, and 5 * 2 + 5 = 15. The text is checked on open entries too, where it is hidden.
    EXPECT_EQ(item->txtUnlockAt->text(), "Free at Lv" + std::to_string(5 * k + 5));
  }
  EXPECT_FALSE(Game()->isShowUiIngame) << "the list hides the level's own buttons";
}

TEST_F(Story, AFreeChapterPlaysToTheCompletionScreenWhichOffersTheNextForAVideo) {
  Boot();
  GamePorts::meta().OpenStory();
  ASSERT_TRUE(StepUntil([&] { return InStory("Level Bonus 1"); }, 300));
  // Display level 1 gives 1 / 5 = 0, yet the first chapter starts without a video: no LetAdRun is
  // needed here.
  List()->listItemLevelStory[0]->OnClickBtnAll();
  EXPECT_FALSE(List()->gameObject()->activeSelf());
  // The scene was already loaded behind the list, so InStory alone could hold at once; the game
  // state shows that play has begun.
  ASSERT_TRUE(StepUntil([&] { return InStory("Level Bonus 1") && State() == GameState::IN_GAME; }, 400)) << "story chapters skip the lobby";
  EXPECT_EQ(PlayerDataManager::GetCurrentLevelStory(), 0);
  ASSERT_EQ(PlayScript("Level Bonus 1"), LevelResult::Win);
  ASSERT_TRUE(StepUntil([&] { return Complete()->IsShow(); }, 200));
  EXPECT_FALSE(Complete()->IsNextStoryLevelFree()) << "display level 1 frees no chapter after the first";
  EXPECT_TRUE(Complete()->iconVideo->activeSelf());
  EXPECT_FALSE(Complete()->btnRetry->interactable()) << "the way home fades in first";
  // On this screen OnClickBtnRevive takes the offer of the next chapter. That chapter is not free
  // here, so LetAdRun must follow before it loads.
  Complete()->OnClickBtnRevive();
  LetAdRun();
  ASSERT_TRUE(StepUntil([&] { return InStory("Level Bonus 2") && State() == GameState::IN_GAME && !Complete()->IsShow(); }, 400));
  EXPECT_EQ(Game()->currStoryLevel, 1) << "the next chapter plays the next bonus scene";
  EXPECT_EQ(PlayerDataManager::GetCurrentLevelStory(), 0) << "a chapter bought with a video is not stored";
}

TEST_F(Story, TheSkipOfferEndsAfterTenSecondsAndHomeGoesBackToTheMainTrack) {
  StartOn(12);
  Boot();
  GamePorts::meta().OpenStory();
  ASSERT_TRUE(StepUntil([&] { return InStory("Level Bonus 1") && State() == GameState::IN_GAME; }, 400));
  // Ends the level directly, so no losing run has to be played.
  Game()->GetLevelManager()->EndGame(LevelResult::Lose);
  ASSERT_TRUE(StepUntil([&] { return Complete()->IsShow(); }, 200)) << "a lost chapter ends there too";
  // Display level 12 frees 12 / 5 = 2 chapters, and the next one has index 1, which is below 2.
  EXPECT_TRUE(Complete()->IsNextStoryLevelFree());
  // 660 steps leave about a second to spare after the ten-second countdown.
  ASSERT_TRUE(StepUntil([&] { return !Complete()->btnSkipLevel->gameObject()->activeSelf(); }, 11 * 60));
  // The button is hidden by now, but the handler is called directly, so the handler itself has to
  // refuse the late tap.
  Complete()->OnClickBtnRevive();
  Step(5);
  EXPECT_TRUE(Complete()->IsShow()) << "a tap after the countdown does nothing";
  ASSERT_TRUE(Complete()->btnRetry->interactable());
  Complete()->OnClickBtnRetry();
  LetAdRun();
  ASSERT_TRUE(StepUntil([&] { return InLobby() && Game()->playModeType == PlayModeType::NORMAL; }, 400));
  EXPECT_FALSE(StoryScreen()->IsShow());
  // Display level 12 is the normal block's twelfth scene, whatever its name.
  const std::string twelfth = eng::SceneManager::GetScenePathByBuildIndex(2 + 11);
  EXPECT_EQ("scenes/" + Game()->GetLevelManager()->gameObject()->scene()->name() + ".json", twelfth);
}

TEST_F(Story, ALockedVideoChapterWhoseVideoGivesNothingStillClosesTheList) {
  StartOn(12);
  Boot();
  GamePorts::meta().OpenStory();
  ASSERT_TRUE(StepUntil([&] { return InStory("Level Bonus 1"); }, 300));
  // Index 5 is locked, as only indexes 0 and 1 are free at display level 12.
  ItemLevelStory* locked = List()->listItemLevelStory[5].Get();
  // A reward of 0 stands for a video that ended without paying. The list must close all the same,
  // and the story level must stay at 0.
  locked->OnRewardedVideo(0);
  EXPECT_FALSE(List()->gameObject()->activeSelf());
  EXPECT_EQ(Game()->currStoryLevel, 0) << "nothing else was loaded";
}

TEST_F(Story, EachChapterNamesTheBonusSceneItPlays) {
  const DataBonusLevel* data = DataBonusLevel::Get();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->levelIcons.size(), 12u);
  ASSERT_EQ(data->levelNames.size(), 12u);
  LevelConstraint c;
  // The bonus block starts at the first bonus scene, as the main scene's start indexes say; the
  // build list may hold fewer bonus scenes than the names, so only listed names are checked.
  c.startIndexes = {2, eng::SceneManager::GetBuildIndexByScenePath("scenes/Level Bonus 1.json")};
  for (size_t i = 0; i < data->levelNames.size(); ++i) {
    EXPECT_NE(data->levelIcons[i], nullptr);
    const std::string named = "scenes/" + data->levelNames[i] + ".json";
    // A negative index means the scene is not in the build list, so there is nothing to compare.
    if (eng::SceneManager::GetBuildIndexByScenePath(named) < 0) continue;
    // Goes from the entry number to a build index and back to a path, which must be the path made
    // from the entry's own name.
    const std::string plays = eng::SceneManager::GetScenePathByBuildIndex(c.GetStoryLevelFormIndex(static_cast<int>(i)));
    EXPECT_EQ(plays, named) << "entry " << i;
  }
}

TEST_F(Story, ALockedBonusLevelOpensTheOfferAndLettingItGoMovesOnUnlocked) {
  StartOn(12, 1);
  // 0 stores the bonus level as locked, which is what brings up the offer.
  PlayerDataManager::SetUnlockLevelBonus(0);
  // The first scene is loaded directly and the test waits for the offer itself, because the lobby
  // does not open in this case.
  eng::SceneManager::LoadSceneAsync(0);
  auto* offer = dynamic_cast<UIGetBonusLevel*>(Ui() ? Ui()->_UIGetBonusLevel.Get() : nullptr);
  ASSERT_TRUE(StepUntil([&] {
    // Looked up again at each step, since the UI may not exist until the scene has loaded.
    offer = Ui() ? dynamic_cast<UIGetBonusLevel*>(Ui()->_UIGetBonusLevel.Get()) : nullptr;
    return offer && offer->IsShow();
  }, 1200)) << log.Dump();
  EXPECT_FALSE(Ui()->UiMainLobby->IsShow()) << "the offer instead of the lobby";
  EXPECT_NE(offer->icon->sprite(), nullptr);
  offer->OnClickBtnLostIt();
  // Letting the offer go also sets the unlock flag, so the bonus level that comes next opens its
  // lobby and not another offer.
  EXPECT_TRUE(PlayerDataManager::GetUnlockLevelBonus());
  ASSERT_TRUE(StepUntil([&] { return InLobby() && Ui()->UiMainLobby->IsShow(); }, 600)) << "the next bonus level's lobby";
  EXPECT_FALSE(offer->IsShow());
  EXPECT_EQ(Game()->DataLevel()->GetLevelType(), LevelType::Bonus);
}

TEST_F(Story, TakingTheBonusOfferUnlocksTheLevelAfterTheVideo) {
  StartOn(12, 1);
  PlayerDataManager::SetUnlockLevelBonus(0);
  eng::SceneManager::LoadSceneAsync(0);
  UIGetBonusLevel* offer = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    offer = Ui() ? dynamic_cast<UIGetBonusLevel*>(Ui()->_UIGetBonusLevel.Get()) : nullptr;
    return offer && offer->IsShow();
  }, 1200));
  Step(60);  // the first rewarded video loads
  offer->OnClickBtnGet();
  // The unlock is checked only after the video has run, as the button merely asks for it.
  LetAdRun();
  EXPECT_TRUE(PlayerDataManager::GetUnlockLevelBonus());
  ASSERT_TRUE(StepUntil([&] { return InLobby() && Ui()->UiMainLobby->IsShow(); }, 600)) << "the unlocked level's lobby";
  EXPECT_FALSE(offer->IsShow());
  // Taking the offer stays on the level that was locked, whereas letting it go moves on to
  // another.
  EXPECT_EQ(Game()->GetLevelManager()->gameObject()->scene()->name(), "Level Bonus 1");
}

}  // namespace
}  // namespace house_test

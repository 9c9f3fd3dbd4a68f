// The win screen in the shipped main scene: the multiplier bar over the level's gold, the free
// multiply on the first level, collect with an interstitial, multiply by rewarded video, and
// the reward track's popup a second after its threshold.
#include "engine/store/PlayerPrefs.h"
#include "game/core/progression/IDataLevel.h"
#include "game/meta/DataRewardEndGame.h"
#include "game/meta/DataTexture.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/screens/PopupRewardEndGame.h"
#include "tests/game/ui/MainSceneFixture.h"

namespace ui_test {
namespace {

using WinScreen = MainSceneFixture;

// The bar is stopped first, or its running would carry the handle away from x before the test
// reads the result. The tests choose the multiplier through x alone, so y keeps its laid-out
// value.
void PutHandle(UiWin* win, float x) {
  ForceBar* bar = win->forceBar.Get();
  bar->StopRunning();
  bar->handle->SetAnchoredPosition({x, bar->handle->anchoredPosition().y});
}

// One UiWin serves both wins, so the second half also shows that the badge, the free label and the
// collect button are set afresh with the new showing.
TEST_F(WinScreen, FirstLevelMultipliesForFreeAndHidesCollectThenVideosFromTheSecond) {
  Boot();
  WinLevel();
  UiWin* win = Win();
  EXPECT_EQ(win->Gold(), 100);
  EXPECT_FALSE(win->IsShowAd());
  EXPECT_FALSE(Visible(win->btnX3Coin->transform()->GetChild(0))) << "no video badge on the first level";
  EXPECT_TRUE(Visible(win->btnX3Coin->transform()->GetChild(1))) << "the free label instead";
  EXPECT_FALSE(Visible(win->btnCollectGold.Get()));
  PutHandle(win, 350);  // the middle fifth: x6
  win->OnClickMultiply();
  // The level's 100 times 6, compared with the whole total because the game starts with no gold.
  EXPECT_EQ(Gold(), 600);
  EXPECT_EQ(plat::AdCanvas::Current(), nullptr) << "the free multiply needs no video";
  // The next win starts from the lobby with the screen gone. The 900 frames, about 15 s, are a
  // limit and not a fixed wait.
  ASSERT_TRUE(StepUntil([&] { return InLobby() && !win->IsShow(); }, 900));

  WinLevel();
  EXPECT_TRUE(win->IsShowAd());
  EXPECT_TRUE(Visible(win->btnX3Coin->transform()->GetChild(0)));
  EXPECT_FALSE(Visible(win->btnX3Coin->transform()->GetChild(1)));
  EXPECT_TRUE(Visible(win->btnCollectGold.Get()));
  EXPECT_EQ(win->txtCoin->text(), "COLLECT 100");
}

TEST_F(WinScreen, TheMainTracksBonusTurnPaysThreeTimesTheGoldButAQuestPlayOfItDoesNot) {
  Boot();
  PassFirstLevel();
  Game()->DataLevelRecord()->SetLevel(LevelType::Bonus, 1);  // the bonus level's turn
  const int before = Gold();
  WinLevel();
  EXPECT_EQ(Win()->Gold(), 300);
  EXPECT_EQ(Win()->txtCoin->text(), "COLLECT 300");
  // Collect is locked for a while after the screen appears, so the press waits until the button
  // takes it.
  ASSERT_TRUE(StepUntil([&] { return Win()->btnCollectGold->IsInteractable(); }, 200));
  Win()->OnClickCollect();
  EXPECT_EQ(Gold(), before + 300);
  // Collecting brings up an interstitial; it is run to its end here so that the wait below is for
  // the lobby alone.
  LetAdRun();
  ASSERT_TRUE(StepUntil([&] { return InLobby() && !Win()->IsShow(); }, 900));

  Game()->DataLevelRecord()->SetLevel(LevelType::Bonus, 1);
  // The bonus turn and quest mode now hold together, and the mode decides: the bonus factor of
  // three would have made 1500 of the quest's 500.
  Game()->playModeType = PlayModeType::HSQUEST;  // a quest played while the bonus turn waits
  WinLevel();
  EXPECT_EQ(Win()->Gold(), 500) << "a quest pays its own gold, not the bonus turn's";
}

TEST_F(WinScreen, TheBonusLabelsFollowTheSegmentUnderTheHandle) {
  Boot();
  WinLevel();
  Step(2);  // the bar has started running
  struct Case {
    float x;
    const char* bonus;
  };
  // The samples go from one end of the bar to the other. With the level's 100 gold the labels
  // stand for the multipliers 2, 4, 6, 4 and 2, highest in the middle.
  for (const Case& c : {Case{10, "+200"}, Case{150, "+400"}, Case{350, "+600"}, Case{500, "+400"}, Case{699, "+200"}}) {
    PutHandle(Win(), c.x);
    // The labels are read a frame later, once the screen has taken in the handle's new place.
    Step(1);
    EXPECT_EQ(Win()->txtCoinBonus->text(), c.bonus) << "handle at " << c.x;
    EXPECT_EQ(Win()->txtCoinBonusFree->text(), c.bonus) << "handle at " << c.x;
  }
}

TEST_F(WinScreen, CollectPaysTheGoldAndShowsAnInterstitial) {
  Boot();
  PassFirstLevel();
  const int before = Gold();
  WinLevel();
  ASSERT_TRUE(StepUntil([&] { return Win()->btnCollectGold->IsInteractable(); }, 200));
  Win()->OnClickCollect();
  Win()->OnClickCollect();  // a second press pays nothing more
  EXPECT_EQ(Gold(), before + 100);
  // The gold is paid at the press but the ad may come up some frames later, so it is awaited for
  // up to 120 frames.
  ASSERT_TRUE(StepUntil([] { return plat::AdCanvas::Current() != nullptr; }, 120));
  EXPECT_EQ(plat::AdCanvas::Current()->request().placement, "end_game_win");
  EXPECT_FALSE(plat::AdCanvas::Current()->request().rewarded);
}

TEST_F(WinScreen, VideoMultiplyPaysGoldTimesTheStoppedBarAndShowsNoInterstitial) {
  Boot();
  PassFirstLevel();
  const int before = Gold();
  WinLevel();
  PutHandle(Win(), 150);  // x4
  Win()->OnClickMultiply();
  // The checks below read the current ad, so a missing one has to end the test here.
  ASSERT_NE(plat::AdCanvas::Current(), nullptr);
  EXPECT_EQ(plat::AdCanvas::Current()->request().placement, "video_x3_gold_end_game");
  EXPECT_EQ(Gold(), before) << "nothing is paid before the video has run";
  LetAdRun();
  EXPECT_EQ(Gold(), before + 400);
  EXPECT_FALSE(Visible(Win()->btnX3Coin.Get()));
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900));
  EXPECT_EQ(plat::AdCanvas::Current(), nullptr) << "a multiplied win leaves without an interstitial";
  auto names = EventNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "event_watch_video"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "video_x3_gold_end_game"), names.end());
  bool param = false;
  // Each watch event overwrites param, so the last one decides. The search covers the whole dumped
  // event and does not depend on which parameter holds the placement.
  for (const auto& e : analytics().Events())
    if (e["name"] == "event_watch_video") param = e.dump().find("video_x3_gold_end_game") != std::string::npos;
  EXPECT_TRUE(param) << "the watch event names the placement";
}

TEST_F(WinScreen, AMissingVideoShowsNoVideoAndPaysNothing) {
  // With both rates at 0 neither kind of ad can be had. They are set before Boot so that the game
  // starts with them.
  plat::PlatformSettings::ApplyAssignment("ads.rewarded.fillRate=0");
  plat::PlatformSettings::ApplyAssignment("ads.interstitial.fillRate=0");
  Boot();
  PassFirstLevel();
  const int before = Gold();
  WinLevel();
  Step(30);
  Win()->OnClickMultiply();
  Step(5);
  EXPECT_TRUE(PopupDialogCanvas::Instance()->IsShow());
  EXPECT_EQ(PopupDialogCanvas::Instance()->GetComponentInChildren<eng::Text>()->text(), "No Video!");
  EXPECT_EQ(Gold(), before);
  EXPECT_TRUE(Win()->IsShow()) << "the player can still collect";
  // The multiply button stays in view, unlike after a paid video, so a failed attempt uses nothing
  // up.
  EXPECT_TRUE(Visible(Win()->btnX3Coin.Get()));
}

TEST_F(WinScreen, TheThirdStepOfAThreeStepRewardAsksForThePopupASecondLater) {
  Boot();
  const RewardEndGame first = DataRewardEndGame::Get()->Datas[0];
  ASSERT_EQ(first.NumberWin, 3) << "the track's first reward takes three wins";
  // Whole percents of the wins over NumberWin, with the fraction dropped: 1 of 3 is 33, 2 of 3 is
  // 66 and not 67, 3 of 3 is 100.
  const int percents[] = {33, 66, 100};
  for (int win = 0; win < 3; ++win) {
    WinLevel();
    ASSERT_TRUE(StepUntil([&] { return Win()->TmpPercent() == percents[win]; }, 90)) << "win " << win + 1;
    EXPECT_EQ(Win()->PercentReward(), percents[win]);
    // The third win is left open, since the popup and its hold on collecting are examined on it.
    if (win < 2) {
      EXPECT_EQ(PlayerDataManager::GetProcessReceiveRewardEndGame(), win + 1);
      Win()->OnClickMultiply();  // level 1 is free; the others pay through the video
      if (win == 1) LetAdRun();
      ASSERT_TRUE(StepUntil([&] { return InLobby() && !Win()->IsShow(); }, 900));
    }
  }
  // The counter goes 1, 2 and back to 0 before the popup is seen, so the reset does not depend on
  // the player's answer.
  EXPECT_EQ(PlayerDataManager::GetProcessReceiveRewardEndGame(), 0) << "reset at the threshold at once";
  PopupRewardEndGame* popup = Ui()->PopupRewardEndGame.Get();
  EXPECT_FALSE(popup->IsShow()) << "the popup waits a second";
  ASSERT_TRUE(StepUntil([&] { return popup->IsShow(); }, 70));
  EXPECT_TRUE(Visible(popup));
  EXPECT_EQ(popup->Reward().Type, first.Type);
  EXPECT_EQ(popup->Reward().Id, first.Id);
  // Collect is pressed while the popup is up. A second later the win screen must still be there,
  // and closing the popup is what lets it go.
  Win()->OnClickCollect();
  Step(60);
  EXPECT_TRUE(Win()->IsShow()) << "the next level waits for the popup's answer";
  popup->OnClickClose();
  EXPECT_EQ(PlayerDataManager::GetCurrentIndexRewardEndGame(), 1) << "refusing moves the track on";
  EXPECT_FALSE(PlayerDataManager::GetUnlockSkin(first.Type, first.Id));
  ASSERT_TRUE(StepUntil([&] { return InLobby() && !Win()->IsShow(); }, 900));
}

TEST_F(WinScreen, AnOwnedRewardIsOfferedAsGoldAndTheVideoPaysIt) {
  Boot();
  WinLevel();
  RewardEndGame owned{TypeEquipment::Hat, 5, 3, 250};
  // Owning hat 5 turns the offer into gold, and wearing hat 2 gives the later check a value that
  // equipping the reward would change.
  PlayerDataManager::SetUnlockSkin(TypeEquipment::Hat, 5);
  PlayerDataManager::SetIdEquipSkin(TypeEquipment::Hat, 2);
  Ui()->OpenPopupReward(owned, TypeDialogReward::END_GAME);
  PopupRewardEndGame* popup = Ui()->PopupRewardEndGame.Get();
  ASSERT_TRUE(Visible(popup));
  EXPECT_EQ(popup->imgIcon->sprite(), DataTexture::Get()->IconCoin);
  EXPECT_TRUE(Visible(popup->txtCoinReplace.Get()));
  EXPECT_EQ(popup->txtCoinReplace->text(), "+250");
  EXPECT_FALSE(Visible(popup->btnClaim.Get()));
  const int before = Gold();
  popup->OnClickVideo();
  EXPECT_EQ(plat::AdCanvas::Current()->request().placement, "video_reward_end_game");
  LetAdRun();
  EXPECT_EQ(Gold(), before + 250);
  EXPECT_EQ(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Hat), 2) << "gold instead: nothing is equipped";
  EXPECT_FALSE(popup->IsShow());
  // Taking the gold moves the track on by one, just as refusing a reward does.
  EXPECT_EQ(PlayerDataManager::GetCurrentIndexRewardEndGame(), 1);
}

}  // namespace
}  // namespace ui_test

/*
 * Drives the pop-up mole and the countdown bomb frame by frame inside a test level and checks
 * their state, display and effect on the level's result. Each test builds its object through a
 * fixture helper, steps the simulated frames, then reads the component and the LevelManager. A
 * level has to exist before a hit, cut or explosion can be read back from it. Frame counts sit
 * just before or just after a timing limit, so changing a duration means reworking them.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/level_components/minigames/BombController.h"
#include "game/level_components/minigames/WhackAMole.h"
#include "tests/game/level_components/events/EventsFixture.h"

namespace stretchy::test {
namespace {

class MolesAndBombTest : public EventsFixture {
 protected:
  // Successes counted so far on a fresh level (its win condition starts at 1).
  static int Successes(LevelManager* lm) { return 1 - lm->WinCondition(); }

  // A mole trigger at y = 0 rising 1 m in 0.5 s, with two looks.
  WhackAMole* Mole() {
    eng::GameObject* go = eng::GameObject::Create("Mole");
    go->AddComponent<eng::BoxCollider>()->SetIsTrigger(true);
    auto* mole = go->AddComponent<WhackAMole>();
    mole->colliderTag = "Hand";
    mole->growUpAmount = 1;
    mole->growUpTime = 0.5f;
    // Both looks start inactive, so a count of one can only come from the mole choosing one.
    for (const char* name : {"Brown", "Grey"}) {
      eng::GameObject* look = eng::GameObject::Create(name);
      look->transform()->SetParent(go->transform(), false);
      look->SetActive(false);
      mole->moleSkins.emplace_back(look);
    }
    return mole;
  }
  static int ActiveLooks(WhackAMole* mole) {
    int n = 0;
    for (auto& look : mole->moleSkins) n += look->activeSelf() ? 1 : 0;
    return n;
  }
  static float Y(WhackAMole* mole) { return mole->transform()->position().y; }

  BombController* Bomb(int seconds) {
    eng::GameObject* go = eng::GameObject::Create("Bomb");
    auto* bomb = go->AddComponent<BombController>();
    bomb->countdownTime = seconds;
    bomb->timerScreen = eng::GameObject::Create("Clock")->AddComponent<eng::Text>();
    eng::GameObject* body = eng::GameObject::Create("Body");
    bomb->bomb = body;
    auto* fx = eng::GameObject::Create("Boom")->AddComponent<eng::ParticleSystem>();
    // Stopped here so that isPlaying() later proves the explosion started it.
    fx->Stop();
    bomb->bombEffect = fx;
    return bomb;
  }
  static std::string Clock(BombController* b) { return b->timerScreen->text(); }
};

TEST_F(MolesAndBombTest, AMoleRisesStaysSinksThreeTimesFasterRestsASecondAndRisesWithOneLook) {
  WhackAMole* mole = Mole();
  Step();
  EXPECT_EQ(mole->State(), MoleState::Up);
  EXPECT_EQ(ActiveLooks(mole), 1);
  // 29 frames in all are 0.48 s, just short of the 0.5 s rise; the next four pass it.
  Step(28);
  EXPECT_EQ(mole->State(), MoleState::Up);
  EXPECT_GT(Y(mole), 0.8f);
  Step(4);
  EXPECT_EQ(mole->State(), MoleState::Stay) << "up after the rise time";
  EXPECT_NEAR(Y(mole), 1.0f, 1e-4f);
  ASSERT_TRUE(StepUntil([&] { return mole->State() == MoleState::Down; }, 40));
  // A third of 0.5 s is 10 frames at 60 a second, so 12 leave two to spare.
  Step(12);
  EXPECT_NEAR(Y(mole), 0.0f, 1e-4f) << "down in a third of the rise time";
  // 67 frames after the descent began is still less than 10 for sinking plus 60 for resting, so
  // the mole must not have risen yet.
  Step(55);
  EXPECT_EQ(mole->State(), MoleState::Down) << "a second down";
  ASSERT_TRUE(StepUntil([&] { return mole->State() == MoleState::Up; }, 10));
  Step();
  EXPECT_EQ(ActiveLooks(mole), 1) << "exactly one look after the change";
}

TEST_F(MolesAndBombTest, EveryHitCountsAndSendsTheMoleDownEvenWhileItSinks) {
  LevelManager* lm = Level();
  WhackAMole* mole = Mole();
  eng::GameObject* hand = Ball({5, 0, 0}, "Hand", false);
  eng::GameObject* other = Ball({-5, 0, 0}, "Untagged", false);
  hand->GetComponent<eng::Rigidbody>()->SetIsKinematic(true);
  Step(20);
  // The untagged ball goes first, while the count is still zero, so a missing tag check would
  // show.
  MoveTo(other, {0, 0.2f, 0});
  Step(3);
  EXPECT_EQ(Successes(lm), 0) << "another tag does not count";
  MoveTo(hand, {0, 0.2f, 0});
  Step(2);
  EXPECT_EQ(Successes(lm), 1);
  EXPECT_EQ(mole->State(), MoleState::Down);
  // The hand leaves the trigger and comes back to make a new entry. That takes about six frames,
  // fewer than the ten of a full descent.
  MoveTo(hand, {5, 0, 0});
  Step(2);
  MoveTo(hand, {0, 0.2f, 0});
  Step(2);
  EXPECT_EQ(Successes(lm), 2) << "a second hit while sinking counts again";
  EXPECT_EQ(lm->Result(), LevelResult::Win);
}

TEST_F(MolesAndBombTest, TheClockReadsZeroColonAndTheSecondsWithoutALeadingZero) {
  struct Case {
    int seconds;
    const char* text;
  };
  // 10 to 9 is where the digits drop from two to one, so padding would show as 0:09.
  for (const Case& c : {Case{10, "0:10"}, Case{9, "0:9"}, Case{1, "0:1"}, Case{0, "0:0"}})
    EXPECT_EQ(BombController::ClockText(c.seconds), c.text);
}

TEST_F(MolesAndBombTest, TheBombCountsDownOnItsDisplayAndExplodesWhenTimeRunsOut) {
  LevelManager* lm = Level();
  BombController* bomb = Bomb(3);
  Step();
  EXPECT_EQ(Clock(bomb), "0:3") << "shown at once";
  StepSeconds(1.0f);
  EXPECT_EQ(Clock(bomb), "0:2");
  // About 2.5 s have passed here; the next 0.6 s cross the three-second limit.
  StepSeconds(1.5f);
  EXPECT_EQ(lm->Result(), LevelResult::NotDecided);
  StepSeconds(0.6f);
  EXPECT_EQ(lm->Result(), LevelResult::Lose) << "three seconds after start";
  EXPECT_FALSE(bomb->bomb->activeSelf());
  EXPECT_TRUE(bomb->bombEffect->isPlaying());
}

TEST_F(MolesAndBombTest, ABombAtZeroExplodesOnItsFirstFrameWithTheBombSound) {
  // Sound is set up before the bomb exists, because the explosion comes on the only frame stepped.
  MakeManagers();
  Sustain(&SoundData::AudioMineExplode);
  sound->EnableCollisionSound();
  LevelManager* lm = Level();
  Bomb(0);
  Step();
  EXPECT_EQ(lm->Result(), LevelResult::Lose);
  EXPECT_TRUE(sound->FxSound()->isPlaying());
}

TEST_F(MolesAndBombTest, WiresCutInOrderCountAndAWrongCutRunsTheClockDownAndLoses) {
  {
    // The inner scope keeps these pointers from being used after Fresh() below.
    LevelManager* lm = Level();
    BombController* bomb = Bomb(10);
    Step();
    for (int wire : {0, 1, 2}) bomb->CutWire(wire);
    EXPECT_EQ(Successes(lm), 3);
    EXPECT_FALSE(bomb->IsExplosive());
  }
  Fresh();
  LevelManager* lm = Level();
  BombController* bomb = Bomb(10);
  Step();
  // Wire 0 is due first, so cutting 1 is the wrong order.
  bomb->CutWire(1);
  EXPECT_TRUE(bomb->IsExplosive());
  EXPECT_EQ(Successes(lm), 0);
  // Ten seconds were left, yet the loss must fall between 1.0 and 2.2 s after the cut.
  StepSeconds(1.0f);
  EXPECT_EQ(lm->Result(), LevelResult::NotDecided) << "the display runs down first";
  StepSeconds(1.2f);
  EXPECT_EQ(Clock(bomb), "0:0");
  EXPECT_EQ(lm->Result(), LevelResult::Lose) << "within about two seconds";
}

}  // namespace
}  // namespace stretchy::test

/*
 * Tests four helper components against small animator controllers built in code, stepping frames
 * at 60 a second and reading the outcome from the animator or the log. CheerAnimation picks an
 * index and hands it to AnimationPlay, which turns it into a state name for the animator.
 * AutoRandomValue writes animator parameters part way through a state, while WeightAdjustor
 * follows one parameter and sets layer weights. These last three are added while the root is
 * inactive and switched on only once wired, because being enabled is part of how they start.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/Random.h"
#include "game/control/animation/AnimationPlay.h"
#include "game/control/animation/AutoRandomValue.h"
#include "game/control/animation/CheerAnimation.h"
#include "game/control/animation/WeightAdjustor.h"
#include "tests/engine/animation/AnimationTestKit.h"

namespace eng::test {
namespace {

// Idle (looping, 1 s) at 0, Sad (0.5 s) at 1, Cheer1 and Cheer2 (0.5 s) at 2 and 3.
class CharacterTest : public AnimatorTest {
 protected:
  void SetUp() override {
    AnimatorTest::SetUp();
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer base;
    base.states = {State("Idle", PoseClip("arm", 0.0f, 1.0f, true)), State("Sad", PoseClip("arm", -30.0f, 0.5f)),
                   State("Cheer1", PoseClip("arm", 150.0f, 0.5f)), State("Cheer2", PoseClip("arm", 120.0f, 0.5f))};
    c->layers.push_back(base);
    animator = MakeAnimator(c);
    player = root->AddComponent<AnimationPlay>();
    player->stateNames = {"Idle", "Sad", "Cheer1", "Cheer2"};
    player->animator = animator;
    root->SetActive(false);  // the count is taken when first enabled, as after a scene load
    cheer = root->AddComponent<CheerAnimation>();
    cheer->animPlayer = player;
    // Sad reactions use index 1 up to but not including 2, and cheers use 2 up to the count of 4,
    // so the order of stateNames decides which state falls in which range.
    cheer->sadStartIndex = 1;
    cheer->winStartIndex = 2;
    root->SetActive(true);
    Step(1);
  }
  std::string Current() const { return std::string(animator->GetCurrentAnimatorStateInfo(0).name); }

  Animator* animator = nullptr;
  AnimationPlay* player = nullptr;
  CheerAnimation* cheer = nullptr;
};

TEST_F(CharacterTest, AnimationPlayJumpsOrFadesByIndexAndRefusesBadIndexes) {
  EXPECT_EQ(player->GetAnimCount(), 4);
  player->PlayAnimation(1);
  EXPECT_EQ(Current(), "Sad");
  EXPECT_FLOAT_EQ(player->GetCurrStateLengt(), 0.5f);
  EXPECT_TRUE(log.Contains(LogType::Log, "0.5 False")) << log.Dump();
  player->CrossFadeAnimation(0);
  EXPECT_TRUE(animator->IsInTransition(0)) << "a tenth of Sad's length: 0.05 s";
  // Four frames are 0.067 s, just past the 0.05 s fade.
  Step(4);
  EXPECT_FALSE(animator->IsInTransition(0));
  // One below the first index and one past the last of four: each logs an error and leaves Idle
  // playing.
  for (int bad : {-1, 4}) player->PlayAnimation(bad);
  EXPECT_EQ(Current(), "Idle");
  EXPECT_EQ(log.Count(LogType::Error), 2) << log.Dump();
  player->soundNames = {IngameCollisionSound::AudioPunch};
  player->PlayAnimation(2);  // a sound list too short for the index: logged, the state still plays
  EXPECT_EQ(Current(), "Cheer1");
  EXPECT_TRUE(log.Contains(LogType::Warning, "no sound for state 2")) << log.Dump();
}

TEST_F(CharacterTest, CheerAndSadDrawFromTheirRangesAndReturnToIdle) {
  EXPECT_EQ(cheer->AnimCount(), 4);
  std::set<std::string> cheers;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    // Seeding before each pick makes the twenty draws repeatable; together they must hit both
    // cheers and nothing else.
    Random::InitState(seed);
    cheer->PlayCheerAnim();
    cheers.insert(Current());
  }
  EXPECT_EQ(cheers, (std::set<std::string>{"Cheer1", "Cheer2"}));
  cheer->PlaySadAnim();
  EXPECT_EQ(Current(), "Sad");
  EXPECT_TRUE(cheer->IsReturningToIdle()) << "the last reaction alone waits to go back";
  Step(20);
  EXPECT_EQ(Current(), "Sad") << "0.33 s of its 0.5";
  // Sad lasts 30 frames and 20 have gone, so 15 more cover the rest with a little to spare. Idle
  // is already reported as the current state while the fade into it runs.
  ASSERT_TRUE(StepUntil([&] { return Current() == "Idle"; }, 15));
  EXPECT_TRUE(animator->IsInTransition(0)) << "it fades back";
}

TEST_F(CharacterTest, ALoopingSadStateNeverReturnsToIdle) {
  cheer->isLoopSadAnim = true;
  cheer->PlaySadAnim();
  EXPECT_FALSE(cheer->IsReturningToIdle());
  // Three seconds, six times the length of Sad, so a return that was merely late would show.
  Step(180);
  EXPECT_EQ(Current(), "Sad");
}

// A looping 1 s state with an AutoRandomValue drawing "Variant" half way through.
class AutoRandomValueTest : public AnimatorTest {
 protected:
  // The range includes both ends. A stopValue outside it, such as -1 for 1 to 3, can never be
  // drawn, so drawing never ends by itself.
  void Build(int minValue, int maxValue, int stopValue) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Variant", AnimatorParameterType::Int, 0.0f}, {"Next", AnimatorParameterType::Trigger, 0.0f}};
    AnimatorLayer base;
    base.states = {State("Idle", PoseClip("arm", 0.0f, 1.0f, true), "Idles"), State("Elsewhere")};
    c->layers.push_back(base);
    animator = MakeAnimator(c);
    root->SetActive(false);
    random = root->AddComponent<AutoRandomValue>();
    random->valueParameter = "Variant";
    random->minValue = minValue;
    random->maxValue = maxValue;
    random->stopValue = stopValue;
    random->transitionParameter = "Next";
    random->percentCompleteBeforeCallTrigger = 0.5f;
    random->AttachTo("Idle");
    root->SetActive(true);
  }
  int Variant() const { return animator->GetInteger(Animator::StringToHash("Variant")); }
  // A set trigger reads as true until it is consumed or reset, and this controller has no
  // transition to consume it.
  bool Triggered() const { return animator->GetBool(Animator::StringToHash("Next")); }

  Animator* animator = nullptr;
  AutoRandomValue* random = nullptr;
};

TEST_F(AutoRandomValueTest, DrawsHalfWayThroughTheStateWithinTheRangeBothEndsIncluded) {
  Build(1, 3, -1);
  Step(1);  // enters Idle: the draw is due 0.5 s later
  // 25 frames after entry is 0.42 s, short of the 0.5 s mark; the 10 that follow reach 0.58 s.
  // Variant starts at 0, which lies outside 1 to 3, so any other value proves a draw.
  Step(25);
  EXPECT_EQ(Variant(), 0) << "not yet";
  Step(10);
  EXPECT_NE(Variant(), 0);
  EXPECT_TRUE(Triggered()) << "the trigger fired with the draw";
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    random->DrawValue(*animator);
    seen.insert(Variant());
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(AutoRandomValueTest, OnceTheStopValueIsDrawnLaterCallsChangeNothing) {
  Build(0, 1, 1);
  Step(1);
  for (int i = 0; i < 50 && Variant() != 1; ++i) random->DrawValue(*animator);
  ASSERT_EQ(Variant(), 1) << "the stop value lies inside the range";
  // The draws so far left the trigger set, so it must be cleared before its absence can mean
  // anything.
  animator->ResetTrigger(Animator::StringToHash("Next"));
  // With two possible values, twenty live draws would almost surely produce a 0.
  for (int i = 0; i < 20; ++i) random->DrawValue(*animator);
  EXPECT_EQ(Variant(), 1);
  EXPECT_FALSE(Triggered()) << "no trigger once stopped";
}

TEST_F(AutoRandomValueTest, LeavingTheGroupOrDisablingStopsThePendingDraw) {
  // A range of one value makes any draw visible as 5 instead of the initial 0.
  Build(5, 5, -1);
  Step(1);
  animator->Play("Elsewhere");  // outside the "Idles" group
  EXPECT_TRUE(random->ShouldStop());
  // A full second, well past the moment the draw was due.
  Step(60);
  EXPECT_EQ(Variant(), 0);
  animator->Play("Idle");
  EXPECT_FALSE(random->ShouldStop()) << "entering clears it";
  random->SetEnabled(false);
  EXPECT_TRUE(random->ShouldStop());
  random->SetEnabled(true);
  EXPECT_FALSE(random->ShouldStop());
}

TEST_F(AnimatorTest, WeightAdjustorSwitchesLayersByRun) {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Run", AnimatorParameterType::Bool, 0.0f}};
  for (const char* name : {"Base", "Arms", "Legs"}) {
    AnimatorLayer l;
    l.name = name;
    // Neither 0 nor 1, so a weight that was never adjusted can be told from one that was.
    l.weight = 0.5f;
    l.states = {State(std::string(name) + "Idle")};
    c->layers.push_back(l);
  }
  Animator* a = MakeAnimator(c);
  root->SetActive(false);
  root->AddComponent<WeightAdjustor>()->AttachTo("ArmsIdle", 1);
  root->AddComponent<WeightAdjustor>()->AttachTo("LegsIdle", 2);
  root->SetActive(true);
  // {Run, arms layer weight, legs layer weight}
  const struct { bool run; float arms, legs; } cases[] = {{false, 1.0f, 0.0f}, {true, 0.0f, 1.0f}, {false, 1.0f, 0.0f}};
  // Returning to false at the end shows that the weights follow the parameter both ways and are
  // not set just once.
  for (const auto& k : cases) {
    a->SetBool("Run", k.run);
    Step(1);
    EXPECT_EQ(a->GetLayerWeight(1), k.arms) << "Run " << k.run;
    EXPECT_EQ(a->GetLayerWeight(2), k.legs) << "Run " << k.run;
  }
  EXPECT_EQ(a->GetLayerWeight(0), 0.5f) << "a layer without the behaviour is left alone";
}

}  // namespace
}  // namespace eng::test

/*
 * Tests a cue stick that waits for a pointer release, a ball rallied off a hand wall, and a force
 * bar read from a sliding handle. The ball and stick tests run real collisions and wait for an
 * outcome with a step limit, so they do not depend on the exact step of a contact. Rally builds
 * the hand and ball and stores the ball for Serve and Vx, so it has to be called before either of
 * them. The bar tests check the mapping from position to value first and then the moving handle
 * that feeds it.
 */
#include <memory>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level_components/minigames/BilliardStickController.h"
#include "game/level_components/minigames/ForceBar.h"
#include "game/level_components/minigames/HandleSlideAnimation.h"
#include "game/level_components/minigames/TennisBallBounce.h"
#include "tests/game/level_components/events/EventsFixture.h"

namespace stretchy::test {
namespace {

class BallGamesAndBarTest : public EventsFixture {
 protected:
  // A bare object used only for its forward direction, which is how the ball is told where to fly.
  static eng::Transform* Facing(eng::Vector3 forward) {
    eng::GameObject* go = eng::GameObject::Create("Dir");
    go->transform()->SetForward(forward);
    return go->transform();
  }
  // A ball served towards +x at 5 m/s, sent back along -x; a kinematic hand wall at x = 1.5.
  TennisBallBounce* Rally(int toWin, float judgeAfter = 15) {
    eng::GameObject* hand = eng::GameObject::Create("Hand");
    hand->SetTag("Hand");
    hand->transform()->SetPosition({1.5f, 0, 0});
    hand->transform()->SetLocalScale({0.2f, 3, 3});
    hand->AddComponent<eng::BoxCollider>();
    hand->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    ball = Ball({0, 0, 0}, "Untagged", false);
    ball->SetActive(false);  // set up first, as a scene load does: judging starts on enable
    // The directions, the limits and the counter text are all filled in while the ball is
    // inactive, so they are in place when judging starts.
    auto* t = ball->AddComponent<TennisBallBounce>();
    t->vec1 = Facing({1, 0, 0});
    t->vec2 = Facing({-1, 0, 0});
    t->handForce = 5;
    t->hitComboToWin = toWin;
    t->time = judgeAfter;
    t->tmp = eng::GameObject::Create("Counter")->AddComponent<eng::Text>();
    ball->SetActive(true);
    return t;
  }
  // Puts the ball back in front of the hand, flying at it.
  void Serve() {
    // The hand is 0.2 m thick around x = 1.5, so its near face is at 1.4. A ball of radius 0.5
    // placed at 0.9 just reaches it and hits almost at once.
    MoveTo(ball, {0.9f, 0, 0});
    ball->GetComponent<eng::Rigidbody>()->SetVelocity({5, 0, 0});
  }
  // The press gets a frame of its own, so it is seen before the release. The release is only
  // queued here, and the caller must step once more for it to take effect.
  static void Release() {
    eng::Input::QueuePointer(eng::PointerEventType::Down, {100, 100});
    eng::World::Get().Frame(kFrame);
    eng::Input::QueuePointer(eng::PointerEventType::Up, {100, 100});
  }
  float Vx() const { return ball->GetComponent<eng::Rigidbody>()->velocity().x; }

  // Set by Rally and owned by the world. After Fresh it is stale until Rally is called again.
  eng::GameObject* ball = nullptr;
};

TEST_F(BallGamesAndBarTest, TheStickWaitsForTheFingerToLiftThenFliesUpItsAxisAndHidesOnTheBall) {
  eng::GameObject* stick = eng::GameObject::Create("Stick");
  // Turning by -90 degrees around z takes the stick's up axis from +y to +x, towards the ball at x
  // = 3.
  stick->transform()->SetEulerAngles({0, 0, -90});  // up points to +x
  stick->transform()->SetLocalScale({0.2f, 1, 0.2f});
  stick->AddComponent<eng::BoxCollider>();
  auto* rb = stick->AddComponent<eng::Rigidbody>();
  rb->SetIsKinematic(true);
  rb->SetUseGravity(false);
  auto* cue = stick->AddComponent<BilliardStickController>();
  cue->force = 6;
  Ball({3, 0, 0}, "Projectile", false);
  Step(30);
  EXPECT_NEAR(stick->transform()->position().x, 0.0f, 1e-4f) << "held until a release";
  Release();
  Step();
  EXPECT_FALSE(rb->isKinematic());
  EXPECT_NEAR(rb->velocity().x, 6.0f, 0.05f);
  // The stick is 1 m long, so 2 m lie between its tip and the ball's surface. At 6 m/s that takes
  // about 0.33 s, or 20 steps of the 60 allowed.
  ASSERT_TRUE(StepUntil([&] { return !stick->activeSelf(); }, 60)) << "hidden on reaching the ball";
}

TEST_F(BallGamesAndBarTest, TheCounterNamesTheOddReturnsAndLeavesABlankAfterTheOthers) {
  struct Case {
    int hits;
    const char* text;
  };
  // Counts without a word still end in a space, so the expected text is "2 " and not "2".
  for (const Case& c : {Case{1, "1 EASY?"}, Case{2, "2 "}, Case{3, "3 NICE"}, Case{4, "4 "}, Case{5, "5 GOOD"},
                        Case{7, "7 PERFECT"}, Case{8, "8 "}})
    EXPECT_EQ(TennisBallBounce::CounterText(c.hits), c.text);
}

TEST_F(BallGamesAndBarTest, TouchesCloserThanHalfASecondCountOnceAndTheThirdReturnWins) {
  LevelManager* lm = Level();
  TennisBallBounce* t = Rally(3);
  // The ball has 0.9 m to go before it touches the hand, which takes about 0.18 s at 5 m/s, some
  // 11 of the 30 steps.
  ASSERT_TRUE(StepUntil([&] { return t->Hits() == 1; }, 30)) << "the serve reaches the hand";
  EXPECT_LT(Vx(), -4.9f) << "sent back";
  EXPECT_EQ(t->tmp->text(), "1 EASY?");
  StepSeconds(0.3f);
  Serve();
  ASSERT_TRUE(StepUntil([&] { return Vx() < 0; }, 10));
  EXPECT_EQ(t->Hits(), 1) << "0.3 s later: sent back but not counted";
  // This return comes about 0.3 s after the ignored touch but more than 0.6 s after the counted
  // one. That it counts shows the half second runs from the last counted touch, and ignored
  // touches do not extend it.
  StepSeconds(0.3f);
  Serve();
  ASSERT_TRUE(StepUntil([&] { return t->Hits() == 2; }, 10));
  EXPECT_EQ(t->tmp->text(), "2 ");
  EXPECT_EQ(lm->Result(), LevelResult::NotDecided);
  StepSeconds(0.6f);
  Serve();
  ASSERT_TRUE(StepUntil([&] { return t->Hits() == 3; }, 10));
  EXPECT_EQ(t->tmp->text(), "3 NICE");
  // The level is won in step with the third counted return, while after the second it was still
  // undecided.
  EXPECT_EQ(lm->Result(), LevelResult::Win);
}

TEST_F(BallGamesAndBarTest, TheRallyIsLostAtTheFinishOrWhenTimeIsUpWithoutEnoughReturns) {
  LevelManager* lm = Level();
  // With 30 s until judging and at most 120 steps run, time cannot be what ends this level. Only
  // reaching the finish can.
  Rally(3, 30);
  eng::GameObject* finish = eng::GameObject::Create("Finish");
  finish->SetTag("Finish");
  finish->transform()->SetPosition({-3, 0, 0});
  finish->AddComponent<eng::BoxCollider>();
  ASSERT_TRUE(StepUntil([&] { return lm->Result() != LevelResult::NotDecided; }, 120));
  EXPECT_EQ(lm->Result(), LevelResult::Lose) << "one return, then the finish";

  Fresh();
  // Fresh destroyed the first level manager, so the pointer has to be taken anew before it is
  // read.
  lm = Level();
  TennisBallBounce* t = Rally(3, 1.0f);
  t->vec1 = Facing({0, 0, 1});  // served away from the hand
  StepSeconds(0.9f);
  EXPECT_EQ(lm->Result(), LevelResult::NotDecided);
  // Brings the total to 1.1 s, just past the 1 s limit, with no return made.
  StepSeconds(0.2f);
  EXPECT_EQ(lm->Result(), LevelResult::Lose);
}

TEST_F(BallGamesAndBarTest, TheBarReadsItsSegmentsLeftToRightAndTheRightEndAsTheLast) {
  eng::GameObject* go = eng::GameObject::Create("Bar");
  auto* bar = go->AddComponent<ForceBar>();
  bar->MinPosition = 0;
  // 500 units over five segments make 100 each. 99.9 still lies in the first and 100 opens the
  // second, while 250 falls in the middle one, whose value is 6. Positions beyond either end are
  // read as the end segments.
  bar->MaxPosition = 500;
  struct Case {
    float x;
    int value;
  };
  for (const Case& c : {Case{0, 2}, Case{99.9f, 2}, Case{100, 4}, Case{250, 6}, Case{399, 4}, Case{450, 2},
                        Case{500, 2}, Case{-10, 2}, Case{900, 2}})
    EXPECT_EQ(bar->values[static_cast<size_t>(bar->IndexAt(c.x))], c.value) << "handle at " << c.x;
  EXPECT_EQ(bar->IndexAt(500), 4) << "the right end is index 5, read as the last";
}

TEST_F(BallGamesAndBarTest, TheHandleSlidesBackAndForthAndStopRunningHoldsItsValue) {
  eng::GameObject* handleGo = eng::GameObject::Create("Handle", nullptr, std::make_unique<eng::RectTransform>());
  // The cast is valid because the object was created with a RectTransform as its transform.
  auto* rect = static_cast<eng::RectTransform*>(handleGo->transform());
  auto* anim = handleGo->AddComponent<HandleSlideAnimation>();
  anim->fromX = 0;
  anim->toX = 500;
  anim->duration = 1;
  auto* bar = eng::GameObject::Create("Bar")->AddComponent<ForceBar>();
  bar->handle = rect;
  bar->handleAnimation = anim;
  // Lets the components start before time is measured.
  Step();
  StepSeconds(0.5f);
  // The slide covers 500 units in 1 s, about 8.3 per frame, so a tolerance of 15 allows for less
  // than two frames of offset.
  EXPECT_NEAR(rect->anchoredPosition().x, 250.0f, 15.0f) << "half way out";
  EXPECT_EQ(bar->GetValue(), 6);
  StepSeconds(0.8f);
  // 1.3 s have passed: the handle reached 500 after 1 s and has come back 300 units per second
  // times nothing more than 0.3 s at 500 per second, which is 150, so it stands near 350.
  EXPECT_NEAR(rect->anchoredPosition().x, 350.0f, 15.0f) << "on its way back";
  bar->StopRunning();
  int held = bar->GetValue();
  // The position is noted after StopRunning, so that the half second below would reveal a handle
  // that still moves.
  float x = rect->anchoredPosition().x;
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, x);
  EXPECT_EQ(bar->GetValue(), held);
}

}  // namespace
}  // namespace stretchy::test

/*
 * Plays pointer presses, drags and releases against tappable and stretchable objects in a stepped
 * world. Each test builds its object and steps once before touching it, then feeds pointer
 * positions frame by frame and reads the result from the body, the transform or the level.
 */
#include "game/core/levelplay/LevelManagerImp.h"
#include "game/core/levelplay/WinScaleCondition.h"
#include "game/level_components/reactions/PointerStretch.h"
#include "game/level_components/reactions/TapImpulse.h"
#include "tests/game/level_components/reactions/ReactionsFixture.h"

namespace stretchy::test {
namespace {

class TapAndStretchTest : public ReactionsFixture {
 protected:
  void Tap(eng::Vector3 at) {
    Down(at);
    Step();
    Up(at);
    Step();
  }
};

TEST_F(TapAndStretchTest, EachTapKicksTheBodyAndRunsTheListUntilMaxTaps) {
  eng::GameObject* ball = Ball({0, 0, 0});
  auto* tap = ball->AddComponent<TapImpulse>();
  tap->kick = {0, 4, 0};
  tap->maxTaps = 2;
  int listened = 0;
  tap->onTap.AddListener([&] { ++listened; });
  auto* rb = ball->GetComponent<eng::Rigidbody>();
  Step();
  Tap({0, 0, 0});
  EXPECT_NEAR(rb->velocity().y, 4.0f, 0.01f) << "a change of velocity, whatever the mass";
  // The kick has moved the ball off the tap point, so it is put back at rest each time. Otherwise
  // the next tap could miss, and the final zero velocity would not prove that the third tap was
  // ignored.
  rb->SetVelocity({0, 0, 0});
  rb->SetPosition({0, 0, 0});
  Tap({0, 0, 0});
  rb->SetVelocity({0, 0, 0});
  rb->SetPosition({0, 0, 0});
  Tap({0, 0, 0});
  EXPECT_EQ(tap->Taps(), 2);
  EXPECT_EQ(listened, 2);
  EXPECT_NEAR(rb->velocity().y, 0.0f, 0.01f) << "the third tap is ignored";
}

TEST_F(TapAndStretchTest, AKinematicBodyIsNotKickedButItsListStillRuns) {
  eng::GameObject* button = Ball({0, 0, 0}, false, true);
  auto* tap = button->AddComponent<TapImpulse>();
  tap->kick = {3, 0, 0};
  int listened = 0;
  tap->onTap.AddListener([&] { ++listened; });
  Step();
  Tap({0, 0, 0});
  Tap({0, 0, 0});
  EXPECT_EQ(listened, 2) << "no limit by default";
  EXPECT_NEAR(button->transform()->position().x, 0.0f, 1e-4f);
}

// A jelly 2 wide and 1 high with its origin at its base, its collider around it.
struct Jelly {
  eng::GameObject* go;
  PointerStretch* stretch;
};

Jelly MakeJelly() {
  eng::GameObject* go = eng::GameObject::Create("Jelly");
  go->transform()->SetLocalScale({2, 1, 2});
  auto* box = go->AddComponent<eng::BoxCollider>();
  box->SetCenter({0, 0.5f, 0});
  auto* s = go->AddComponent<PointerStretch>();
  // Stretch is 1 plus the upward drag divided by this distance, so 1 m gives 2.0 and 0.5 m gives
  // 1.5.
  s->stretchDistance = 1.0f;
  s->maxStretch = 2.5f;
  s->returnSpeed = 2.0f;
  return {go, s};
}

TEST_F(TapAndStretchTest, DraggingUpStretchesKeepingTheVolumeUpToTheLimitThenItSpringsBack) {
  Jelly j = MakeJelly();
  Step();
  Down({0, 0.5f, 0});
  Step();
  MoveOver({0, 0.5f, 0}, {0, 1.5f, 0}, 10);  // 1 m up: twice as tall
  eng::Vector3 s = j.go->transform()->localScale();
  EXPECT_NEAR(s.y, 2.0f, 0.02f);
  // At rest the volume is 2 * 1 * 2 = 4. At twice the height, x and z each shrink by the square
  // root of 2 to about 1.41, and 1.41 * 2 * 1.41 is 4 again.
  EXPECT_NEAR(s.x * s.y * s.z, 4.0f, 0.05f) << "the volume is kept";
  // A 4 m drag in all would ask for a stretch of 5, so the limit of 2.5 has to hold it.
  MoveOver({0, 1.5f, 0}, {0, 4.5f, 0}, 10);
  EXPECT_NEAR(j.go->transform()->localScale().y, 2.5f, 1e-3f) << "clamped at maxStretch";
  Up({0, 4.5f, 0});
  Step(30);  // half a second at 2 per second: back by 1
  EXPECT_NEAR(j.stretch->Stretch(), 1.5f, 0.05f);
  // Only 0.5 is left to lose and a second could take off 2, so this also checks that the return
  // stops at 1 without overshooting.
  Step(60);
  EXPECT_EQ(j.stretch->Stretch(), 1.0f);
  EXPECT_EQ(j.go->transform()->localScale(), eng::Vector3(2, 1, 2)) << "back to its rest shape exactly";
}

TEST_F(TapAndStretchTest, StretchedTallerThanWideTheScaleConditionWinsTheLevel) {
  auto* level = eng::GameObject::Create("Level")->AddComponent<LevelManagerImp>();
  Jelly j = MakeJelly();
  j.go->AddComponent<WinScaleCondition>();
  Step();
  Down({0, 0.5f, 0});
  Step();
  // Width is 2 divided by the root of the stretch, so height passes width at a stretch of about
  // 1.59. The two drags stop on either side of that, at 1.5 and 1.7.
  MoveOver({0, 0.5f, 0}, {0, 1.0f, 0}, 5);  // 1.5 high, 1.63 wide: not yet
  EXPECT_EQ(level->Result(), LevelResult::NotDecided);
  MoveOver({0, 1.0f, 0}, {0, 1.2f, 0}, 3);  // 1.7 high, 1.53 wide
  Step();
  EXPECT_EQ(level->Result(), LevelResult::Win);
  Up({0, 1.2f, 0});
  Step();
}

}  // namespace
}  // namespace stretchy::test

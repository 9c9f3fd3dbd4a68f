/*
 * Drags bodies with a simulated pointer and checks how they follow, stop and leave it. World
 * points are turned into pointer events through the camera, and a step after each event lets the
 * press, move or release reach the component. The tests cover a dynamic body that can be thrown, a
 * kinematic one with a speed limit, a hinged one pulled at the pressed point, and presses that
 * must grab nothing.
 */
#include "game/level_components/reactions/PointerDrag.h"

#include "engine/physics/HingeJoint.h"
#include "tests/game/level_components/reactions/ReactionsFixture.h"

namespace stretchy::test {
namespace {

using eng::Vector3;

class PointerDragTest : public ReactionsFixture {};

TEST_F(PointerDragTest, ADynamicBodyFollowsThePointerInItsPlaneAndAFlickThrowsItAtCappedSpeed) {
  eng::GameObject* ball = Ball({0, 0, 0});
  auto* drag = ball->AddComponent<PointerDrag>();
  auto* rb = ball->GetComponent<eng::Rigidbody>();
  Step();
  Down({0.2f, 0.1f, 0});  // off-centre: the grab keeps that offset
  Step();
  ASSERT_TRUE(drag->IsHeld());
  // The pointer ends at (2.2, 1.6). With the grab offset of (0.2, 0.1) kept, the centre settles at
  // (2.0, 1.5).
  MoveOver({0.2f, 0.1f, 0}, {2.2f, 1.6f, 0}, 20);
  Step(40);
  EXPECT_NEAR(rb->position().x, 2.0f, 0.05f);
  EXPECT_NEAR(rb->position().y, 1.5f, 0.05f);
  EXPECT_NEAR(rb->position().z, 0.0f, 1e-3f) << "it stays in its plane";
  EXPECT_LT(rb->velocity().magnitude(), 0.2f) << "held still, it comes to rest at the pointer";

  // 5.2 m in four frames is about 78 m/s, which is why the release speed has to be capped.
  MoveOver({2.2f, 1.6f, 0}, {-3.0f, 1.6f, 0}, 4);  // a flick, released while moving
  Up({-3.0f, 1.6f, 0});
  Step();
  EXPECT_FALSE(drag->IsHeld());
  EXPECT_GT(rb->velocity().magnitude(), 3.0f) << "thrown";
  EXPECT_LE(rb->velocity().magnitude(), drag->maxThrowSpeed + 0.01f);
  EXPECT_LT(rb->velocity().x, 0.0f);
}

TEST_F(PointerDragTest, PressesBesideTheBodyOrWithoutABodyGrabNothing) {
  eng::GameObject* ball = Ball({0, 0, 0});
  auto* drag = ball->AddComponent<PointerDrag>();
  eng::GameObject* loose = eng::GameObject::Create("Loose");
  loose->transform()->SetPosition({2, 0, 0});
  loose->AddComponent<eng::BoxCollider>();
  auto* bodiless = loose->AddComponent<PointerDrag>();
  Step();
  // The ball's radius is 0.5, so a press at y = 2 passes well above it.
  Down({0, 2, 0});
  Step();
  EXPECT_FALSE(drag->IsHeld());
  Up({0, 2, 0});
  Step();
  Down({2, 0, 0});
  Step();
  EXPECT_FALSE(bodiless->IsHeld()) << "a collider without a body has nothing to carry";
  Up({2, 0, 0});
  Step();
}

TEST_F(PointerDragTest, AKinematicBodyIsMovedAtItsSpeedLimitAndStaysWhereLetGo) {
  eng::GameObject* tray = Ball({0, 0, 0}, false, true);
  auto* drag = tray->AddComponent<PointerDrag>();
  drag->maxSpeed = 6.0f;
  Step();
  Down({0, 0, 0});
  Step();
  MoveOver({0, 0, 0}, {3, 0, 0}, 2);
  // 6 m/s is 0.1 m a frame, so about 0.7 m after seven frames, between the two bounds below.
  Step(5);  // 7 frames of about 0.1 m: it cannot be at 3 m yet
  float x = tray->transform()->position().x;
  EXPECT_GT(x, 0.5f);
  EXPECT_LT(x, 1.2f) << "6 m/s for about 0.12 s";
  Step(40);
  EXPECT_NEAR(tray->transform()->position().x, 3.0f, 0.01f);
  Up({3, 0, 0});
  Step(30);
  EXPECT_NEAR(tray->transform()->position().x, 3.0f, 0.01f);
  EXPECT_NEAR(tray->transform()->position().y, 0.0f, 0.01f) << "no gravity on a kinematic body";
}

TEST_F(PointerDragTest, PullingAHingedBodyByItsPressedPointSwingsItAboutThePivot) {
  eng::GameObject* hammer = eng::GameObject::Create("Hammer");
  hammer->transform()->SetPosition({0, 2, 0});
  auto* rb = hammer->AddComponent<eng::Rigidbody>();
  rb->SetUseGravity(false);
  eng::GameObject* head = eng::GameObject::Create("Head", hammer->transform());
  head->transform()->SetLocalPosition({0, -2, 0});
  head->AddComponent<eng::BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
  auto* hinge = hammer->AddComponent<eng::HingeJoint>();
  hinge->SetAxis({0, 0, 1});
  auto* drag = hammer->AddComponent<PointerDrag>();
  drag->pullAtGrabPoint = true;
  Step();
  Down({0, 0, 0});
  Step();
  ASSERT_TRUE(drag->IsHeld()) << "the child collider's press reaches the body's object";
  // The head hangs 2 m below the pivot at (0, 2), and (2, 2) is 2 m to its right, so the target
  // lies on the circle the head can reach.
  MoveOver({0, 0, 0}, {2, 2, 0}, 20);  // a quarter turn anticlockwise seen from the camera
  Step(60);
  Vector3 headAt = head->transform()->position();
  EXPECT_NEAR(headAt.x, 2.0f, 0.25f);
  EXPECT_NEAR(headAt.y, 2.0f, 0.25f);
  EXPECT_NEAR((hammer->transform()->position() - Vector3(0, 2, 0)).magnitude(), 0.0f, 0.02f)
      << "the pivot stays where the hinge holds it";
  // The size of the angle is checked without its sign, so the test does not depend on which way
  // the hinge counts.
  EXPECT_NEAR(std::abs(hinge->angle()), 90.0f, 10.0f);
}

}  // namespace
}  // namespace stretchy::test

// The house camera components on a bare world: the tween into the room and back, and the
// drag-to-pan area.
#include "engine/ui/PointerEventData.h"
#include "game/ui/house/ScrollCamera.h"
#include "game/ui/house/TweenCam.h"
#include "tests/support/EngineFixture.h"

namespace house_test {
namespace {

class RoomCamera : public eng::test::EngineFixture {
 protected:
  // A bare object serves as a marker, giving TweenCam a position and a rotation to start from or
  // end on.
  eng::Transform* Pose(const char* name, eng::Vector3 p, eng::Vector3 euler) {
    auto* go = eng::GameObject::Create(name);
    go->transform()->SetPositionAndRotation(p, eng::Quaternion::Euler(euler));
    return go->transform();
  }
};

TEST_F(RoomCamera, TheTweenEndsOnTheRoomPoseOrthographicAndComesBackInPerspective) {
  auto* go = eng::GameObject::Create("Cam");
  // The camera object stays off until its references are set, because TweenCam takes up the begin
  // pose as soon as it is enabled.
  go->SetActive(false);
  auto* cam = go->AddComponent<eng::Camera>();
  auto* tween = go->AddComponent<TweenCam>();
  tween->TweenBegin = Pose("Begin", {0, 2, -10}, {10, 0, 0});
  tween->TweenEnd = Pose("End", {5, 12, -5}, {30, 45, 0});
  auto* ortho = eng::GameObject::Create("Ortho");
  tween->orthoCam = ortho->AddComponent<eng::Camera>();
  ortho->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(go->transform()->position(), eng::Vector3(0, 2, -10)) << "enabled at the lobby pose";
  EXPECT_FALSE(cam->orthographic());

  tween->StartTween();
  EXPECT_TRUE(cam->orthographic());
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 90.0f);
  // Five frames are about 0.08 s, enough for the field of view to leave 60 but not to reach 90.
  Step(5);
  EXPECT_GT(cam->fieldOfView(), 60.0f) << "on its way";
  EXPECT_LT(cam->fieldOfView(), 90.0f);
  Step(80);  // 0.9 s of a 1.2 s run that started at 0.3 s
  EXPECT_EQ(go->transform()->position(), eng::Vector3(5, 12, -5));
  // At the end the separate orthographic camera is switched on at the same pose; going back
  // switches it off at once, before the movement has finished.
  EXPECT_TRUE(ortho->activeSelf());
  EXPECT_EQ(ortho->transform()->position(), eng::Vector3(5, 12, -5));

  tween->StartTweenBack();
  EXPECT_FALSE(ortho->activeSelf());
  EXPECT_FALSE(cam->orthographic());
  Step(70);
  EXPECT_EQ(go->transform()->position(), eng::Vector3(0, 2, -10));
  EXPECT_LT(eng::Quaternion::Angle(go->transform()->rotation(), eng::Quaternion::Euler({10, 0, 0})), 0.01f);
}

TEST_F(RoomCamera, DraggingPansAgainstThePointer) {
  auto* target = eng::GameObject::Create("Rig")->transform();
  auto* area = eng::GameObject::Create("Area")->AddComponent<ScrollCamera>();
  area->cam = target;
  eng::PointerEventData e;
  e.position = {100, 100};
  area->OnPointerDown(e);
  e.position = {110, 95};
  area->OnDrag(e);
  e.position = {130, 95};
  area->OnDrag(e);
  // Each drag counts from the previous event: (10, -5) and (20, 0) add up to (30, -5), and times
  // -0.4 that gives (-12, 2). Counted from the press, the sum would be (40, -10) and the result
  // (-16, 4).
  EXPECT_EQ(target->localPosition(), eng::Vector3(-12.0f, 2.0f, 0.0f));
}

}  // namespace
}  // namespace house_test

/*
 * Checks that pointer presses reach 3D colliders as OnMouseDown, OnMouseDrag and OnMouseUp when no
 * UI is in the way. The fixture places a camera 10 units before a box at the origin, and a small
 * behaviour on the box counts the messages and follows the pointer. Tests turn a world point into
 * a reference-screen point, press there and step frames between the events.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

// Follows the pointer on the plane z = 0 while dragged, and counts the messages.
class Dragger : public MonoBehaviour {
 public:
  int downs = 0, drags = 0, ups = 0;
  void OnMouseDown() override { ++downs; }
  void OnMouseDrag() override {
    ++drags;
    // The mouse position is in screen pixels, with no useful depth of its own. ScreenToWorldPoint
    // takes z as the distance from the camera, so it must be set before the call.
    Vector3 p = Input::mousePosition();
    p.z = 10.0f;  // the camera is 10 in front of the plane
    transform()->SetPosition(Camera::main()->ScreenToWorldPoint(p));
  }
  void OnMouseUp() override { ++ups; }
};

class ColliderPointerTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* camGo = GameObject::Create("Camera");
    // Dragger finds the camera through Camera::main(), which goes by this tag.
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    cam = camGo->AddComponent<Camera>();
    box = GameObject::Create("Handle");
    box->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    dragger = box->AddComponent<Dragger>();
    // The result is dropped on purpose: the call is made for its effect, before the first Step.
    EventSystem::current();  // a scene without any canvas still routes presses to colliders
    Step();
  }
  // The reference-screen point where a world point shows.
  Vector2 RefOf(Vector3 world) const {
    // Down, Move and Up take reference-screen points, so the camera's pixel result has to be
    // converted.
    Vector3 s = cam->WorldToScreenPoint(world);
    return ReferenceScreen::ScreenToReference({s.x, s.y});
  }
  Camera* cam = nullptr;
  GameObject* box = nullptr;
  Dragger* dragger = nullptr;
};

// Counts drags per held frame: 10 moves and 2 still frames make 12. The press frame adds none, and
// neither does the release frame, since Up is queued before its Step.
TEST_F(ColliderPointerTest, DraggingAColliderSendsDownEveryHeldFrameAndUp) {
  Vector2 start = RefOf({0, 0, 0});
  Down(start);
  Step();
  EXPECT_EQ(dragger->downs, 1);
  EXPECT_EQ(dragger->drags, 0) << "the press frame sends only OnMouseDown";
  for (int i = 1; i <= 10; ++i) {
    Move(start + Vector2(20.0f * i, 0));
    Step();
  }
  Step(2);  // held still: drags go on every frame
  Up(start + Vector2(200, 0));
  Step();
  EXPECT_EQ(dragger->drags, 12);
  EXPECT_EQ(dragger->ups, 1);
  // The press was on the box's centre, so centring it on the pointer causes no jump and it ends
  // 200 further right.
  EXPECT_NEAR(RefOf(box->transform()->position()).x, start.x + 200, 1.0f) << "the handle followed the pointer";
  Step(3);
  EXPECT_EQ(dragger->drags, 12) << "nothing after the release";
  EXPECT_EQ(EventSystem::current().mouseTarget(), nullptr);
}

// The first press misses the box while no canvas exists, and the second hits a panel lying over
// it. The single check for zero downs covers both.
TEST_F(ColliderPointerTest, PressesOnTheUiOrOnNothingDoNotReachColliders) {
  Vector2 at = RefOf({0, 0, 0});
  Down(at + Vector2(400, 0));  // beside the handle
  Step();
  Up(at + Vector2(400, 0));
  Step();
  Canvas* canvas = MakeCanvas("Hud");
  Image* panel = MakeImage("Panel", canvas->transform(), at, {300, 300});
  Down(at);
  Step();
  EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
  Up(at);
  Step();
  EXPECT_EQ(dragger->downs, 0);
  panel->SetRaycastTarget(false);  // the pointer goes through the panel now
  Down(at);
  Step();
  Up(at);
  Step();
  EXPECT_EQ(dragger->downs, 1);
  EXPECT_EQ(dragger->ups, 1);
}

TEST_F(ColliderPointerTest, AChildColliderTellsItsObjectAndItsRigidBodysObjectOnce) {
  // This box shares the origin with the new objects and could take the press in their place.
  box->GetComponent<BoxCollider>()->SetEnabled(false);
  GameObject* body = GameObject::Create("Body");
  // Kinematic, so that gravity does not pull the body away from the pressed point.
  body->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Dragger* bodyDragger = body->AddComponent<Dragger>();
  GameObject* part = GameObject::Create("Part", body->transform());
  // The collider is on the child alone, so the body can hear of the press only through its
  // Rigidbody.
  part->AddComponent<BoxCollider>();
  Dragger* partDragger = part->AddComponent<Dragger>();
  Step();
  Down(RefOf({0, 0, 0}));
  Step();
  Up(RefOf({0, 0, 0}));
  Step();
  EXPECT_EQ(bodyDragger->downs, 1);
  EXPECT_EQ(partDragger->downs, 1);
  EXPECT_EQ(dragger->downs, 0) << "its collider is off";
}

}  // namespace
}  // namespace eng::test

/*
 * Sends queued pointer events to an on-screen stick and checks the two axes it reports. SetUp
 * measures the stick's centre and half width in screen pixels, and Press takes its offsets in
 * units of that half width, so the expected values do not depend on the screen size or canvas
 * scale. Press also runs a frame, since the event is only queued until then.
 */
#include "platform/joystick/VirtualJoystick.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Vector2;

// A 400 x 400 stick in the middle of an overlay canvas, pressed and dragged with the pointer.
class VirtualJoystickTest : public eng::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    eng::GameObject* canvas = eng::GameObject::Create("Canvas", nullptr, std::make_unique<eng::RectTransform>());
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* go = eng::GameObject::Create("Stick", canvas->transform(), std::make_unique<eng::RectTransform>());
    rect = static_cast<eng::RectTransform*>(go->transform());
    rect->SetSizeDelta({400, 400});
    go->AddComponent<eng::Image>();
    stick = go->AddComponent<plat::VirtualJoystick>();
    // Gives the canvas and the stick one frame before their screen positions are measured.
    Step();
    centre = eng::RectTransformUtility::WorldToScreenPoint(nullptr, rect->position());
    // Half of the 400 width, so this point is on the right edge and its distance from the centre
    // counts as 1.
    const eng::Vector2 edge = eng::RectTransformUtility::WorldToScreenPoint(nullptr, rect->TransformPoint({200, 0, 0}));
    halfPixels = edge.x - centre.x;
  }
  void Press(Vector2 offset, eng::PointerEventType type) {
    eng::Input::QueuePointer(type, centre + offset * halfPixels);
    Step();
  }

  eng::RectTransform* rect = nullptr;
  plat::VirtualJoystick* stick = nullptr;
  Vector2 centre;
  float halfPixels = 0;
};

TEST_F(VirtualJoystickTest, TheAxesFollowThePointerInsideTheUnitCircleAndCentreOnRelease) {
  // With a tiny half width the offsets would shrink to a few pixels and the tolerances below would
  // mean little.
  ASSERT_GT(halfPixels, 10.0f);
  Press({0.5f, -0.25f}, eng::PointerEventType::Down);
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 0.02f);
  EXPECT_NEAR(stick->Vertical(), -0.25f, 0.02f);
  Press({3.0f, 0.0f}, eng::PointerEventType::Move);  // dragged far outside: held at the rim
  EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-3f);
  EXPECT_NEAR(stick->Vertical(), 0.0f, 0.02f);
  // Pulled back to length 1 with its direction kept: 3 / sqrt(18) = 0.7071 on each axis.
  Press({3.0f, 3.0f}, eng::PointerEventType::Move);
  EXPECT_NEAR(stick->Horizontal(), 0.7071f, 0.01f);
  EXPECT_NEAR(stick->Vertical(), 0.7071f, 0.01f);
  // The pointer is still far from the centre, so the zeros come from the release and not from its
  // position.
  Press({3.0f, 3.0f}, eng::PointerEventType::Up);
  EXPECT_EQ(stick->Horizontal(), 0.0f);
  EXPECT_EQ(stick->Vertical(), 0.0f);
}

}  // namespace

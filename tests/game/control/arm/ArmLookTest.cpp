// The arm's look, drawn for real (OpenGL on llvmpipe, no display): after a drag the skin-coloured
// tube runs along the bent physical arm, and the drag gain keeps the target under the finger for
// a camera that shows 5 m across at the arm. The frame is written to arm_out/arm.png for a look.
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "game/control/arm/NewArmBehaviour.h"
#include "tests/game/control/ArmTestKit.h"

namespace arm_test {
namespace {

class ArmLook : public ArmFixture {
 protected:
  void SetUp() override {
    ArmFixture::SetUp();
    eng::Application::SetHeadless(true);
    eng::Screen::SetSize(540, 960);
    eng::RenderSettings::Reset();
  }
  void TearDown() override {
    ArmFixture::TearDown();
    eng::RenderSettings::Reset();
  }
  // RGBA of the last frame at a world point, or false off screen.
  static bool PixelAt(const std::vector<uint8_t>& rgba, int w, int h, const eng::Camera& cam, Vector3 world,
                      eng::Color32& out) {
    const Vector3 s = cam.WorldToScreenPoint(world);
    const int x = static_cast<int>(s.x), yTop = h - 1 - static_cast<int>(s.y);
    if (x < 0 || x >= w || yTop < 0 || yTop >= h) return false;
    const uint8_t* p = &rgba[(static_cast<size_t>(yTop) * w + x) * 4];
    out = {p[0], p[1], p[2], p[3]};
    return true;
  }
};

TEST_F(ArmLook, TheSkinTubeRunsAlongTheBentPhysicalArm) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform()->SetPosition({1.2f, 1.0f, -7.7f});
  auto* cam = camGo->AddComponent<eng::Camera>();
  cam->SetFieldOfView(60);
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetEulerAngles({50, -30, 0});
  sun->AddComponent<eng::Light>();

  GameObject* arm = eng::Instantiate(eng::LoadTemplate("templates/Arm.json"));
  ASSERT_NE(arm, nullptr);
  Step(5);
  Press({540, 900});
  auto* drag = arm->GetComponent<NewArmBehaviour>();
  const Vector3 from = cam->WorldToScreenPoint(drag->rigTarget->position());
  for (int i = 0; i < 40; ++i) Move({-6, 8});
  // The template's gain is tuned for this framing: the target keeps under the finger.
  const Vector3 moved = cam->WorldToScreenPoint(drag->rigTarget->position()) - from;
  const Vector2 finger = eng::InputScript::ReferenceToScreen({-240, 320}) - eng::InputScript::ReferenceToScreen({0, 0});
  EXPECT_NEAR(moved.x, finger.x, 0.1f * std::fabs(finger.x));
  EXPECT_NEAR(moved.y, finger.y, 0.1f * std::fabs(finger.y));
  for (int i = 0; i < 30; ++i) Move({0, 0});

  const auto dir = std::filesystem::current_path() / "arm_out";
  std::filesystem::create_directories(dir);
  eng::RenderSystem& rs = eng::RenderSystem::Get();
  rs.CaptureScreenshot(dir / "arm.png");
  Step();
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(rs.ReadLastFrame(rgba, w, h));

  // Midway along each segment of the physical arm the picture is skin pink (red over blue).
  Transform* upper = arm->transform()->Find("Physical/UpperArm");
  Transform* fore = arm->transform()->Find("Physical/Forearm");
  Transform* hand = arm->transform()->Find("Physical/Hand");
  const Vector3 points[] = {(upper->position() + fore->position()) * 0.5f,
                            (fore->position() + hand->position()) * 0.5f, hand->position()};
  for (const Vector3& p : points) {
    eng::Color32 c;
    ASSERT_TRUE(PixelAt(rgba, w, h, *cam, p, c)) << "on screen";
    EXPECT_GT(int(c.r), int(c.b) + 30) << "skin at (" << p.x << ", " << p.y << "): " << int(c.r) << " " << int(c.g)
                                       << " " << int(c.b);
    EXPECT_GT(int(c.r), 150);
  }
  // And it is a bent arm, not a straight bar: the elbow is well off the shoulder-hand line.
  const Vector3 line = (hand->position() - upper->position()).normalized();
  const Vector3 off = fore->position() - upper->position();
  EXPECT_GT((off - line * Vector3::Dot(off, line)).magnitude(), 0.4f);
}

}  // namespace
}  // namespace arm_test

// The UI drawn for real (OpenGL through llvmpipe, no display needed): colours, group alpha, a
// radial fill, clipping and text land where the layout says. The frame is kept as
// ui_out/ui_frame.png in the test's working folder for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

// Sets up a headless scene with a solid black background, so a black pixel in a check means that
// nothing was drawn there. Call Draw before At: it fills the pixel buffer and the frame size that
// At reads.
class DrawTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Application::SetHeadless(true);
    GameObject* camGo = GameObject::Create("Camera");
    Camera* cam = camGo->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color::black());
    canvas = MakeCanvas("Canvas");
  }
  Image* Box(const std::string& name, Transform* parent, Vector2 center, Vector2 size, Color c) {
    Image* img = MakeImage(name, parent, center, size);
    img->SetColor(c);
    return img;
  }
  // Draws a frame; false when this machine has no OpenGL.
  bool Draw() {
    RenderSystem& rs = RenderSystem::Get();
    auto dir = std::filesystem::current_path() / "ui_out";
    std::filesystem::create_directories(dir);
    // The capture is asked for before Step, so that the frame drawn by that Step is the one saved.
    rs.CaptureScreenshot(dir / "ui_frame.png");
    Step();
    return rs.ReadLastFrame(rgba, w, h);
  }
  // The pixel under a reference-screen point.
  Color32 At(Vector2 ref) const {
    // The buffer holds four bytes per pixel with the top row first, while screen y grows upwards,
    // hence the flip: with h = 1920, screen y 0 reads row 1919. The index is not checked, so the
    // point must lie on the screen.
    Vector2 s = ReferenceScreen::ReferenceToScreen(ref);
    int x = static_cast<int>(s.x), y = h - 1 - static_cast<int>(s.y);
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  // Compares red, green and blue with some slack for blending and rounding. Alpha is ignored.
  static bool Near(Color32 a, Color32 b, int tol = 12) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
  }
  Canvas* canvas = nullptr;
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
};

// Builds one scene, draws it once and probes single pixels. The places are chosen so that each
// probe tells a right result from a likely wrong one.
TEST_F(DrawTest, WidgetsDrawWhereTheLayoutPutsThem) {
  Box("Panel", canvas->transform(), {540, 1500}, {1000, 400}, Color(1, 1, 1, 1));
  Box("Red", canvas->transform(), {300, 1500}, {300, 300}, Color::red());
  // Made after the panel, so it blends over white: half of 255 from the panel gives about 128 in
  // red and green, and blue stays at 255.
  Image* faded = Box("Faded", canvas->transform(), {780, 1500}, {300, 300}, Color::blue());
  faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);

  // Spans x 390 to 690 and y 810 to 1110. A quarter swept clockwise from the top fills the part
  // right of 540 and above 960, so (600, 1050) is green while (480, 1050) and (600, 870) stay
  // black.
  Image* timer = Box("Timer", canvas->transform(), {540, 960}, {300, 300}, Color::green());
  timer->SetType(Image::Type::Filled);
  timer->SetFillMethod(Image::FillMethod::Radial360);
  timer->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
  timer->SetFillAmount(0.25f);

  RectTransform* view = MakeRect("View", canvas->transform(), {540, 500}, {200, 200}, {0, 0}, {0, 0});
  view->gameObject()->AddComponent<RectMask2D>();
  // Reaches from x 90 to 990, but the masked view ends at 640. The probe at x 800 is therefore
  // inside this image and black only if the mask cuts it.
  Image* wide = MakeRect("Wide", view, {0, 0}, {900, 100})->gameObject()->AddComponent<Image>();
  wide->SetColor(Color(1, 1, 0, 1));

  Text* label = MakeRect("Label", canvas->transform(), {0, -150}, {1000, 200}, {0.5f, 1}, {0.5f, 1})
                    ->gameObject()->AddComponent<Text>();
  label->SetText("STRETCHY");
  label->SetFontSize(150);
  label->SetFontStyle(FontStyle::Bold);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetColor(Color::white());

  // A machine that cannot draw skips the test instead of failing it. The checks below must not run
  // then, as they read the frame.
  if (!Draw()) GTEST_SKIP() << "no OpenGL here: " << log.Dump();
  EXPECT_TRUE(Near(At({300, 1500}), {255, 0, 0, 255})) << "red box";
  EXPECT_TRUE(Near(At({780, 1500}), {128, 128, 255, 255}, 20)) << "blue at half alpha over white";
  // The panel starts at x 40 and the red box at 150, so x 80 shows the bare panel.
  EXPECT_TRUE(Near(At({80, 1500}), {255, 255, 255, 255})) << "panel";
  EXPECT_TRUE(Near(At({600, 1050}), {0, 255, 0, 255})) << "the filled quarter (top right)";
  EXPECT_TRUE(Near(At({480, 1050}), {0, 0, 0, 255})) << "not filled (top left)";
  EXPECT_TRUE(Near(At({600, 870}), {0, 0, 0, 255})) << "not filled (bottom right)";
  EXPECT_TRUE(Near(At({540, 500}), {255, 255, 0, 255})) << "inside the mask";
  EXPECT_TRUE(Near(At({800, 500}), {0, 0, 0, 255})) << "clipped by the mask";
  // The title: a good share of its box is lit, and nothing outside it.
  int lit = 0, total = 0;
  for (float x = 100; x < 980; x += 4)
    for (float y = 1680; y < 1860; y += 4, ++total)
      if (At({x, y}).r > 128) ++lit;
  EXPECT_GT(lit, total / 10) << "glyphs drawn";
  EXPECT_LT(lit, total * 7 / 10) << "glyphs, not a filled box";
}

}  // namespace
}  // namespace eng::test

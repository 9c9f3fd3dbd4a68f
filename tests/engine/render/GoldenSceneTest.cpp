// Pictures, drawn for real through OpenGL (llvmpipe, SDL's offscreen driver when there is no
// display): the reference scene against its checked-in PNG, and pixel checks of the liquid
// level and of the missing-texture placeholder.
//
// STRETCHY_UPDATE_GOLDEN=1 rewrites the golden image from this run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/ReferenceScene.h"
#include "tests/engine/render/RenderFixture.h"
#include "stretchy/BuildInfo.h"

namespace eng::test {
namespace {

const std::filesystem::path kGolden = std::filesystem::path(STRETCHY_SOURCE_DIR) / "tests/engine/render/golden";

class GoldenSceneTest : public RenderFixture {
 protected:
  // Pictures go to the temp folder (the latest reference scene stays there to look at).
  std::filesystem::path Out(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / "stretchy-render";
    std::filesystem::create_directories(dir);
    return dir / name;
  }
  // Draws one frame and returns its pixels (RGBA rows top first).
  std::vector<uint8_t> Frame() {
    RenderSystem& rs = RenderSystem::Get();
    rs.CaptureScreenshot(Out("frame.png"));
    Step();
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(rs.ReadLastFrame(rgba, w, h));
    return rgba;
  }
  static Color32 At(const std::vector<uint8_t>& rgba, int x, int yFromTop, int width = 540) {
    const uint8_t* p = &rgba[(static_cast<size_t>(yFromTop) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

struct ImageDiff {
  double meanAbs = 0;       // per channel, 0..255
  double bigFraction = 0;   // pixels off by more than 64 in some channel
};

ImageDiff Compare(const Texture2D& a, const Texture2D& b) {
  ImageDiff d;
  auto pa = a.rawData(), pb = b.rawData();
  size_t pixels = pa.size() / 4, big = 0;
  double sum = 0;
  for (size_t i = 0; i < pixels; ++i) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
      int diff = std::abs(int(pa[i * 4 + c]) - int(pb[i * 4 + c]));
      sum += diff;
      worst = std::max(worst, diff);
    }
    if (worst > 64) ++big;
  }
  d.meanAbs = sum / (pixels * 3.0);
  d.bigFraction = static_cast<double>(big) / pixels;
  return d;
}

TEST_F(GoldenSceneTest, ReferenceSceneMatchesItsGoldenImage) {
  ReferenceScene scene;
  scene.Build();
  // The coin flies in an arc for a second so its trail has a path.
  Transform* coin = GameObject::Find("Coin")->transform();
  for (int i = 0; i <= 40; ++i) {
    float t = i / 40.0f;
    coin->SetPosition({2.6f - 3.0f * t, 2.4f + 2.2f * std::sin(t * 2.2f), -2.6f});
    coin->SetEulerAngles({90, 0, 20 + 200 * t});
    Step();
  }
  auto shot = Out("reference_scene.png");
  Renderer::CaptureScreenshot(shot);
  Step();
  RenderSystem& rs = RenderSystem::Get();
  ASSERT_TRUE(rs.lastScreenshotOk()) << log.Dump();
  ASSERT_TRUE(rs.hasGpu());
  std::cout << "[ renderer ] " << rs.device().description() << ", " << rs.lastFrameStats().drawCalls
            << " draw calls; picture: " << shot << "\n";

  auto golden = kGolden / "reference_scene.png";
  if (const char* u = std::getenv("STRETCHY_UPDATE_GOLDEN"); u && std::string(u) == "1") {
    std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    GTEST_SKIP() << "golden image rewritten: " << golden;
  }
  ASSERT_TRUE(std::filesystem::exists(golden)) << "no golden image; run with STRETCHY_UPDATE_GOLDEN=1";
  auto actual = Texture2D::LoadFromFile(shot);
  auto expected = Texture2D::LoadFromFile(golden);
  ASSERT_EQ(actual->width(), expected->width());
  ASSERT_EQ(actual->height(), expected->height());
  ImageDiff d = Compare(*actual, *expected);
  // Loose enough for another Mesa's edge pixels, tight enough that a missing object or effect fails.
  EXPECT_LT(d.meanAbs, 1.5) << "mean channel difference against " << golden;
  EXPECT_LT(d.bigFraction, 0.004) << "share of pixels far off against " << golden;
}

TEST_F(GoldenSceneTest, TheLiquidSurfaceDropsAsFillAmountGrows) {
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(2);
  cam->SetClearFlags(CameraClearFlags::SolidColor);
  cam->SetBackgroundColor(Color::black());
  auto liquid = Material::Create("Liquid");
  liquid->SetColor("_Tint", Color(0, 0, 1));
  liquid->SetColor("_TopColor", Color(0, 1, 0));
  MakeMesh("Liquid", "cylinder", liquid, {0, 0, 0});
  // Rows from the top of a 540x960 frame showing heights +0.5, 0 and -0.5 of the container
  // (4 world units tall view: 240 pixels per unit).
  const int rowHigh = 480 - 120, rowMid = 480, rowLow = 480 + 120;
  auto isLiquid = [](Color32 c) { return c.b > 60 && c.b > c.r + 40; };
  struct Case {
    float fill;
    bool high, mid, low;
  } cases[] = {{-0.75f, true, true, true}, {-0.25f, false, true, true}, {0.25f, false, false, true},
               {0.75f, false, false, false}};
  for (auto& c : cases) {
    liquid->SetFloat("_FillAmount", c.fill);
    auto px = Frame();
    SCOPED_TRACE(::testing::Message() << "_FillAmount " << c.fill);
    EXPECT_EQ(isLiquid(At(px, 270, rowHigh)), c.high);
    EXPECT_EQ(isLiquid(At(px, 270, rowMid)), c.mid);
    EXPECT_EQ(isLiquid(At(px, 270, rowLow)), c.low);
  }
}

TEST_F(GoldenSceneTest, TexturesMapBottomLeftFirstAndFollowTheirOffset) {
  Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0});
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(1);  // the unit quad spans the frame's height
  cam->SetClearFlags(CameraClearFlags::SolidColor);
  auto tex = std::make_shared<Texture2D>(2, 2);
  tex->SetFilterMode(FilterMode::Point);
  tex->SetPixel(0, 0, Color::red());    // bottom-left
  tex->SetPixel(1, 0, Color::green());  // bottom-right
  tex->SetPixel(0, 1, Color::blue());   // top-left
  tex->SetPixel(1, 1, Color::white());  // top-right
  tex->Apply();
  auto m = Material::Create("Unlit");
  m->SetTexture("_MainTex", tex);
  MakeMesh("Quad", "quad", m, {0, 0, 0}, {2, 2, 1});
  // Sample points a quarter of the way in from each side of the quad (which is 960 pixels high
  // and centred), as pixel rows from the top.
  const int left = 270 - 240, right = 270 + 240, top = 480 - 240, bottom = 480 + 240;
  auto px = Frame();
  EXPECT_EQ(At(px, left, bottom), Color32(255, 0, 0, 255));
  EXPECT_EQ(At(px, right, bottom), Color32(0, 255, 0, 255));
  EXPECT_EQ(At(px, left, top), Color32(0, 0, 255, 255));
  EXPECT_EQ(At(px, right, top), Color32(255, 255, 255, 255));
  // Half a texture to the right: the columns swap (the texture repeats).
  m->SetTextureOffset("_MainTex", {0.5f, 0});
  px = Frame();
  EXPECT_EQ(At(px, left, bottom), Color32(0, 255, 0, 255));
  EXPECT_EQ(At(px, right, top), Color32(0, 0, 255, 255));
  // A property block's texture wins over the material's for that renderer.
  auto black = std::make_shared<Texture2D>(1, 1);
  black->Fill(Color::black());
  MaterialPropertyBlock b;
  b.SetTexture("_MainTex", black);
  Renderer::AllEnabled().front()->SetPropertyBlock(b);
  px = Frame();
  EXPECT_EQ(At(px, left, bottom), Color32(0, 0, 0, 255));
}

TEST_F(GoldenSceneTest, AMissingTextureDrawsMagentaAndLogsAnError) {
  Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0});
  cam->SetClearFlags(CameraClearFlags::SolidColor);
  cam->SetBackgroundColor(Color::black());
  auto m = Material::Create("Unlit");
  m->SetTexture("_MainTex", Texture2D::LoadFromFile("/nonexistent/crate.png"));
  MakeMesh("Crate", "quad", m, {0, 0, 0}, {4, 4, 1});
  EXPECT_TRUE(log.Contains(LogType::Error, "RENDER: texture file '/nonexistent/crate.png' is missing"));
  auto px = Frame();
  EXPECT_EQ(At(px, 270, 480), Color32(255, 0, 255, 255));
  EXPECT_EQ(At(px, 5, 5), Color32(0, 0, 0, 255)) << "outside the quad the background shows";
}

}  // namespace
}  // namespace eng::test

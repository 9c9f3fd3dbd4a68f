// Textures: PNG bytes round-trip with row 0 at the bottom; a missing or broken file gives a
// magenta placeholder and an error, never a crash or a null.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

// Uses the fixture's log to check the messages as well as the returned texture, so each failure
// path has to both report and return something usable.
class TextureTest : public RenderFixture {};

TEST_F(TextureTest, PngBytesRoundTripWithTheBottomRowFirst) {
  Texture2D t(3, 2);
  t.SetPixel(0, 0, Color::red());    // bottom-left
  t.SetPixel(2, 1, Color::blue());   // top-right
  // Half alpha has no exact 8-bit value: 0.5 * 255 = 127.5, and the round trip is expected to give
  // 128.
  t.SetPixel(1, 1, Color(0, 1, 0, 0.5f));
  auto png = t.EncodeToPNG();
  ASSERT_FALSE(png.empty());
  auto back = Texture2D::LoadFromMemory(png, "round-trip.png");
  ASSERT_FALSE(back->isPlaceholder());
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->height(), 2);
  EXPECT_EQ(Color32(back->GetPixel(0, 0)), Color32(255, 0, 0, 255));
  EXPECT_EQ(Color32(back->GetPixel(2, 1)), Color32(0, 0, 255, 255));
  EXPECT_EQ(Color32(back->GetPixel(1, 1)), Color32(0, 255, 0, 128));
  // The texture takes its name from the given file name without the extension.
  EXPECT_EQ(back->name(), "round-trip");
}

TEST_F(TextureTest, MissingOrBrokenFilesGiveAMagentaPlaceholder) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("stretchy_texture_test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    // The first four bytes match a real PNG signature and the rest do not, so this file exists and
    // can be read but fails in decoding.
    std::ofstream(dir / "broken.png", std::ios::binary) << "\x89PNG not really";
  }
  struct Case {
    std::filesystem::path path;
    const char* message;
  } cases[] = {{dir / "missing.png", "is missing"}, {dir / "broken.png", "could not be decoded"}};
  for (auto& c : cases) {
    // Without this, an error left by the first case could satisfy the checks of the second.
    log.Clear();
    auto t = Texture2D::LoadFromFile(c.path);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isPlaceholder());
    EXPECT_EQ(t->GetPixel(1, 1), Color::magenta());
    EXPECT_TRUE(log.Contains(LogType::Error, "RENDER: texture")) << log.Dump();
    EXPECT_TRUE(log.Contains(LogType::Error, c.message)) << log.Dump();
  }
  std::filesystem::remove_all(dir);
}

TEST_F(TextureTest, SpritesClipTheirRectangleToTheTexture) {
  auto tex = std::make_shared<Texture2D>(64, 32);
  // The rectangle spans x from 32 to 96 on a texture 64 wide, so its width is cut from 64 to 32;
  // the height of 32 fits.
  auto s = Sprite::Create(tex, Rect(32, 0, 64, 32), {0.5f, 0.5f}, 100, Vector4(4, 4, 4, 4));
  EXPECT_EQ(s->rect(), Rect(32, 0, 32, 32));
  EXPECT_TRUE(log.Contains(LogType::Warning, "RENDER: sprite rectangle is outside"));
  // The UVs come from the clipped rectangle: 32 / 64 = 0.5 for x and width, 32 / 32 = 1 for
  // height.
  EXPECT_EQ(s->uvRect(), Rect(0.5f, 0, 0.5f, 1));
  EXPECT_EQ(s->size(), Vector2(32, 32));
}

}  // namespace
}  // namespace eng::test

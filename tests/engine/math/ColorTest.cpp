/*
 * Checks Color against its text, byte and HSV forms, then its arithmetic. Conversions are tested
 * in both directions, so the expected values include the loss from rounding a channel to one of
 * 256 steps. Out-of-range channels clamp on the way to bytes, while plain arithmetic such as
 * LerpUnclamped works on the floats.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"
#include "tests/engine/math/MathTestUtil.h"

namespace eng {
namespace {

TEST(Color, FromHexParsesTheFourFormsAndRejectsTheRest) {
  struct Good { const char* text; Color expected; };
  // Three- and four-digit forms double each digit, so 8 becomes 0x88; without alpha digits alpha
  // is 1. Letter case does not matter.
  const Good good[] = {
      {"#FF0000", Color::red()},
      {"#00ff0080", Color(0, 1, 0, 128 / 255.0f)},
      {"#F00", Color::red()},
      {"#0F08", Color(0, 1, 0, 0x88 / 255.0f)},
      {"#1a2B3c", Color(0x1a / 255.0f, 0x2b / 255.0f, 0x3c / 255.0f, 1)},
      {"#00000000", Color::clear()},
  };
  for (const Good& g : good) {
    std::optional<Color> c = Color::FromHex(g.text);
    ASSERT_TRUE(c.has_value()) << g.text;
    EXPECT_EQ(*c, g.expected) << g.text;
  }
  const char* bad[] = {"", "#", "FF0000", "##FF0000", "#FF00000", "#FF", "#GG0000", "#FF0000FF00",
                       "# FF0000", "#FF 000", "#-10000", "#ff00zz", "red", "#FF0000\n"};
  // Parsing must take the whole text: a missing or doubled '#', a wrong digit count, spaces, signs
  // and a trailing newline are all refused.
  for (const char* text : bad) EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
  EXPECT_FALSE(Color::FromHex(std::string_view("#FF\0000", 7)).has_value()) << "embedded NUL";
}

TEST(Color, HexAndBytesRoundTrip) {
  Color c(1.0f, 0.5f, 0.0f, 0.25f);
  // 0.5 * 255 = 127.5 rounds up to 128, hex 80; the alpha 0.25 * 255 = 63.75 rounds to 64, hex 40.
  EXPECT_EQ(c.ToHexRGB(), "FF8000");
  EXPECT_EQ(c.ToHexRGBA(), "FF800040");
  EXPECT_EQ(Color(2.0f, -1.0f, 0.0f).ToHexRGB(), "FF0000") << "out-of-range channels clamp";
  // Compared with c taken through bytes, not with c itself, because 0.5 comes back as 128/255.
  EXPECT_EQ(*Color::FromHex("#" + c.ToHexRGBA()), Color32(c).ToColor());

  Color32 bytes(c);
  EXPECT_EQ(bytes, Color32(255, 128, 0, 64));
  EXPECT_EQ(Color32(Color(3.0f, -1.0f, 1.0f, 1.0f)), Color32(255, 0, 255, 255));
  Color back = Color32(10, 20, 30, 40);
  EXPECT_EQ(back, Color(10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 40 / 255.0f));
}

TEST(Color, HsvConversions) {
  struct Case { float h, s, v; Color rgb; };
  const Case cases[] = {
      {0.0f, 1.0f, 1.0f, Color::red()},           {1.0f / 3.0f, 1.0f, 1.0f, Color::green()},
      {2.0f / 3.0f, 1.0f, 1.0f, Color::blue()},   {0.5f, 1.0f, 1.0f, Color::cyan()},
      {0.0f, 0.0f, 0.5f, Color::gray()},          {0.0f, 0.0f, 0.0f, Color::black()},
      {1.0f / 12.0f, 1.0f, 1.0f, Color(1.0f, 0.5f, 0.0f)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb) << "h=" << c.h;
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    // A grey has no hue, so h is checked only for cases with saturation.
    if (c.s > 0) {
      EXPECT_NEAR(h, c.h, 1e-5f);
    }
  }
  // 4/3 of a turn is the same hue as 1/3, which is green.
  EXPECT_EQ(Color::HSVToRGB(1.0f + 1.0f / 3.0f, 1.0f, 1.0f), Color::green()) << "hue wraps";
  EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false), Color::white()) << "non-HDR clamps";
}

TEST(Color, ArithmeticLerpAndPresets) {
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
  // Grey is 0.5 per channel, so going twice as far from black reaches 1.
  EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::gray(), 2.0f), Color::white());
  EXPECT_EQ(Color::red() * Color(0.5f, 1, 1, 0.5f), Color(0.5f, 0, 0, 0.5f));
  EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  // Alpha is subtracted too: 1 - 1 leaves 0.
  EXPECT_EQ(Color::white() - Color::red(), Color(0, 1, 1, 0));
  EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
  EXPECT_EQ(Color().a, 1.0f);
  EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
  EXPECT_EQ(Color::clear().a, 0.0f);
}

}  // namespace
}  // namespace eng

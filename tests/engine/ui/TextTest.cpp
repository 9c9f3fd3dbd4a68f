/*
 * Checks text layout, font choice and glyph geometry on a 400x200 label with font size 40. The
 * label's pivot is its centre, so glyph positions run from -200 to 200 across and from -100 to 100
 * upwards. Tests change one property and read the layout back directly, with no frame in between.
 * The default font paths are shared by all texts, so the fixture sets them again after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

class TextTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = MakeCanvas("Canvas");
    text = MakeRect("Label", canvas->transform(), {0, 0}, {400, 200})->gameObject()->AddComponent<Text>();
    text->SetFontSize(40);
  }
  void TearDown() override {
    // Runs after every test because the missing-font test points these paths at files that do not
    // exist, which would spoil later tests.
    Font::SetDefaultPaths("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    UiFixture::TearDown();
  }
  // Horizontal extent of each laid-out line (by baseline).
  std::vector<std::pair<float, float>> Lines() const {
    std::vector<std::pair<float, float>> out;
    // No real baseline is this large, so the first glyph opens a line and out.back() below never
    // meets an empty list.
    float baseline = 1e9f;
    for (const auto& g : text->layout().glyphs) {
      if (g.baseline != baseline) out.push_back({g.x, g.x});
      baseline = g.baseline;
      // Overwritten by each glyph in turn, so the line ends at its last glyph's position plus
      // advance.
      out.back().second = g.x + text->font()->Advance(g.codepoint, static_cast<float>(text->appliedFontSize()));
    }
    return out;
  }
  Canvas* canvas = nullptr;
  Text* text = nullptr;
};

TEST_F(TextTest, WrapsAtWordsAndKeepsLinesInsideTheRectangle) {
  text->SetText("Pour the milk into the glass without spilling");
  ASSERT_NE(text->font(), nullptr) << log.Dump();
  auto lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  for (auto [x0, x1] : lines) {
    EXPECT_GE(x0, -200.01f);
    EXPECT_LE(x1, 200.5f);
  }
  EXPECT_EQ(text->layout().lineCount, static_cast<int>(lines.size()));

  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_EQ(text->layout().lineCount, 1);
  EXPECT_GT(text->preferredWidth(), 400.0f);

  text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  text->SetText("one\ntwo\nthree\nfour\nfive\nsix");
  // Four lines in a height of 200 but not five means that a line takes more than 40 and at most
  // 50.
  EXPECT_EQ(text->layout().lineCount, 4) << "lines that do not fit the height are dropped";
  text->SetVerticalOverflow(VerticalWrapMode::Overflow);
  EXPECT_EQ(text->layout().lineCount, 6);
}

TEST_F(TextTest, NineAlignmentsPlaceTheBlockInTheRectangle) {
  text->SetText("Level 12");
  for (int a = 0; a < 9; ++a) {
    text->SetAlignment(static_cast<TextAnchor>(a));
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    auto [x0, x1] = lines[0];
    // The enum runs row by row: alignment 5 gives column 2 and row 1, the middle right.
    int col = a % 3, row = a / 3;
    float width = x1 - x0;
    float wantX0 = col == 0 ? -200 : col == 1 ? -width / 2 : 200 - width;
    EXPECT_NEAR(x0, wantX0, 1.0f) << "alignment " << a;
    float baseline = text->layout().glyphs[0].baseline;
    // Descent is added, not subtracted: it is a signed offset that is negative below the baseline.
    float top = baseline + text->font()->Ascent(40), bottom = baseline + text->font()->Descent(40);
    float half = (top - bottom) / 2;
    float wantMid = row == 0 ? 100 - half : row == 1 ? 0 : -100 + half;
    EXPECT_NEAR((top + bottom) / 2, wantMid, 1e-3f) << "alignment " << a;
  }
}

TEST_F(TextTest, GeometryBoldAndBestFit) {
  text->SetText("Gold 250");
  UIMesh m;
  text->PopulateMesh(m);
  // "Gold 250" has eight characters, but the space draws nothing: 7 * 4 = 28 vertices.
  EXPECT_EQ(m.vertices.size(), 7u * 4u) << "one quad per visible glyph";
  ASSERT_NE(text->mainTexture(), nullptr);
  EXPECT_EQ(text->mainTexture()->format(), TextureFormat::Alpha8);

  float regular = text->preferredWidth();
  text->SetFontStyle(FontStyle::Bold);
  EXPECT_NE(text->font()->name().find("Bold"), std::string::npos);
  EXPECT_GT(text->preferredWidth(), regular);

  text->SetText("A long title that must shrink to fit");
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(10);
  text->SetResizeTextMaxSize(120);
  int size = text->appliedFontSize();
  // Strict bounds: the size must come from the fitting, not from either limit.
  EXPECT_GT(size, 10);
  EXPECT_LT(size, 120);
  EXPECT_LE(text->layout().height, 200.01f);
}

TEST_F(TextTest, AMissingFontIsReportedAndTheTextDrawsNothing) {
  Font::SetDefaultPaths("/nonexistent/NoSuchFont.ttf", "/nonexistent/NoSuchFont-Bold.ttf");
  text->SetText("Hello");
  EXPECT_EQ(text->font(), nullptr);
  UIMesh m;
  text->PopulateMesh(m);
  EXPECT_TRUE(m.vertices.empty());
  EXPECT_EQ(text->mainTexture(), nullptr);
  EXPECT_EQ(text->preferredWidth(), 0.0f);
  Step(3);  // the game goes on
  EXPECT_TRUE(log.Contains(LogType::Error, "UI: cannot load font '/nonexistent/NoSuchFont.ttf'")) << log.Dump();
  // The font was asked for several times above and again over three frames, yet one error is
  // logged.
  EXPECT_EQ(log.Count(LogType::Error), 1) << "reported once, not every frame";
}

TEST_F(TextTest, BrokenUtf8ShowsAReplacementAndTheRestReads) {
  // The byte 0xFF never occurs in valid UTF-8. The escape ends at '!' because that is not a hex
  // digit.
  text->SetText("ok\xff!");
  ASSERT_EQ(text->layout().glyphs.size(), 4u);
  EXPECT_EQ(text->layout().glyphs[2].codepoint, 0xFFFDu);
  EXPECT_EQ(text->layout().glyphs[3].codepoint, static_cast<uint32_t>('!'));
}

}  // namespace
}  // namespace eng::test

#pragma once
// A UI text: UTF-8 string, font (DejaVu Sans by default, DejaVu Sans Bold for bold), size in
// reference pixels per em, colour, one of nine alignments, word wrapping, line spacing and
// optional best fit. Without a readable font the text draws nothing (the font load logged why).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
ENG_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight);
enum class HorizontalWrapMode { Wrap, Overflow };
ENG_ENUM(HorizontalWrapMode, Wrap, Overflow);
enum class VerticalWrapMode { Truncate, Overflow };
ENG_ENUM(VerticalWrapMode, Truncate, Overflow);
enum class FontStyle { Normal, Bold };
ENG_ENUM(FontStyle, Normal, Bold);

class Text : public Graphic {
  ENG_REFLECT(Text, eng::Graphic,
              FIELDS(text_, font_, fontStyle_, fontSize_, alignment_, horizontalOverflow_, verticalOverflow_, lineSpacing_,
                     bestFit_, bestFitMin_, bestFitMax_),
              METHODS(SetText, SetFontSize));

 public:
  Text();

  const std::string& text() const { return text_; }
  void SetText(std::string_view text) { text_ = text; }

  // The font in use: the one set, else the default for the style (null when unreadable).
  std::shared_ptr<Font> font() const;
  void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s) { fontStyle_ = s; }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }
  // Best fit: the largest size in [min, max] whose wrapped text fits the rectangle.
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool on) { bestFit_ = on; }
  int resizeTextMinSize() const { return bestFitMin_; }
  int resizeTextMaxSize() const { return bestFitMax_; }
  void SetResizeTextMinSize(int s) { bestFitMin_ = s; }
  void SetResizeTextMaxSize(int s) { bestFitMax_ = s; }

  // Extent of the text on one line (width) and wrapped to the rectangle (height).
  float preferredWidth() const;
  float preferredHeight() const;
  // The size used for drawing (fontSize, or the best-fit result).
  int appliedFontSize() const;

  // One laid-out glyph: its codepoint and pen position on its baseline, in local space.
  struct PlacedGlyph {
    uint32_t codepoint;
    float x;
    float baseline;
  };
  struct Layout {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    float size = 0.0f;
    float width = 0.0f;   // widest line
    float height = 0.0f;  // lines times line height
  };
  const Layout& layout() const;
  // One line of a layout: a range of codepoints and its width.
  struct Line {
    size_t begin, end;
    float width;
  };

  void PopulateMesh(UIMesh& out) const override;
  const Texture2D* mainTexture() const override;
  void SetNativeSize() override;

 private:
  void Build(const Font& font, float size, const Rect& r, Layout& out) const;
  void BreakLines(const Font& font, float size, float maxWidth, const std::vector<uint32_t>& cps,
                  std::vector<Line>& lines) const;
  bool Fits(const Font& font, float size, const Rect& r) const;
  int FitFontSize() const;
  float PixelsPerUnit() const;

  std::string text_;
  std::shared_ptr<Font> font_;
  FontStyle fontStyle_ = FontStyle::Normal;
  int fontSize_ = 40;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1.0f;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  int bestFitMax_ = 40;

  // The last layout and what it was made from.
  struct Cache {
    std::string text;
    const Font* font = nullptr;
    Rect rect;
    int size = 0;
    int style = 0;
    int anchor = 0;
    int hwrap = 0, vwrap = 0;
    float spacing = 0;
    bool bestFit = false;
    int bfMin = 0, bfMax = 0;
    bool valid = false;
    Layout layout;
    int applied = 0;  // the font size best fit chose for it
  };
  mutable Cache cache_;
};

}  // namespace eng

/*
 * Turns a UTF-8 string into glyph quads. layout() compares its cache with the current inputs and,
 * on a difference, picks the font size, decodes the text, breaks it into lines and places each
 * glyph; PopulateMesh then maps those positions onto the font atlas. Setters only store values, so
 * changes are noticed at the next layout() call. Measuring and building share one static scratch,
 * so each decodes the text again before using it, and none of this may run on two threads at once.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

#include "engine/runtime/ReferenceScreen.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Into out (its storage kept: a label that changes every second lays out without the heap).
void DecodeUtf8(std::string_view s, std::vector<uint32_t>& out) {
  out.clear();
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that cannot
    // start a character. 0xC3 0xA9 has one extra byte: 0x03 shifted left by 6, or'ed with 0x29,
    // gives 0xE9.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    uint32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1Fu) : extra == 2 ? (b & 0x0Fu) : (b & 0x07u);
    // The whole sequence must lie inside the string, so a character cut off at the end is never
    // read past it.
    bool ok = extra >= 0 && i + static_cast<size_t>(std::max(extra, 0)) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3Fu);
    }
    if (!ok) {
      out.push_back(0xFFFD);  // a broken byte shows as a replacement glyph, the rest still reads
      ++i;
      continue;
    }
    // Dropping carriage returns makes CRLF text break once per line, at the '\n'.
    if (cp != '\r') out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
}

bool IsSpace(uint32_t c) { return c == ' ' || c == '\t'; }

// Scratch for laying out: the UI is drawn on the main thread only.
struct Scratch {
  // Overwritten by every measure, fit or build; don't hold references to its contents across such
  // calls.
  std::vector<uint32_t> cps;
  std::vector<float> adv, kern;
  std::vector<Text::Line> lines;
};
Scratch& TheScratch() {
  static Scratch s;
  return s;
}

}  // namespace

Text::Text() { SetRaycastTarget(true); }

std::shared_ptr<Font> Text::font() const {
  if (font_) return font_;
  return Font::Default(fontStyle_ == FontStyle::Bold);
}

// ============================================================ line breaking

void Text::BreakLines(const Font& font, float size, float maxWidth, const std::vector<uint32_t>& cps,
                      std::vector<Line>& lines) const {
  // Greedy breaking: characters are added until a visible one passes maxWidth, then the line ends
  // at its last space. With advances of 10 and a maxWidth of 35, "ab cd" overflows at 'c' (40) and
  // becomes "ab" and "cd". Spaces themselves never cause a break.
  size_t n = cps.size();
  std::vector<float>& adv = TheScratch().adv;
  std::vector<float>& kern = TheScratch().kern;
  adv.assign(n, 0.0f);
  kern.assign(n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    adv[i] = font.Advance(cps[i], size);
    if (i > 0) kern[i] = font.Kerning(cps[i - 1], cps[i], size);
  }
  // Width of [b, e) without its trailing spaces.
  auto measure = [&](size_t b, size_t e) {
    while (e > b && IsSpace(cps[e - 1])) --e;
    float w = 0.0f;
    for (size_t i = b; i < e; ++i) w += adv[i] + (i > b ? kern[i] : 0.0f);
    return w;
  };
  lines.clear();
  size_t start = 0;
  float width = 0.0f;
  // Running to i == n closes the last line too, so empty text still gives one empty line, and a
  // final '\n' adds one.
  for (size_t i = 0; i <= n;) {
    if (i == n || cps[i] == '\n') {
      lines.push_back({start, i, measure(start, i)});
      start = i + 1;
      width = 0.0f;
      i = start;
      if (i > n) break;
      continue;
    }
    width += adv[i] + (i > start ? kern[i] : 0.0f);
    // The i > start test keeps at least one character on each line; without it a glyph wider than
    // maxWidth would loop forever.
    if (!IsSpace(cps[i]) && width > maxWidth && i > start) {
      size_t sp = i;
      while (sp > start && !IsSpace(cps[sp - 1])) --sp;
      if (sp > start) {
        lines.push_back({start, sp - 1, measure(start, sp - 1)});  // break at the last space
        start = sp;
      } else {
        lines.push_back({start, i, measure(start, i)});  // a word wider than the line
        start = i;
      }
      width = 0.0f;
      // Scanning resumes at the new line's start, so the characters moved down are measured again
      // there.
      i = start;
      continue;
    }
    ++i;
  }
}

// ============================================================ layout

void Text::Build(const Font& font, float size, const Rect& r, Layout& out) const {
  out.glyphs.clear();
  out.width = 0.0f;
  out.size = size;
  std::vector<uint32_t>& cps = TheScratch().cps;
  DecodeUtf8(text_, cps);
  float maxWidth = horizontalOverflow_ == HorizontalWrapMode::Wrap ? r.width : std::numeric_limits<float>::infinity();
  std::vector<Line>& lines = TheScratch().lines;
  BreakLines(font, size, maxWidth, cps, lines);
  float lineH = font.LineHeight(size) * lineSpacing_;
  float ascent = font.Ascent(size), glyphH = ascent - font.Descent(size);
  size_t count = lines.size();
  // Whole lines are dropped from the end. With a line step of 20, a glyph height of 18 and a
  // rectangle 50 high, three lines need 58 and two need 38, so two stay. A rectangle lower than
  // one line keeps none.
  if (verticalOverflow_ == VerticalWrapMode::Truncate)
    while (count > 0 && (count - 1) * lineH + glyphH > r.height + 0.01f) --count;
  out.lineCount = static_cast<int>(count);
  out.height = count ? static_cast<float>(count - 1) * lineH + glyphH : 0.0f;

  // Relies on TextAnchor's order, three columns per row: MiddleRight is 5, giving row 1 and column
  // 2. Reordering the enum would break this.
  int a = static_cast<int>(alignment_);
  int row = a / 3, col = a % 3;
  float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + out.height * 0.5f : r.yMin() + out.height;
  for (size_t l = 0; l < count; ++l) {
    const Line& line = lines[l];
    out.width = std::max(out.width, line.width);
    float x = col == 0 ? r.xMin() : col == 1 ? r.center().x - line.width * 0.5f : r.xMax() - line.width;
    // y grows upwards, so later lines have lower baselines.
    float baseline = top - ascent - static_cast<float>(l) * lineH;
    for (size_t i = line.begin; i < line.end; ++i) {
      if (i > line.begin) x += font.Kerning(cps[i - 1], cps[i], size);
      out.glyphs.push_back({cps[i], x, baseline});
      x += font.Advance(cps[i], size);
    }
  }
}

bool Text::Fits(const Font& font, float size, const Rect& r) const {
  std::vector<uint32_t>& cps = TheScratch().cps;
  DecodeUtf8(text_, cps);
  std::vector<Line>& lines = TheScratch().lines;
  BreakLines(font, size, r.width, cps, lines);
  // Only a single word too wide for the line can leave a line over the limit; such a size does not
  // fit.
  for (const Line& l : lines)
    if (l.width > r.width + 0.01f) return false;
  // lines is never empty here, so the subtraction cannot wrap around.
  float h = static_cast<float>(lines.size() - 1) * font.LineHeight(size) * lineSpacing_ + font.Ascent(size) -
            font.Descent(size);
  return h <= r.height + 0.01f;
}

// Best fit searches sizes by laying the text out: done once per change, with the layout.
int Text::appliedFontSize() const {
  layout();
  return cache_.applied;
}

int Text::FitFontSize() const {
  std::shared_ptr<Font> f = font();
  RectTransform* rt = rectTransform();
  if (!bestFit_ || !f || !rt) return fontSize_;
  Rect r = rt->rect();
  int lo = std::max(1, bestFitMin_), hi = std::max(lo, bestFitMax_);
  // If even the minimum does not fit, it is used anyway. This also sets up the search, in which lo
  // is always a size that fits.
  if (!Fits(*f, static_cast<float>(lo), r)) return lo;
  while (lo < hi) {
    // Rounding up is needed: with lo 10 and hi 11, rounding down would try 10 again and never end.
    int mid = (lo + hi + 1) / 2;
    if (Fits(*f, static_cast<float>(mid), r))
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

const Text::Layout& Text::layout() const {
  std::shared_ptr<Font> f = font();
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect::zero();
  Cache& c = cache_;
  // Every input that affects the layout must be compared here and stored below; a new one left out
  // would keep showing the old layout.
  bool same = c.valid && c.text == text_ && c.font == f.get() && c.rect == r && c.size == fontSize_ &&
              c.style == static_cast<int>(fontStyle_) && c.anchor == static_cast<int>(alignment_) &&
              c.hwrap == static_cast<int>(horizontalOverflow_) && c.vwrap == static_cast<int>(verticalOverflow_) &&
              c.spacing == lineSpacing_ && c.bestFit == bestFit_ && c.bfMin == bestFitMin_ && c.bfMax == bestFitMax_;
  if (same) return c.layout;
  // Field by field: the cached text and glyphs keep their storage.
  c.text = text_;
  c.font = f.get();
  c.rect = r;
  c.size = fontSize_;
  c.style = static_cast<int>(fontStyle_);
  c.anchor = static_cast<int>(alignment_);
  c.hwrap = static_cast<int>(horizontalOverflow_);
  c.vwrap = static_cast<int>(verticalOverflow_);
  c.spacing = lineSpacing_;
  c.bestFit = bestFit_;
  c.bfMin = bestFitMin_;
  c.bfMax = bestFitMax_;
  c.valid = true;
  // The size must be settled before Build, which lays out at exactly this size.
  c.applied = FitFontSize();
  if (f) Build(*f, static_cast<float>(c.applied), r, c.layout);
  else c.layout = Layout{};
  return c.layout;
}

float Text::preferredWidth() const {
  std::shared_ptr<Font> f = font();
  if (!f) return 0.0f;
  float w = 0.0f;
  std::vector<uint32_t>& cps = TheScratch().cps;
  DecodeUtf8(text_, cps);
  std::vector<Line>& lines = TheScratch().lines;
  // With no width limit, only '\n' breaks lines, so the result is the widest paragraph.
  BreakLines(*f, static_cast<float>(fontSize_), std::numeric_limits<float>::infinity(), cps, lines);
  for (const Line& l : lines) w = std::max(w, l.width);
  return w;
}

float Text::preferredHeight() const {
  std::shared_ptr<Font> f = font();
  RectTransform* rt = rectTransform();
  if (!f) return 0.0f;
  Rect r = rt ? rt->rect() : Rect::zero();
  r.height = std::numeric_limits<float>::infinity();  // nothing truncated
  Layout out;
  Build(*f, static_cast<float>(fontSize_), r, out);
  return out.height;
}

void Text::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

// ============================================================ drawing

float Text::PixelsPerUnit() const {
  Canvas* c = canvas();
  if (!c || !c->isScreenSpace()) return 1.0f;
  return transform()->lossyScale().x * ReferenceScreen::Scale();
}

const Texture2D* Text::mainTexture() const {
  std::shared_ptr<Font> f = font();
  if (!f) return nullptr;
  // Must pick the same bake size as PopulateMesh, or the quads' uvs would refer to another atlas.
  return f->AtlasFor(Font::BakeSize(static_cast<float>(appliedFontSize()), PixelsPerUnit())).texture.get();
}

void Text::PopulateMesh(UIMesh& out) const {
  std::shared_ptr<Font> f = font();
  if (!f || text_.empty()) return;
  const Layout& l = layout();
  const Font::Atlas& atlas = f->AtlasFor(Font::BakeSize(l.size, PixelsPerUnit()));
  // Scales glyph boxes from baked pixels to layout units: a size of 40 baked at 80 pixels gives
  // 0.5.
  float k = l.size / static_cast<float>(atlas.pixelSize);
  Color c = vertexColor();
  for (const PlacedGlyph& g : l.glyphs) {
    if (IsSpace(g.codepoint)) continue;
    auto it = atlas.glyphs.find(g.codepoint);
    // A glyph missing from the atlas is drawn as '?', or skipped if that is missing too; its
    // advance is already in the layout, so the neighbours stay put.
    if (it == atlas.glyphs.end()) it = atlas.glyphs.find('?');
    if (it == atlas.glyphs.end()) continue;
    const Rect& b = it->second.box;
    if (b.width <= 0 || b.height <= 0) continue;
    out.AddQuad(Rect(g.x + b.x * k, g.baseline + b.y * k, b.width * k, b.height * k), it->second.uv, c);
  }
}

}  // namespace eng

ENG_REGISTER(eng::Text);

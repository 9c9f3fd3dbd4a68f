/*
 * Draws text for test pictures without the engine's own text code. Load must succeed first: it
 * bakes the glyphs of a font into one alpha texture and keeps their metrics. Draw then emits one
 * textured rectangle per character, and Measure adds up the same advances so that text can be
 * centred.
 */
#include "tests/engine/render/TestText.h"

#include <fstream>
#include <iterator>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace eng::test {

namespace {
constexpr int kAtlas = 512;
// Codes 32 to 126, the printable ASCII characters; others are skipped.
constexpr int kFirst = 32, kCount = 95;
// The metrics are stored as raw bytes, so they are viewed as stb's glyph records here.
const stbtt_bakedchar* Chars(const std::vector<unsigned char>& raw) {
  return reinterpret_cast<const stbtt_bakedchar*>(raw.data());
}
}  // namespace

bool TestText::Load(const std::string& fontPath, float pixelHeight) {
  std::ifstream in(fontPath, std::ios::binary);
  if (!in) return false;
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<unsigned char> bitmap(kAtlas * kAtlas);
  // Room for all records must exist before baking, which writes through this pointer.
  chars_.resize(sizeof(stbtt_bakedchar) * kCount);
  auto* chars = reinterpret_cast<stbtt_bakedchar*>(chars_.data());
  // A positive result means every glyph fitted into the atlas.
  if (stbtt_BakeFontBitmap(ttf.data(), 0, pixelHeight, bitmap.data(), kAtlas, kAtlas, kFirst, kCount, chars) <= 0)
    return false;
  atlas_ = std::make_shared<Texture2D>(kAtlas, kAtlas, TextureFormat::Alpha8);
  auto raw = atlas_->rawData();
  // stb bakes top row first; our textures start at the bottom.
  for (int y = 0; y < kAtlas; ++y)
    for (int x = 0; x < kAtlas; ++x) raw[(kAtlas - 1 - y) * kAtlas + x] = bitmap[y * kAtlas + x];
  atlas_->SetWrapMode(TextureWrapMode::Clamp);
  atlas_->Apply();
  bakedHeight_ = pixelHeight;
  return true;
}

float TestText::Measure(const std::string& text, float size) const {
  float x = 0;
  for (char c : text)
    if (c >= kFirst && c < kFirst + kCount) x += Chars(chars_)[c - kFirst].xadvance;
  // Metrics are in pixels at the baked height: at size 68 with a font baked at 64, widths grow by
  // 1.0625.
  return x * size / bakedHeight_;
}

float TestText::Draw(UIBatch& ui, float x, float y, const std::string& text, float size, Color color) const {
  if (!atlas_) return 0;
  const float k = size / bakedHeight_;
  float pen = 0;
  for (char c : text) {
    if (c < kFirst || c >= kFirst + kCount) continue;
    const stbtt_bakedchar& b = Chars(chars_)[c - kFirst];
    float w = static_cast<float>(b.x1 - b.x0), h = static_cast<float>(b.y1 - b.y0);
    // yoff is the glyph top's offset below the baseline in stb's y-down space.
    Rect r(x + (pen + b.xoff) * k, y - (b.yoff + h) * k, w * k, h * k);
    // The atlas rows were flipped on loading, so the glyph's bottom row b.y1 becomes the lower v.
    Rect uv = Rect::MinMaxRect(b.x0 / float(kAtlas), 1.0f - b.y1 / float(kAtlas), b.x1 / float(kAtlas),
                               1.0f - b.y0 / float(kAtlas));
    ui.DrawTexture(r, atlas_.get(), color, uv);
    pen += b.xadvance;
  }
  return pen * k;
}

void TestText::DrawCentered(UIBatch& ui, float cx, float y, const std::string& text, float size, Color color,
                            Color shadow) const {
  float w = Measure(text, size);
  // The shadow goes first, to lie beneath the text: at size 64 it is 2.56 to the right and 4.48
  // down. A colour with zero alpha leaves it invisible.
  Draw(ui, cx - w * 0.5f + size * 0.04f, y - size * 0.07f, text, size, shadow);
  Draw(ui, cx - w * 0.5f, y, text, size, color);
}

}  // namespace eng::test

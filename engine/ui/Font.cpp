/*
 * Loads TrueType files, shares them by the exact string they were asked for, and turns them into
 * text metrics and glyph atlases. Load is the way in: Default calls it for the two built-in faces,
 * and LoadNamed calls it for fonts named in assets. The shared cache, the log-once record and the
 * resolved defaults live in one lazily built Defaults object. Each font then keeps its own glyph
 * index caches and its atlases, which AtlasFor bakes on the first request for a pixel size.
 * Metrics and baking both measure sizes in pixels per em, so advances agree with the drawn glyphs.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/render/Texture2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/serialize/AssetLoaders.h"

namespace eng {

struct Font::Info {
  stbtt_fontinfo font;
};

namespace {

struct Defaults {
  std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  std::map<std::string, std::shared_ptr<Font>> cache;  // fonts are few; keep them and their atlases
  std::map<std::string, bool> reported;  // missing files already reported
  // The default faces once resolved (regular, bold): texts ask for them every frame.
  std::shared_ptr<Font> resolved[2];
  // Tells a face that was never looked up from one that failed, since both leave a null pointer in
  // resolved.
  bool tried[2] = {false, false};
};

// Built on the first call, so it is ready even when another static initialiser asks for a font.
Defaults& D() {
  static Defaults d;
  return d;
}

// What the atlases hold: Latin text, common punctuation and the euro sign.
constexpr std::pair<int, int> kRanges[] = {{32, 127}, {160, 384}, {0x2010, 0x2027}, {0x20AC, 0x20AD}};

// Fonts in files are named by path: absolute, under the content folder, or a system font
// file name ("DejaVuSans-Bold.ttf").
std::shared_ptr<Font> LoadNamed(const std::string& name, std::string& error) {
  // An absolute path is tried as it is. A relative one is looked for in the content folder, then
  // its fonts subfolder, then beside the regular default face, so moving that default also moves
  // the last place searched.
  std::filesystem::path p(name);
  std::vector<std::filesystem::path> tries = {p};
  if (p.is_relative()) {
    tries = {Application::contentPath() / p, Application::contentPath() / "fonts" / p,
             D().regular.parent_path() / p};
  }
  // With an error code, exists reports an unreadable location as not found instead of throwing.
  std::error_code ec;
  for (const auto& t : tries)
    if (std::filesystem::exists(t, ec)) {
      // The first file that exists decides: if it cannot be loaded the search ends with an error
      // and later folders are not tried.
      if (auto f = Font::Load(t)) return f;
      error = "font file '" + t.string() + "' is not a TrueType font";
      return nullptr;
    }
  error = "no font file '" + name + "' (looked under the content folder and " + D().regular.parent_path().string() + ")";
  return nullptr;
}

const bool kLoaderRegistered = [] {
  AssetLoaders::Register<Font>("font", &LoadNamed);
  return true;
}();

}  // namespace

// ============================================================ loading

Font::Font(std::string name, std::vector<uint8_t> data)
    : name_(std::move(name)), data_(std::move(data)), info_(std::make_unique<Info>()) {}

// Defined here, where Info is complete, because unique_ptr needs the full type to delete it.
Font::~Font() = default;

// The key is the string as given, so two spellings of one path load two separate fonts. Only
// successes enter the cache; a failed path is read again on each call, though its error is logged
// once.
std::shared_ptr<Font> Font::Load(const std::string& fileName) {
  auto& d = D();
  // The lookup comes first and builds nothing: callers ask every frame.
  if (auto it = d.cache.find(fileName); it != d.cache.end()) return it->second;
  const std::filesystem::path path(fileName);
  const std::string& key = fileName;

  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  auto font = std::make_shared<Font>(path.filename().string(), std::move(bytes));
  // stb keeps this pointer instead of copying the file, so it must point into the font's own
  // data_, which has to stay unchanged for as long as the font lives.
  const unsigned char* data = font->data_.data();
  // A missing and an empty file both leave data_ empty and take the failure path without stb
  // reading a null buffer.
  int offset = font->data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || !stbtt_InitFont(&font->info_->font, data, offset)) {
    // Report each bad file once; texts using it stay invisible and the game goes on.
    if (!d.reported[key]) {
      d.reported[key] = true;
      Debug::LogError(std::string("UI: cannot load font '") + key + "' (" +
                      (in ? "not a TrueType font" : "file not found") + "); texts using it are not drawn");
    }
    return nullptr;
  }
  stbtt_GetFontVMetrics(&font->info_->font, &font->ascent_, &font->descent_, &font->lineGap_);
  d.cache[key] = font;
  return font;
}

std::shared_ptr<Font> Font::Default(bool bold) {
  auto& d = D();
  const int i = bold ? 1 : 0;
  // A failed lookup is remembered too, so a missing default costs one file access and not one per
  // frame. It is tried again only after ForgetDefaults.
  if (!d.tried[i]) {
    d.resolved[i] = Load(DefaultPath(bold));
    d.tried[i] = true;
  }
  return d.resolved[i];
}

std::string Font::DefaultPath(bool bold) { return (bold ? D().bold : D().regular).string(); }

void Font::SetDefaultPaths(std::string regular, std::string bold) {
  D().regular = std::move(regular);
  D().bold = std::move(bold);
  ForgetDefaults();
}

// Pointer and flag are reset together; with tried left set, Default would keep returning null. The
// path cache is untouched, so a face already loaded is found there again.
void Font::ForgetDefaults() {
  for (int i = 0; i < 2; ++i) {
    D().resolved[i].reset();
    D().tried[i] = false;
  }
}

// Clearing resolved as well matters because it holds its own references. Fonts still held by
// callers stay alive, but the next Load reads the file afresh.
void Font::ClearCache() {
  D().cache.clear();
  D().reported.clear();
  ForgetDefaults();
}

// ============================================================ metrics

float Font::Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&info_->font, size); }

// stb returns 0 for a character the font lacks, and '?' then stands in for it; the result is 0
// only if '?' is missing too. The substitute is cached under the original codepoint, so the
// fallback is searched for once.
int Font::GlyphIndex(uint32_t codepoint) const {
  if (codepoint < 128) {
    if (!asciiReady_) {
      // The array starts as zeros, and 0 is a valid answer, so it must be filled with -1 before
      // the first lookup.
      for (int& g : asciiIndex_) g = -1;
      asciiReady_ = true;
    }
    int& g = asciiIndex_[codepoint];
    if (g < 0) {
      g = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint));
      if (g == 0 && codepoint != '?') g = stbtt_FindGlyphIndex(&info_->font, '?');
    }
    return g;
  }
  auto it = glyphIndex_.find(codepoint);
  if (it != glyphIndex_.end()) return it->second;
  int g = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint));
  if (g == 0 && codepoint != '?') g = stbtt_FindGlyphIndex(&info_->font, '?');
  glyphIndex_[codepoint] = g;
  return g;
}

// Asks the font directly, since GlyphIndex would hide a missing character behind '?'.
bool Font::HasGlyph(uint32_t codepoint) const {
  return stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint)) != 0;
}

float Font::Advance(uint32_t codepoint, float size) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info_->font, GlyphIndex(codepoint), &advance, &bearing);
  return static_cast<float>(advance) * Scale(size);
}

float Font::Kerning(uint32_t left, uint32_t right, float size) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&info_->font, GlyphIndex(left), GlyphIndex(right))) *
         Scale(size);
}

// ============================================================ atlases

int Font::BakeSize(float size, float pixelsPerUnit) {
  // Coarse steps keep the number of atlases small; above 160 px quads are scaled up.
  int px = static_cast<int>(std::ceil(size * pixelsPerUnit));
  // Rounds up to a multiple of the step for its size band: 23 becomes 24, 33 becomes 36 and 100
  // becomes 104.
  px = std::clamp(px, 6, 160);
  int step = px <= 24 ? 2 : (px <= 64 ? 4 : 8);
  return (px + step - 1) / step * step;
}

// Clamping comes before the lookup, so out-of-range sizes share the atlas at the limit. References
// returned earlier stay valid because a std::map does not move its entries when others are added.
const Font::Atlas& Font::AtlasFor(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 256);
  auto [it, made] = atlases_.try_emplace(pixelSize);
  if (made) {
    it->second.pixelSize = pixelSize;
    Bake(it->second);
  }
  return it->second;
}

void Font::Bake(Atlas& atlas) const {
  std::vector<stbtt_pack_range> ranges;
  std::vector<std::vector<stbtt_packedchar>> chars;
  for (auto [first, last] : kRanges) {
    // Ranges exclude their last value, so {32, 127} gives 95 characters. The pointer taken from
    // this buffer survives growth of the outer vector, because moving an inner vector keeps its
    // storage.
    chars.emplace_back(static_cast<size_t>(last - first));
    stbtt_pack_range r{};
    // Marks the size as pixels per em, matching Scale; a plain positive size would mean the height
    // from ascent to descent.
    r.font_size = STBTT_POINT_SIZE(static_cast<float>(atlas.pixelSize));
    r.first_unicode_codepoint_in_range = first;
    r.num_chars = last - first;
    r.chardata_for_range = chars.back().data();
    ranges.push_back(r);
  }
  int side = 256;
  std::vector<uint8_t> pixels;
  // Repacks from scratch into a texture of doubled side until everything fits: 256, 512 and so on
  // up to 4096, where whatever fitted is kept.
  for (;; side *= 2) {
    pixels.assign(static_cast<size_t>(side) * side, 0);
    stbtt_pack_context ctx;
    if (!stbtt_PackBegin(&ctx, pixels.data(), side, side, 0, 2, nullptr)) break;
    int ok = stbtt_PackFontRanges(&ctx, data_.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&ctx);
    if (ok || side >= 4096) break;
  }
  // Texture rows run bottom-up; stb packs top-down.
  auto tex = std::make_shared<Texture2D>(side, side, TextureFormat::Alpha8);
  tex->SetName(name_ + " " + std::to_string(atlas.pixelSize) + "px");
  tex->SetWrapMode(TextureWrapMode::Clamp);
  auto raw = tex->rawData();
  for (int y = 0; y < side; ++y)
    std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(y) * side, side,
                raw.begin() + static_cast<ptrdiff_t>(side - 1 - y) * side);
  tex->Apply();
  float inv = 1.0f / static_cast<float>(side);
  for (size_t r = 0; r < ranges.size(); ++r)
    for (int i = 0; i < ranges[r].num_chars; ++i) {
      const stbtt_packedchar& pc = chars[r][static_cast<size_t>(i)];
      Glyph g;
      // stb measures y downwards from the baseline, so signs flip and top and bottom swap: yoff
      // -12 and yoff2 3 become a box from -3 to 12.
      g.box = Rect::MinMaxRect(pc.xoff, -pc.yoff2, pc.xoff2, -pc.yoff);
      // Matches the row flip above: in a 256 px atlas, rows 64 to 96 become v from 0.625 to 0.75.
      g.uv = Rect::MinMaxRect(pc.x0 * inv, 1.0f - pc.y1 * inv, pc.x1 * inv, 1.0f - pc.y0 * inv);
      g.advance = pc.xadvance;
      atlas.glyphs[static_cast<uint32_t>(ranges[r].first_unicode_codepoint_in_range + i)] = g;
    }
  atlas.texture = std::move(tex);
}

}  // namespace eng

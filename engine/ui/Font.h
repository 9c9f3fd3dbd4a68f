#pragma once
// A TrueType font (stb_truetype): metrics for laying out text at any size and glyph atlases
// baked per pixel size for drawing. The defaults are DejaVu Sans and DejaVu Sans Bold from the
// system font folder; SetDefaultPaths points them elsewhere. A font that cannot be read gives
// a "UI: ..." error and no font (texts without a font draw nothing; the game goes on).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"

namespace eng {

class Texture2D;

class Font {
 public:
  // One glyph of an atlas: its box relative to the pen on the baseline (y up) and its uv box,
  // both at the atlas's pixel size.
  struct Glyph {
    Rect box;
    Rect uv;
    float advance = 0.0f;
  };
  struct Atlas {
    int pixelSize = 0;
    std::shared_ptr<Texture2D> texture;
    std::unordered_map<uint32_t, Glyph> glyphs;
  };

  // Null (and an error) when the file is missing or not a font. Loaded fonts are shared.
  // Paths are strings here (a std::filesystem::path converts) to keep <filesystem> out of the UI headers.
  static std::shared_ptr<Font> Load(const std::string& path);
  static std::shared_ptr<Font> Default(bool bold = false);
  static void SetDefaultPaths(std::string regular, std::string bold);
  static std::string DefaultPath(bool bold);
  // Forgets shared fonts (tests that swap font files).
  static void ClearCache();

  const std::string& name() const { return name_; }

  // ---- metrics at a font size (pixels per em) ----
  float Ascent(float size) const { return ascent_ * Scale(size); }
  float Descent(float size) const { return descent_ * Scale(size); }  // negative
  float LineHeight(float size) const { return (ascent_ - descent_ + lineGap_) * Scale(size); }
  float Advance(uint32_t codepoint, float size) const;
  float Kerning(uint32_t left, uint32_t right, float size) const;
  bool HasGlyph(uint32_t codepoint) const;

  // Baked on first use; glyphs outside the baked ranges draw as '?'.
  const Atlas& AtlasFor(int pixelSize);
  // The atlas size a text of `size` units should use when one unit is `pixelsPerUnit` pixels.
  static int BakeSize(float size, float pixelsPerUnit);

  Font(std::string name, std::vector<uint8_t> data);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

 private:
  static void ForgetDefaults();
  float Scale(float size) const;
  int GlyphIndex(uint32_t codepoint) const;
  void Bake(Atlas& atlas) const;

  std::string name_;
  std::vector<uint8_t> data_;
  struct Info;
  std::unique_ptr<Info> info_;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
  mutable std::unordered_map<uint32_t, int> glyphIndex_;
  // Plain ASCII looked up without the map (-1 = not yet): a clock's first new digit must not
  // touch the heap mid-level.
  mutable int asciiIndex_[128] = {};
  mutable bool asciiReady_ = false;
  std::map<int, Atlas> atlases_;
};

}  // namespace eng

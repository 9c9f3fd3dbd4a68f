#pragma once
// Text for the test scenes: a baked DejaVu atlas (Alpha8) drawn as glyph quads through UIBatch,
// the way the UI module draws labels.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UIBatch.h"

namespace eng::test {

class TestText {
 public:
  // False when the font file cannot be read (the caller skips text).
  bool Load(const std::string& fontPath, float pixelHeight);
  // Baseline at (x, y) in reference pixels; returns the advance width.
  float Draw(UIBatch& ui, float x, float y, const std::string& text, float size, Color color) const;
  float Measure(const std::string& text, float size) const;
  // Centred on (cx, baseline y) with a soft drop shadow.
  void DrawCentered(UIBatch& ui, float cx, float y, const std::string& text, float size, Color color,
                    Color shadow) const;

 private:
  std::shared_ptr<Texture2D> atlas_;
  std::vector<unsigned char> chars_;  // stbtt_bakedchar array, opaque here
  float bakedHeight_ = 0;
};

}  // namespace eng::test

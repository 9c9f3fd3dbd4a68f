#pragma once
// A small RGBA picture drawn by code: anti-aliased discs, rings, rounded boxes, capsules and
// triangles blended over what is there. Rows are stored top first, as PNG files want them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace icongen {

class Canvas {
 public:
  Canvas(int width, int height, eng::Color fill = {0, 0, 0, 0});

  int width() const { return w_; }
  int height() const { return h_; }
  eng::Color At(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  void Set(int x, int y, eng::Color c) { px_[static_cast<size_t>(y) * w_ + x] = c; }
  // Blends c over the pixel with the given coverage (0..1).
  void Blend(int x, int y, eng::Color c, float coverage);

  void Disc(float cx, float cy, float r, eng::Color c);
  void Ring(float cx, float cy, float r, float width, eng::Color c);
  void Box(float x0, float y0, float x1, float y1, float radius, eng::Color c);
  void Capsule(float ax, float ay, float bx, float by, float r, eng::Color c);
  void Triangle(float ax, float ay, float bx, float by, float cx, float cy, eng::Color c);

  bool WritePNG(const std::string& path) const;

 private:
  // Coverage from a signed distance (negative inside), one pixel of soft edge.
  template <typename Dist>
  void Shape(float x0, float y0, float x1, float y1, eng::Color c, Dist dist);

  int w_, h_;
  std::vector<eng::Color> px_;
};

}  // namespace icongen

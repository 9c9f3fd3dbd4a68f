/*
 * Draws anti-aliased shapes into a pixel array and saves it as a PNG. Each shape passes its
 * bounding box and a signed distance function to Shape, which turns the distance at every pixel
 * centre into coverage and hands it to Blend. Blend composites over the stored pixel, so the order
 * of calls decides what ends up on top.
 */
#include "tools/icongen/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace icongen {

Canvas::Canvas(int width, int height, eng::Color fill) : w_(width), h_(height), px_(static_cast<size_t>(width) * height, fill) {}

void Canvas::Blend(int x, int y, eng::Color c, float coverage) {
  // Shape passes raw values, negative outside and well above 1 deep inside, and relies on this
  // line and the next to limit them.
  if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0) return;
  float a = c.a * std::min(coverage, 1.0f);
  eng::Color& d = px_[static_cast<size_t>(y) * w_ + x];
  // Colours are stored without alpha multiplied in, so the mix is weighted by alpha and divided by
  // outA. On an empty pixel the result is exactly the colour of c, which keeps soft edges from
  // darkening.
  float outA = a + d.a * (1 - a);
  if (outA <= 0) return;
  auto mix = [&](float s, float t) { return (s * a + t * d.a * (1 - a)) / outA; };
  d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA};
}

template <typename Dist>
void Canvas::Shape(float x0, float y0, float x1, float y1, eng::Color c, Dist dist) {
  // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel past
  // the outline. Clamping to the canvas makes the loops empty for a shape wholly outside.
  int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1), iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  int ix1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)) + 1), iy1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) Blend(x, y, c, 0.5f - dist(x + 0.5f, y + 0.5f));
}

void Canvas::Disc(float cx, float cy, float r, eng::Color c) {
  Shape(cx - r, cy - r, cx + r, cy + r, c, [&](float x, float y) { return std::hypot(x - cx, y - cy) - r; });
}

// r is the middle of the band, which extends width / 2 to either side of it.
void Canvas::Ring(float cx, float cy, float r, float width, eng::Color c) {
  Shape(cx - r - width, cy - r - width, cx + r + width, cy + r + width, c,
        [&](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width / 2; });
}

void Canvas::Box(float x0, float y0, float x1, float y1, float radius, eng::Color c) {
  // hx and hy are the half sizes less the corner radius. For a box from 0 to 10 with radius 2, hx
  // is 3; at the edge point (10, 5) qx is 2 and qy is -3, so the distance is 2 + 0 - 2 = 0. The
  // radius should not exceed half the shorter side.
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  Shape(x0, y0, x1, y1, c, [&](float x, float y) {
    float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
  });
}

void Canvas::Capsule(float ax, float ay, float bx, float by, float r, eng::Color c) {
  Shape(std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r, c, [&](float x, float y) {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    // t is the nearest point along the segment, held between its ends. The small minimum avoids
    // dividing by zero when both ends coincide, and the shape is then a disc.
    float t = std::clamp((px * dx + py * dy) / std::max(dx * dx + dy * dy, 1e-6f), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t) - r;
  });
}

void Canvas::Triangle(float ax, float ay, float bx, float by, float cx, float cy, eng::Color c) {
  auto edge = [](float x, float y, float x0, float y0, float x1, float y1) {
    float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    return ((x - x0) * dy - (y - y0) * dx) / len;
  };
  // The third corner must lie on the negative side of the first edge; s flips all three edges when
  // it does not. No two corners may coincide, as edge divides by the length.
  float s = edge(cx, cy, ax, ay, bx, by) > 0 ? -1.0f : 1.0f;  // either winding
  Shape(std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}), std::max({ay, by, cy}), c,
        [&](float x, float y) {
          return std::max({s * edge(x, y, ax, ay, bx, by), s * edge(x, y, bx, by, cx, cy), s * edge(x, y, cx, cy, ax, ay)});
        });
}

bool Canvas::WritePNG(const std::string& path) const {
  std::vector<uint8_t> rgba(px_.size() * 4);
  // Channels may exceed 1, as the skin grain can push them there; without the clamp they would
  // wrap round in a byte.
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (size_t i = 0; i < px_.size(); ++i) {
    rgba[i * 4 + 0] = byte(px_[i].r);
    rgba[i * 4 + 1] = byte(px_[i].g);
    rgba[i * 4 + 2] = byte(px_[i].b);
    rgba[i * 4 + 3] = byte(px_[i].a);
  }
  return eng::Texture2D::WritePNG(path, w_, h_, rgba);
}

}  // namespace icongen

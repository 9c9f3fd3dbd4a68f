#pragma once
// 2D rectangle from its minimum corner (x, y) with width and height (y up, as in UI space).
// Contains includes the minimum edges and excludes the maximum ones.
#include "engine/math/Vector2.h"

namespace eng {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float inX, float inY, float inWidth, float inHeight)
      : x(inX), y(inY), width(inWidth), height(inHeight) {}
  constexpr Rect(Vector2 inPosition, Vector2 inSize)
      : x(inPosition.x), y(inPosition.y), width(inSize.x), height(inSize.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  // Edges as stored: with a negative width xMax() is left of xMin().
  constexpr float xMin() const { return x; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMin() const { return y; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  // Setters keep the opposite edge where it is.
  constexpr void SetXMin(float v) { float xm = xMax(); x = v; width = xm - v; }
  constexpr void SetXMax(float v) { width = v - x; }
  constexpr void SetYMin(float v) { float ym = yMax(); y = v; height = ym - v; }
  constexpr void SetYMax(float v) { height = v - y; }
  constexpr void SetPosition(Vector2 p) { x = p.x; y = p.y; }
  constexpr void SetSize(Vector2 s) { width = s.x; height = s.y; }
  constexpr void SetCenter(Vector2 c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }

  // Same rectangle with non-negative width and height.
  constexpr Rect normalizedRect() const {
    return MinMaxRect(Mathf::Min(x, x + width), Mathf::Min(y, y + height),
                      Mathf::Max(x, x + width), Mathf::Max(y, y + height));
  }
  // Without allowInverse a rectangle with negative width or height contains nothing.
  constexpr bool Contains(Vector2 p, bool allowInverse = false) const {
    if (allowInverse) return normalizedRect().Contains(p);
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  // Strict overlap: rectangles that only share an edge do not overlap.
  constexpr bool Overlaps(const Rect& o, bool allowInverse = false) const {
    if (allowInverse) return normalizedRect().Overlaps(o.normalizedRect());
    return o.x + o.width > x && o.x < x + width && o.y + o.height > y && o.y < y + height;
  }
  // (0,0) at the minimum corner, (1,1) at the maximum one.
  static constexpr Vector2 NormalizedToPoint(const Rect& r, Vector2 n) {
    return {r.x + r.width * n.x, r.y + r.height * n.y};
  }
  static constexpr Vector2 PointToNormalized(const Rect& r, Vector2 p) {
    return {Mathf::InverseLerp(r.x, r.x + r.width, p.x), Mathf::InverseLerp(r.y, r.y + r.height, p.y)};
  }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace eng

/*
 * Holds the line's points and, on Submit, turns them into world-space ribbon points with blended
 * width and colour, which go to SubmitRibbon along with a default unlit material.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/LineGeometry.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace eng {

namespace {
const Material& DefaultLineMaterial() {
  static const Material m(Shader::Unlit(), "Default-Line");
  return m;
}
}  // namespace

// A negative count empties the line.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count))); }

// Unlike in SetPosition, a bad index here is silent and gives zero.
Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("RENDER: LineRenderer on '" + gameObject()->name() + "': position index " +
                    std::to_string(index) + " is outside 0.." + std::to_string(positionCount() - 1) +
                    "; raise positionCount first");
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

// Does not check the index; callers keep it within 0..positionCount-1.
Vector3 LineRenderer::WorldPoint(int index) const {
  const Vector3& p = positions_[static_cast<size_t>(index)];
  return useWorldSpace_ ? p : transform()->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
  if (positions_.empty()) return Bounds(transform()->position(), Vector3::zero());
  Bounds b(WorldPoint(0), Vector3::zero());
  for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPoint(i));
  // The box so far holds only the centre line; the ribbon's width reaches beyond it.
  b.Expand(widest());
  return b;
}

void LineRenderer::Submit(DrawList& list) const {
  const int n = positionCount();
  if (n < 2) return;
  static std::vector<LineGeometry::Point> pts;  // scratch kept between frames (main thread only)
  // Old entries survive the resize, so the loop must set every field.
  pts.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Runs from 0 to 1 by index, not by length: with five points, the third gets 0.5. The early
    // return for n < 2 keeps the divisor above zero.
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    auto& p = pts[static_cast<size_t>(i)];
    p.position = WorldPoint(i);
    p.width = WidthAt(t);
    p.color = ColorAt(t);
    p.u = t;
  }
  SubmitRibbon(list, pts, loop_, DefaultLineMaterial());
}

}  // namespace eng

ENG_REGISTER(eng::LineRenderer);
ENG_REGISTER(eng::RibbonRenderer);

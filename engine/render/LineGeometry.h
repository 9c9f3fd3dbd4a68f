#pragma once
// Camera-facing ribbons through a list of points (LineRenderer, TrailRenderer): each point gets a
// width and a colour; the ribbon turns to face the viewer at every point.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderDevice.h"

namespace eng {

class DrawList;

class LineGeometry {
 public:
  struct Point {
    Vector3 position;
    float width = 0.1f;
    Color color = Color::white();
    float u = 0.0f;  // texture coordinate along the ribbon
  };
  // Appends the ribbon; fewer than two distinct points make nothing.
  static void BuildStrip(const DrawList& view, const std::vector<Point>& points, bool loop,
                         std::vector<RenderVertex>& vertices, std::vector<uint32_t>& indices);
};

}  // namespace eng

#pragma once
// Geometry a graphic hands to the UI batcher: vertices in the graphic's local space, three
// indices per triangle.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderDevice.h"

namespace eng {

struct UIMesh {
  std::vector<RenderVertex> vertices;
  std::vector<uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  uint32_t AddVertex(Vector2 position, Vector2 uv, Color color) {
    RenderVertex v;
    v.position = {position.x, position.y, 0.0f};
    v.normal = {0.0f, 0.0f, -1.0f};
    v.uv = uv;
    v.color = color;
    vertices.push_back(v);
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  // An axis-aligned quad with its uv rectangle.
  void AddQuad(const Rect& r, const Rect& uv, Color color) {
    uint32_t i0 = AddVertex(r.min(), uv.min(), color);
    uint32_t i1 = AddVertex({r.xMin(), r.yMax()}, {uv.xMin(), uv.yMax()}, color);
    uint32_t i2 = AddVertex(r.max(), uv.max(), color);
    uint32_t i3 = AddVertex({r.xMax(), r.yMin()}, {uv.xMax(), uv.yMin()}, color);
    AddTriangle(i0, i1, i2);
    AddTriangle(i2, i3, i0);
  }
  // Total area of the triangles (for checks of fill geometry).
  float Area() const {
    float sum = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vector3& a = vertices[indices[i]].position;
      const Vector3& b = vertices[indices[i + 1]].position;
      const Vector3& c = vertices[indices[i + 2]].position;
      float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      sum += (cross < 0 ? -cross : cross) * 0.5f;
    }
    return sum;
  }
};

}  // namespace eng

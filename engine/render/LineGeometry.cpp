/*
 * Turns a list of points into a band of quads: two vertices per point, pushed apart at right
 * angles to both the line and the view, then two triangles per gap between points.
 */
#include "engine/render/LineGeometry.h"

#include "engine/render/DrawList.h"

namespace eng {

void LineGeometry::BuildStrip(const DrawList& view, const std::vector<Point>& in, bool loop,
                              std::vector<RenderVertex>& vertices, std::vector<uint32_t>& indices) {
  static std::vector<Point> pts;  // scratch kept between frames; drawing is main-thread only
  pts.clear();
  // Points within 0.00001 units of the last one kept are dropped, since they would give no usable
  // tangent.
  for (const Point& p : in)
    if (pts.empty() || (p.position - pts.back().position).sqrMagnitude() > 1e-10f) pts.push_back(p);
  if (loop && pts.size() > 2) pts.push_back(pts.front());
  if (pts.size() < 2) return;
  const auto base = static_cast<uint32_t>(vertices.size());
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    Vector3 prev = pts[i > 0 ? i - 1 : 0].position, next = pts[i + 1 < n ? i + 1 : n - 1].position;
    Vector3 tangent = (next - prev).normalized();
    Vector3 side = Vector3::Cross(tangent, view.ToViewer(pts[i].position)).normalized();
    // A line pointing straight at the viewer leaves a zero cross product, so up stands in.
    if (side == Vector3::zero()) side = Vector3::up();
    Vector3 offset = side * (pts[i].width * 0.5f);
    RenderVertex a, b;
    a.position = pts[i].position - offset;
    b.position = pts[i].position + offset;
    a.normal = b.normal = view.ToViewer(pts[i].position);
    a.color = b.color = pts[i].color;
    a.uv = {pts[i].u, 0.0f};
    b.uv = {pts[i].u, 1.0f};
    vertices.push_back(a);
    vertices.push_back(b);
  }
  // With base 10 and three points, the triangles are 10 11 13, 10 13 12, 12 13 15 and 12 15 14.
  for (uint32_t i = 0; i + 1 < n; ++i) {
    uint32_t k = base + i * 2;
    indices.insert(indices.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
  }
}

}  // namespace eng

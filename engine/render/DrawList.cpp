/*
 * Collects one camera's draws and packs dynamic geometry into shared vertex and index arrays,
 * which each item addresses by start and count.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Transform.h"

namespace eng {

Vector3 DrawList::cameraPosition() const { return camera_->transform()->position(); }

Vector3 DrawList::ToViewer(const Vector3& point) const {
  if (camera_->orthographic()) return -camera_->transform()->forward();
  Vector3 d = (cameraPosition() - point).normalized();
  // A point at the camera itself gives no direction, so the camera's back is used.
  return d == Vector3::zero() ? -camera_->transform()->forward() : d;
}

void DrawList::AddGeometry(DrawItem item, const std::vector<RenderVertex>& vertices,
                           const std::vector<uint32_t>& indices) {
  if (vertices.empty() || indices.empty()) return;
  item.mesh = nullptr;
  // Starts are taken before the arrays grow: after 100 vertices, a quad gets vertexStart 100 and
  // keeps its own indices 0..3.
  item.vertexStart = static_cast<uint32_t>(vertices_.size());
  item.vertexCount = static_cast<uint32_t>(vertices.size());
  item.indexStart = static_cast<uint32_t>(indices_.size());
  item.indexCount = static_cast<uint32_t>(indices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  items_.push_back(item);
}

void DrawList::Clear() {
  items_.clear();
  vertices_.clear();
  indices_.clear();
}

}  // namespace eng

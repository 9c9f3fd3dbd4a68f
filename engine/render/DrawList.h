#pragma once
// What one camera draws this frame: mesh draws and geometry made for this camera (lines, trails,
// particles), each with its material. Renderers fill it; RenderSystem sorts and draws it.
#include <cstdint>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderDevice.h"

namespace eng {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;

class Renderer;

struct DrawItem {
  const Renderer* owner = nullptr;
  const Material* material = nullptr;
  const MaterialPropertyBlock* slotBlock = nullptr;      // per material slot, wins
  const MaterialPropertyBlock* rendererBlock = nullptr;  // whole renderer
  const Mesh* mesh = nullptr;                            // null: dynamic geometry below
  int subMesh = 0;
  uint32_t vertexStart = 0, vertexCount = 0, indexStart = 0, indexCount = 0;
  Matrix4x4 model = Matrix4x4::identity();
  float distance = 0.0f;  // from the camera, for sorting transparent draws
  int queue = 2000;
  int sortingOrder = 0;
  bool castsShadow = false;
};

class DrawList {
 public:
  explicit DrawList(const Camera& camera) : camera_(&camera) {}
  const Camera& camera() const { return *camera_; }
  // Empties the list for another camera, keeping its storage (one list serves every frame).
  void Begin(const Camera& camera) {
    camera_ = &camera;
    Clear();
  }
  Vector3 cameraPosition() const;
  // Unit vector from a world point towards the viewer (the camera's back for orthographic).
  Vector3 ToViewer(const Vector3& point) const;

  void AddMesh(const DrawItem& item) { items_.push_back(item); }
  // Dynamic geometry: indices are relative to the first vertex added.
  void AddGeometry(DrawItem item, const std::vector<RenderVertex>& vertices, const std::vector<uint32_t>& indices);

  std::vector<DrawItem>& items() { return items_; }
  const std::vector<RenderVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  void Clear();

 private:
  const Camera* camera_;
  std::vector<DrawItem> items_;
  std::vector<RenderVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace eng

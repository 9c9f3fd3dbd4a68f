#pragma once
// An editable triangle mesh: vertices, normals, uv, colours and one or more sub-meshes (one per
// material slot). Meshes are shared assets (std::shared_ptr); a MeshFilter hands out its own
// copy when a script edits it. Setting vertices recomputes the bounds; the GPU copy is refreshed
// on the next draw after any change.
//
// Winding: a triangle's front face is the side from which its vertices run clockwise (left-handed
// world); its face normal is Cross(b - a, c - a).
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderDevice.h"

namespace eng {

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string_view name) : name_(name) {}
  // A copy gets its own GPU buffers.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  // The built-in shapes by name, shared: "cube", "sphere", "capsule", "cylinder", "plane", "quad"
  // (case does not matter). Null for any other name.
  static std::shared_ptr<Mesh> Builtin(std::string_view name);
  static std::vector<std::string> BuiltinNames();

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }

  // ---- data ----
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Color>& colors() const { return colors_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  void SetVertices(std::vector<Vector3> vertices);
  void SetNormals(std::vector<Vector3> normals);
  void SetUV(std::vector<Vector2> uv);
  void SetColors(std::vector<Color> colors);

  // All sub-meshes' triangles, in order (three indices per triangle).
  std::vector<int> triangles() const;
  // Replaces every sub-mesh with one. Refused (error, mesh unchanged) when the count is not a
  // multiple of three or an index is outside the vertices.
  bool SetTriangles(std::vector<int> triangles);
  bool SetTriangles(std::vector<int> triangles, int subMesh);
  const std::vector<int>& GetTriangles(int subMesh) const;
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  void Clear();
  // Replaces vertices, normals, uv and the triangles (one sub-mesh) in place, keeping the storage:
  // a mesh rebuilt every frame stops allocating once it has held as much. Refused like
  // SetTriangles, with the mesh unchanged.
  bool SetGeometry(std::span<const Vector3> vertices, std::span<const Vector3> normals,
                   std::span<const Vector2> uv, std::span<const int> triangles);

  // Smooth normals: face normals summed (area weighted) at each shared vertex.
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }

  // A coarser version drawn when the mesh covers few pixels (the built-in round shapes have
  // one). Copies do not keep it: an edited copy would no longer match it.
  const std::shared_ptr<Mesh>& lowDetail() const { return lowDetail_; }
  void SetLowDetail(std::shared_ptr<Mesh> mesh) { lowDetail_ = std::move(mesh); }

  // ---- for the renderer ----
  uint32_t version() const { return version_; }
  // Uploads to the device when the device or the data changed; returns the device's mesh id.
  uint32_t Prepare(RenderDevice& device) const;
  // First index and index count of a sub-mesh in the uploaded index buffer.
  void SubMeshRange(int subMesh, uint32_t& first, uint32_t& count) const;

 private:
  bool ValidTriangles(std::span<const int> triangles, int vertexCount) const;
  void Touch() { ++version_; }

  std::string name_ = "Mesh";
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<int>> subMeshes_{1};
  Bounds bounds_;
  std::shared_ptr<Mesh> lowDetail_;
  uint32_t version_ = 1;
  mutable GpuSlot gpu_;
};

}  // namespace eng

/*
 * Edits vertex arrays and per-sub-mesh index lists on the CPU and turns them into one vertex
 * buffer and one index buffer on demand. Data edits end in Touch, which raises version_; Prepare
 * compares it with the version kept in gpu_ and uploads only when they differ or the device has
 * changed. Triangle setters check indices against the vertices, so the vertices have to be set
 * first. Prepare joins the sub-mesh lists in order, and SubMeshRange depends on that order.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Debug.h"

namespace eng {

// gpu_ is left at its default instead of being copied: each mesh destroys the id in its own slot,
// so a shared id would be destroyed twice.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      colors_(other.colors_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_) {}

Mesh::~Mesh() {
  RenderDevice* device = RenderDevice::Current();
  // An id means something only to the device that issued it, so nothing is released when there is
  // no current device or a different one.
  if (device && device->Owns(gpu_)) device->DestroyMesh(gpu_.id);
}

// ============================================================ data

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
  Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  Touch();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  Touch();
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

// The vertex count is a parameter so that SetGeometry can check against incoming vertices before
// it stores them. An empty list passes, since 0 is a multiple of 3 and there is no index to test.
bool Mesh::ValidTriangles(std::span<const int> triangles, int vertexCount) const {
  if (triangles.size() % 3 != 0) {
    Debug::LogError("RENDER: mesh '" + name_ + "': triangle index count " + std::to_string(triangles.size()) +
                    " is not a multiple of 3");
    return false;
  }
  for (int i : triangles) {
    if (i < 0 || i >= vertexCount) {
      Debug::LogError("RENDER: mesh '" + name_ + "': triangle index " + std::to_string(i) +
                      " is outside the " + std::to_string(vertexCount) + " vertices; set the vertices first");
      return false;
    }
  }
  return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
  if (!ValidTriangles(triangles, vertexCount())) return false;
  subMeshes_.assign(1, std::move(triangles));
  Touch();
  return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Debug::LogError("RENDER: mesh '" + name_ + "': sub-mesh " + std::to_string(subMesh) + " does not exist (" +
                    std::to_string(subMeshCount()) + "); call SetSubMeshCount first");
    return false;
  }
  if (!ValidTriangles(triangles, vertexCount())) return false;
  subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
  Touch();
  return true;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  // Static, so the reference returned for a sub-mesh that does not exist stays valid after the
  // call.
  static const std::vector<int> none;
  if (subMesh < 0 || subMesh >= subMeshCount()) return none;
  return subMeshes_[static_cast<size_t>(subMesh)];
}

void Mesh::SetSubMeshCount(int count) {
  // At least one sub-mesh is kept, so a count of 0 or -2 becomes 1. Shrinking drops the triangles
  // of the removed sub-meshes; growing adds empty ones.
  subMeshes_.resize(static_cast<size_t>(std::max(1, count)));
  Touch();
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  subMeshes_.assign(1, {});
  bounds_ = Bounds();
  Touch();
}

bool Mesh::SetGeometry(std::span<const Vector3> vertices, std::span<const Vector3> normals,
                       std::span<const Vector2> uv, std::span<const int> triangles) {
  // Checked before anything is written, which is what leaves the mesh unchanged on refusal.
  if (!ValidTriangles(triangles, static_cast<int>(vertices.size()))) return false;
  vertices_.assign(vertices.begin(), vertices.end());
  normals_.assign(normals.begin(), normals.end());
  uv_.assign(uv.begin(), uv.end());
  colors_.clear();
  // Resizing and assigning into the existing vector keeps its capacity; moving in a new vector
  // would give that up.
  subMeshes_.resize(1);
  subMeshes_[0].assign(triangles.begin(), triangles.end());
  RecalculateBounds();
  Touch();
  return true;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(vertices_.size(), Vector3::zero());
  for (auto& s : subMeshes_) {
    for (size_t t = 0; t + 2 < s.size(); t += 3) {
      int a = s[t], b = s[t + 1], c = s[t + 2];
      // The cross product is left unnormalized because its length is twice the triangle's area,
      // and that does the weighting. Legs of 1 and 2 at a right angle add a vector of length 2,
      // legs of 1 and 1 a vector of length 1.
      Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      n[a] += face;
      n[b] += face;
      n[c] += face;
    }
  }
  for (auto& v : n) v = v.normalized();
  normals_ = std::move(n);
  Touch();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

// ============================================================ GPU copy

namespace {
// Positions in whole ten-thousandths, so nearly equal floats compare equal: 0.5 and 0.50001 both
// become 5000. The defaulted comparison orders by x, then y, then z, which places equal positions
// side by side after sorting.
struct PositionKey {
  int64_t x, y, z;
  auto operator<=>(const PositionKey&) const = default;
};

// Vertices at one position (to 1e-4) share the sum of their normals. Sorting reused scratch
// instead of hashing keeps meshes rebuilt every frame off the heap.
void SmoothNormals(std::vector<RenderVertex>& verts) {
  static std::vector<std::pair<PositionKey, uint32_t>> order;
  order.resize(verts.size());
  for (size_t i = 0; i < verts.size(); ++i) {
    const Vector3& p = verts[i].position;
    order[i] = {PositionKey{std::llround(p.x * 1e4), std::llround(p.y * 1e4), std::llround(p.z * 1e4)},
                static_cast<uint32_t>(i)};
  }
  std::sort(order.begin(), order.end());
  // Each pass handles one run of equal keys: the first inner loop sums normals up to the end of
  // the run, the second writes the result back and moves from to the next run. Keys A, A, B take
  // two passes, over entries 0 to 1 and then entry 2.
  for (size_t from = 0; from < order.size();) {
    size_t to = from;
    Vector3 sum = Vector3::zero();
    for (; to < order.size() && order[to].first == order[from].first; ++to) sum += verts[order[to].second].normal;
    const Vector3 smooth = sum.normalized();
    for (; from < to; ++from) verts[order[from].second].smoothNormal = smooth;
  }
}
}  // namespace

uint32_t Mesh::Prepare(RenderDevice& device) const {
  if (device.Owns(gpu_) && gpu_.version == version_) return gpu_.id;
  // A new id is made only for a device that does not own the slot; otherwise the id stays and its
  // contents are replaced.
  if (!device.Owns(gpu_)) gpu_ = GpuSlot{device.serial(), device.CreateMesh(), 0};
  // Scratch kept between uploads (drawing is single-threaded): a mesh rebuilt every frame
  // uploads without allocating.
  static std::vector<RenderVertex> verts;
  static std::vector<uint32_t> indices;
  verts.resize(vertices_.size());
  for (size_t i = 0; i < verts.size(); ++i) {
    verts[i].position = vertices_[i];
    // Attribute arrays may be shorter than the vertices. With 4 vertices and 2 normals, vertices 2
    // and 3 get the up vector.
    verts[i].normal = i < normals_.size() ? normals_[i] : Vector3::up();
    verts[i].uv = i < uv_.size() ? uv_[i] : Vector2::zero();
    verts[i].color = i < colors_.size() ? colors_[i] : Color::white();
  }
  SmoothNormals(verts);
  // Vertices shrunk under existing triangles: those corners collapse onto vertex 0 instead of
  // reading past the buffer.
  indices.clear();
  if (!verts.empty())
    for (auto& s : subMeshes_)
      for (int i : s) indices.push_back(i >= 0 && i < vertexCount() ? static_cast<uint32_t>(i) : 0u);
  device.UpdateMesh(gpu_.id, verts, indices);
  gpu_.version = version_;
  return gpu_.id;
}

// Adds up the sizes of the sub-meshes before the wanted one: with index counts 6, 12 and 3,
// sub-mesh 2 gives first 18 and count 3. A sub-mesh that does not exist gets count 0. Without
// vertices both stay 0, matching the empty index buffer Prepare uploads.
void Mesh::SubMeshRange(int subMesh, uint32_t& first, uint32_t& count) const {
  first = 0;
  count = 0;
  if (vertices_.empty()) return;
  for (int i = 0; i < subMeshCount(); ++i) {
    auto n = static_cast<uint32_t>(subMeshes_[static_cast<size_t>(i)].size());
    if (i == subMesh) {
      count = n;
      return;
    }
    first += n;
  }
}

}  // namespace eng

/*
 * Turns a mesh and its materials into draw items, one per material slot, and adds them to the
 * DrawList. Submit takes the mesh from CurrentMesh, may swap it for the coarser one by its size on
 * screen, and then fills in the items. They refer to the mesh, the material and this renderer by
 * plain pointer, so those must outlive the use of the list.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderAssets.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace eng {
namespace {
// Below this size on screen (the bounding sphere's diameter) round shapes draw coarser.
constexpr float kLowDetailPixels = 72.0f;
// Scenes name meshes, materials and textures; the loaders come with the renderers.
const bool kAssetsRegistered = (RenderAssets::Register(), true);
}  // namespace

const Mesh* MeshRenderer::CurrentMesh() const {
  MeshFilter* f = GetComponent<MeshFilter>();
  // A filter with no mesh assigned falls back to mesh_, just as a missing filter does.
  return f && f->sharedMesh() ? f->sharedMesh().get() : mesh_.get();
}

Bounds MeshRenderer::bounds() const {
  const Mesh* mesh = CurrentMesh();
  const Matrix4x4& m = transform()->localToWorldMatrix();
  if (!mesh || mesh->vertexCount() == 0) return Bounds(m.GetPosition(), Vector3::zero());
  Vector3 lo = mesh->bounds().min(), hi = mesh->bounds().max();
  Bounds out(m.MultiplyPoint3x4(lo), Vector3::zero());
  // The bits of i pick the corner: i = 5 takes hi.x, lo.y and hi.z. Corner 0 already seeded the
  // box. All eight are transformed because under rotation any of them can be the outermost.
  for (int i = 1; i < 8; ++i)
    out.Encapsulate(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
  return out;
}

// Diameter on screen, in pixels, of a sphere around the bounds.
namespace {
float ScreenDiameter(const Camera& cam, const Bounds& b, float distance) {
  float radius = b.extents.magnitude();
  float h = cam.pixelRect().height;
  if (cam.orthographic()) return radius / std::max(cam.orthographicSize(), 1e-4f) * h;
  float t = std::tan(cam.fieldOfView() * 0.5f * Mathf::Deg2Rad);
  // At this distance half the view height is distance * t, so the diameter covers radius /
  // (distance * t) * h pixels. Radius 1 at distance 10 with a 90 degree view (t = 1) and 720
  // pixels gives 72. The lower limit avoids dividing by zero at the camera.
  return radius / std::max(distance * t, 1e-4f) * h;
}
}  // namespace

void MeshRenderer::Submit(DrawList& list) const {
  const Mesh* mesh = CurrentMesh();
  if (!mesh || mesh->vertexCount() == 0) return;
  const Matrix4x4& model = transform()->localToWorldMatrix();
  float distance = (model.GetPosition() - list.cameraPosition()).magnitude();
  if (mesh->lowDetail() && ScreenDiameter(list.camera(), bounds(), distance) < kLowDetailPixels)
    mesh = mesh->lowDetail().get();
  // At least one pass, so a renderer with no materials still submits its mesh.
  int slots = std::max(materialCount(), 1);
  for (int i = 0; i < slots; ++i) {
    DrawItem item;
    item.owner = this;
    item.material = &SlotMaterial(i);
    item.slotBlock = slotBlock(i);
    item.rendererBlock = rendererBlock();
    item.mesh = mesh;
    // With 3 slots and 2 sub-meshes the slots draw sub-meshes 0, 1 and 1.
    item.subMesh = std::min(i, mesh->subMeshCount() - 1);
    item.model = model;
    item.distance = distance;
    item.queue = item.material->renderQueue();
    item.sortingOrder = sortingOrder();
    item.castsShadow = castShadows() && !item.material->isTransparent();
    list.AddMesh(item);
  }
}

}  // namespace eng

ENG_REGISTER(eng::MeshRenderer);

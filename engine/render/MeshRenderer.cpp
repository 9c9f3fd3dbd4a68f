#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderAssets.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace eng {
namespace {
// Scenes name meshes, materials and textures; the loaders come with the renderers.
const bool kAssetsRegistered = (RenderAssets::Register(), true);
}  // namespace

const Mesh* MeshRenderer::CurrentMesh() const {
  MeshFilter* f = GetComponent<MeshFilter>();
  return f && f->sharedMesh() ? f->sharedMesh().get() : mesh_.get();
}

Bounds MeshRenderer::bounds() const {
  const Mesh* mesh = CurrentMesh();
  const Matrix4x4& m = transform()->localToWorldMatrix();
  if (!mesh || mesh->vertexCount() == 0) return Bounds(m.GetPosition(), Vector3::zero());
  Vector3 lo = mesh->bounds().min(), hi = mesh->bounds().max();
  Bounds out(m.MultiplyPoint3x4(lo), Vector3::zero());
  for (int i = 1; i < 8; ++i)
    out.Encapsulate(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
  return out;
}

void MeshRenderer::Submit(DrawList& list) const {
  const Mesh* mesh = CurrentMesh();
  if (!mesh || mesh->vertexCount() == 0) return;
  const Matrix4x4& model = transform()->localToWorldMatrix();
  float distance = (model.GetPosition() - list.cameraPosition()).magnitude();
  int slots = std::max(materialCount(), 1);
  for (int i = 0; i < slots; ++i) {
    DrawItem item;
    item.owner = this;
    item.material = &SlotMaterial(i);
    item.slotBlock = slotBlock(i);
    item.rendererBlock = rendererBlock();
    item.mesh = mesh;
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

#pragma once
// Draws the MeshFilter's mesh (or its own, without a filter) on the same object: sub-mesh i with material slot i. Extra slots
// draw the last sub-mesh again (an overlay material); an empty slot draws magenta.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
  ENG_REFLECT(MeshRenderer, Renderer, FIELDS(mesh_));

 public:
  // The mesh drawn when the object has no MeshFilter (scene files may name it here).
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  Bounds bounds() const override;
  void Submit(DrawList& list) const override;

 private:
  const Mesh* CurrentMesh() const;
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace eng

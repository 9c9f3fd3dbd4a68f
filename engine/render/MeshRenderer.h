#pragma once
// Draws the MeshFilter's mesh on the same object: sub-mesh i with material slot i. Extra slots
// draw the last sub-mesh again (an overlay material); an empty slot draws magenta.
#include "engine/render/Renderer.h"

namespace eng {

class Mesh;

class MeshRenderer : public Renderer {
 public:
  Bounds bounds() const override;
  void Submit(DrawList& list) const override;

 private:
  const Mesh* CurrentMesh() const;
};

}  // namespace eng

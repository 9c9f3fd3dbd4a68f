#pragma once
// Holds the mesh a MeshRenderer on the same object draws. sharedMesh() is the asset as assigned;
// mesh() gives this object its own copy first (once), so vertex edits change only this object.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/runtime/Component.h"
#include "engine/serialize/Reflect.h"

namespace eng {

class MeshFilter : public Component {
  ENG_REFLECT(MeshFilter, Component, FIELDS(mesh_));

 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownCopy_ = false;
  }
  // This object's own copy (an empty mesh when none is assigned).
  std::shared_ptr<Mesh> mesh();
  void SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownCopy_ = true;
  }

 private:
  std::shared_ptr<Mesh> mesh_;
  bool ownCopy_ = false;
};

}  // namespace eng

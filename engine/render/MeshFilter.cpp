/*
 * Gives the object a private mesh on the first mesh() call and returns the same one until another
 * mesh is assigned.
 */
#include "engine/render/MeshFilter.h"

namespace eng {

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!ownCopy_) {
    if (mesh_) {
      auto copy = std::make_shared<Mesh>(*mesh_);
      copy->SetName(mesh_->name() + " Instance");
      mesh_ = std::move(copy);
    } else {
      mesh_ = std::make_shared<Mesh>();
    }
    ownCopy_ = true;
  }
  return mesh_;
}

}  // namespace eng

ENG_REGISTER(eng::MeshFilter);

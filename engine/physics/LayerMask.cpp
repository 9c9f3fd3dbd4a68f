/*
 * Looks layer names up in the project's collision matrix and packs them into bit masks.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/CollisionMatrix.h"

namespace eng {

int LayerMask::NameToLayer(std::string_view name) { return CollisionMatrix::Project().LayerIndex(name); }

std::string LayerMask::LayerToName(int layer) { return CollisionMatrix::Project().LayerName(layer); }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // Index 3 sets bit 3, value 8; an empty list gives 0.
  for (std::string_view n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= static_cast<int>(1u << layer);
  return mask;
}

}  // namespace eng

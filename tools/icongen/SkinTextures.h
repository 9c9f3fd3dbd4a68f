#pragma once
// The body skins as small tiling textures (u around the arm, v along it), and their icons.
#include <string>

#include "tools/icongen/Canvas.h"

namespace icongen {

constexpr int kSkinCount = 15;
constexpr int kSkinSize = 64;

Canvas SkinTexture(int id);
// A round swatch of the skin with a dark rim.
Canvas SkinIcon(int id, int size);

}  // namespace icongen

#pragma once
// The texture steps that arm and character skins share: a skin id put on a list of renderers,
// and one texture written into one material slot through a property block (materials stay
// shared, never copied).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/runtime/Ref.h"

namespace eng {
class Renderer;
class Texture2D;
}  // namespace eng
class DataTextureSkin;

class SkinTexture {
 public:
  // Negative ids become 0. Returns the id kept as the shown skin. An id past the texture list
  // is logged once per renderer and changes no texture.
  static int Apply(const std::vector<eng::Ref<eng::Renderer>>& renderers, const DataTextureSkin* data, int id,
                   const std::string& ownerName, eng::MaterialPropertyBlock& block);
  static void ChangeTexture(eng::Renderer* renderer, const std::shared_ptr<eng::Texture2D>& texture, int materialId,
                            eng::MaterialPropertyBlock& block);
};

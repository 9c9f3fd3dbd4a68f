/*
 * Puts a skin's texture on a list of renderers by way of a property block the caller lends. Apply
 * looks the id up in the skin data and passes each live renderer to ChangeTexture with material
 * slot 0.
 */
#include "game/meta/SkinTexture.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Debug.h"
#include "game/meta/DataTextureSkin.h"

int SkinTexture::Apply(const std::vector<eng::Ref<eng::Renderer>>& renderers, const DataTextureSkin* data, int id,
                       const std::string& ownerName, eng::MaterialPropertyBlock& block) {
  if (id < 0) id = 0;
  const int count = data ? static_cast<int>(data->skinTextures.size()) : 0;
  for (const auto& ref : renderers) {
    eng::Renderer* r = ref.Get();
    if (!r) continue;
    // Missing data counts as 0 textures, so any id fails here, yet the id is still returned as the
    // kept skin.
    if (id >= count) {
      eng::Debug::LogError(ownerName + " has invalid id skin " + std::to_string(id));
      continue;
    }
    ChangeTexture(r, data->skinTextures[id], 0, block);
  }
  return id;
}

void SkinTexture::ChangeTexture(eng::Renderer* renderer, const std::shared_ptr<eng::Texture2D>& texture,
                                int materialId, eng::MaterialPropertyBlock& block) {
  if (!renderer) return;
  if (materialId >= renderer->materialCount()) {
    eng::Debug::LogWarning("Material Id is out of range, using material index 0");
    materialId = 0;
  }
  // The slot's current block is read first, so properties already set on it are written back along
  // with the new texture.
  renderer->GetPropertyBlock(block, materialId);
  block.SetTexture("_BaseMap", texture);
  renderer->SetPropertyBlock(block, materialId);
}

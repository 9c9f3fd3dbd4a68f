/*
 * Dresses the renderer in its level's texture; a level outside the list is logged and changes
 * nothing.
 */
#include "game/meta/house/ItemTexture.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

void ItemTexture::SetLevel(int newLevel) {
  if (newLevel < 0 || newLevel >= static_cast<int>(textureList.size())) {
    eng::Debug::Log("Upgrade level invalid");
    return;
  }
  level = newLevel;
  eng::Renderer* r = rend ? rend.Get() : gameObject()->GetComponent<eng::Renderer>();
  // The level is already recorded, so it stands even without a renderer.
  if (!r) return;
  eng::MaterialPropertyBlock block;
  block.SetTexture("_BaseMap", textureList[static_cast<size_t>(level)]);
  r->SetPropertyBlock(block);
}

ENG_REGISTER(ItemTexture);

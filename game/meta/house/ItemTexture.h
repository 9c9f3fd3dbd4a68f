#pragma once
// An item whose renderer shows one texture per level, set through a property block so the
// shared material is never copied.
#include <memory>
#include <vector>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "game/meta/house/ItemRoom.h"

class ItemTexture : public ItemRoom {
  ENG_REFLECT(ItemTexture, ItemRoom, FIELDS(textureList, level, rend));

 public:
  int GetMaxLevel() const override { return static_cast<int>(textureList.size()) - 1; }
  // A level past the textures keeps the look (the room screen stops offering at the last one).
  void SetLevel(int level) override;

  std::vector<std::shared_ptr<eng::Texture2D>> textureList;
  int level = 0;
  // The renderer to dress; the item's own when unset.
  eng::Ref<eng::Renderer> rend;
};

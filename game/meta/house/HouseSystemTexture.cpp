/*
 * Looks up an item's pictures by id; the empty result is static so that the returned reference
 * stays valid.
 */
#include "game/meta/house/HouseSystemTexture.h"

const std::vector<std::shared_ptr<eng::Sprite>>& HouseSystemTexture::Pictures(int itemId) const {
  static const std::vector<std::shared_ptr<eng::Sprite>> none;
  if (itemId < 0 || itemId >= static_cast<int>(itemTextures.size())) return none;
  return itemTextures[static_cast<size_t>(itemId)].levels;
}

ENG_REGISTER(ItemTextures);
ENG_REGISTER(HouseSystemTexture);

#pragma once
// Pictures of the upgrade rows: for each room item its look by level, and the two row
// backgrounds (0 for a gold offer, 1 for a video offer).
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/serialize/Reflect.h"

struct ItemTextures {
  ENG_REFLECT(ItemTextures, void, FIELDS(levels));
  std::vector<std::shared_ptr<eng::Sprite>> levels;
};

class HouseSystemTexture {
  ENG_REFLECT(HouseSystemTexture, void, FIELDS(itemTextures, UIBackground));

 public:
  static constexpr const char* kPath = "data/HouseSystemTexture.json";
  // The pictures of an item, empty for an id outside the data.
  const std::vector<std::shared_ptr<eng::Sprite>>& Pictures(int itemId) const;

  std::vector<ItemTextures> itemTextures;
  std::vector<std::shared_ptr<eng::Sprite>> UIBackground;
};

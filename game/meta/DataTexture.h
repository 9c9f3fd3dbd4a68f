#pragma once
// Icons of the meta screens: items by kind and id, shop-cell backgrounds, gold and keys.
#include <memory>
#include <vector>

#include "engine/serialize/Reflect.h"

namespace eng {
class Sprite;
}

class DataTexture {
  ENG_REFLECT(DataTexture, void,
              FIELDS(ListIconHats, ListIconSkins, ListIconPets, ListIconSkills, ListSprBgItemShops, IconCoin,
                     IconCoinLuckyWheel, ListIconSprKey, IconVideo));

 public:
  using SpriteRef = std::shared_ptr<eng::Sprite>;
  static constexpr const char* kPath = "data/DataTexture.json";
  static DataTexture* Get();

  SpriteRef GetBackgroundIcon(bool isSelected) const { return At(ListSprBgItemShops, isSelected ? 1 : 0); }
  SpriteRef GetIconKey(bool isActive) const { return At(ListSprKey(), isActive ? 0 : 1); }
  SpriteRef GetIconHat(int id) const { return At(ListIconHats, id); }
  SpriteRef GetIconSkin(int id) const { return At(ListIconSkins, id); }
  SpriteRef GetIconPet(int id) const { return At(ListIconPets, id); }
  // Masks: their icons live in the skill list.
  SpriteRef GetIconSkill(int id) const { return At(ListIconSkills, id); }

  std::vector<SpriteRef> ListIconHats, ListIconSkins, ListIconPets, ListIconSkills, ListSprBgItemShops;
  SpriteRef IconCoin, IconCoinLuckyWheel, IconVideo;
  std::vector<SpriteRef> ListIconSprKey;

 private:
  const std::vector<SpriteRef>& ListSprKey() const { return ListIconSprKey; }
  // No picture for an id outside the list.
  static SpriteRef At(const std::vector<SpriteRef>& list, int id) {
    return id >= 0 && id < static_cast<int>(list.size()) ? list[id] : nullptr;
  }
};

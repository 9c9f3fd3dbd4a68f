/*
 * Picks the icon or model list that belongs to a kind of equipment and indexes it by item id. Both
 * lookups go through At, so a bad id gives an empty result instead of reading past the list.
 */
#include "game/meta/DataTextureSkin.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Debug.h"
#include "engine/serialize/Asset.h"

namespace {
// Rejects negative ids too, so -1 for "nothing worn" gives T{}: a null pointer or an empty
// template.
template <typename T>
T At(const std::vector<T>& list, int id) {
  return id >= 0 && id < static_cast<int>(list.size()) ? list[id] : T{};
}
}  // namespace

DataTextureSkin* DataTextureSkin::Get() { return eng::Asset<DataTextureSkin>::Load(kPath).get(); }

DataTextureSkin::SpriteRef DataTextureSkin::GetIcon(TypeEquipment type, int id) const {
  switch (type) {
    case TypeEquipment::Skin: return At(skinIcons, id);
    case TypeEquipment::LevelBonus: return At(levelBonusIcon, id);
    // The shop shows every kind, so masks, hats and pets have icons here too.
    case TypeEquipment::Mask: return At(maskIcons, id);
    case TypeEquipment::Hat: return At(hatIcons, id);
    case TypeEquipment::Pet: return At(petIcons, id);
  }
  // Every case above returns, so only a value without a case gets here.
  eng::Debug::LogError("typeEquipment: " + std::to_string(static_cast<int>(type)) + " is not a kind of equipment");
  return nullptr;
}

eng::Template DataTextureSkin::GetModel(TypeEquipment type, int id) const {
  switch (type) {
    case TypeEquipment::Mask: return At(masks, id);
    case TypeEquipment::Hat: return At(Hats, id);
    case TypeEquipment::Pet: return At(pets, id);
    // Skins and level bonuses have no model of their own, so this is not logged.
    default: return {};
  }
}

ENG_REGISTER(DataTextureSkin);

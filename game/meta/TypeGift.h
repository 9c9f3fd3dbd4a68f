#pragma once
// Kinds of gift on a lucky-wheel slot. Item gifts name an equipment kind; the others pay nothing
// but gold (GOLD) or nothing at all.
#include <optional>

#include "engine/serialize/EnumInfo.h"
#include "engine/serialize/Reflect.h"
#include "game/meta/TypeEquipment.h"

enum class TypeGift : int { GOLD = 0, MINI_CEW = 1, X5_GOLD = 2, OTHER = 3, HAT = 4, SKIN = 5, PET = 6 };
ENG_ENUM(TypeGift, GOLD, MINI_CEW, X5_GOLD, OTHER, HAT, SKIN, PET);

// The equipment kind of an item gift; none for gold and the kinds that pay nothing.
inline std::optional<TypeEquipment> TypeGiftEquipment(TypeGift gift) {
  switch (gift) {
    case TypeGift::HAT: return TypeEquipment::Hat;
    case TypeGift::SKIN: return TypeEquipment::Skin;
    case TypeGift::PET: return TypeEquipment::Pet;
    default: return std::nullopt;
  }
}

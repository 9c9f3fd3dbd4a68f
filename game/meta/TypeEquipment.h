#pragma once
// Kinds of equipment; the names are part of stored keys and shop strings.
#include "engine/serialize/Reflect.h"

enum class TypeEquipment : int { Mask = 0, Hat = 1, Skin = 2, Pet = 3, LevelBonus = 4 };
ENG_ENUM(TypeEquipment, Mask, Hat, Skin, Pet, LevelBonus);

inline const char* TypeEquipmentName(TypeEquipment t) {
  switch (t) {
    case TypeEquipment::Mask: return "Mask";
    case TypeEquipment::Hat: return "Hat";
    case TypeEquipment::Skin: return "Skin";
    case TypeEquipment::Pet: return "Pet";
    case TypeEquipment::LevelBonus: return "LevelBonus";
  }
  return "Unknown";
}

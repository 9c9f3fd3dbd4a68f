#pragma once
// Kinds of equipment; the names are part of stored keys and shop strings.
enum class TypeEquipment : int { Mask = 0, Hat = 1, Skin = 2, Pet = 3, LevelBonus = 4 };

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

/*
 * Finds notification texts by turning the enum value into the name that keys the map.
 */
#include "game/meta/DataNotification.h"

const DataNoti* DataNotification::Find(TypeNoti kind) const {
  const auto* entry = EngEnumInfo(static_cast<TypeNoti*>(nullptr)).FindValue(static_cast<long long>(kind));
  if (!entry) return nullptr;
  // The result points into DictDataNoti, so it lasts only as long as that entry.
  auto it = DictDataNoti.find(entry->name);
  return it == DictDataNoti.end() ? nullptr : &it->second;
}

ENG_REGISTER(DataNoti);
ENG_REGISTER(DataNotification);

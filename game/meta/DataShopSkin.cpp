/*
 * Loads the price table and looks up entries by kind, then by item id.
 */
#include "game/meta/DataShopSkin.h"

#include "engine/runtime/Debug.h"
#include "engine/serialize/Asset.h"

DataShopSkin* DataShopSkin::Get() { return eng::Asset<DataShopSkin>::Load(kPath).get(); }

const std::vector<DataShop>& DataShopSkin::GetDataShop(TypeEquipment type) const {
  // Static, so the reference returned for a missing kind stays valid after the call.
  static const std::vector<DataShop> kNone;
  auto it = dataShop.find(TypeEquipmentName(type));
  if (it != dataShop.end()) return it->second;
  eng::Debug::LogError(std::string("SHOP: the shop table has no entries for ") + TypeEquipmentName(type));
  return kNone;
}

const DataShop* DataShopSkin::Find(TypeEquipment type, int idSkin) const {
  // The first entry with the id wins; a missing kind is logged by GetDataShop and ends in null.
  for (const DataShop& d : GetDataShop(type))
    if (d.idSkin == idSkin) return &d;
  return nullptr;
}

ENG_REGISTER(DataShopSkin);

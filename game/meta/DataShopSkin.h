#pragma once
// The shop's price table: for each kind of equipment (by its name, "Hat"), the ordered entries.
#include <map>
#include <string>
#include <vector>

#include "engine/serialize/Reflect.h"
#include "game/meta/DataShop.h"
#include "game/meta/TypeEquipment.h"

class DataShopSkin {
  ENG_REFLECT(DataShopSkin, void, FIELDS(dataShop));

 public:
  static constexpr const char* kPath = "data/DataShopSkin.json";
  // The shared table from content; null (after logging why) when it cannot be read.
  static DataShopSkin* Get();

  // The entries of a kind. A kind missing from the table is an authoring error: it is logged
  // and the list is empty, so the tab shows nothing rather than failing.
  const std::vector<DataShop>& GetDataShop(TypeEquipment type) const;
  const DataShop* Find(TypeEquipment type, int idSkin) const;

  std::map<std::string, std::vector<DataShop>> dataShop;
};

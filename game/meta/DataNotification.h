#pragma once
// Notification texts by kind, keyed in the file by the kind's name ("Spin", "Open_App").
// Authored for the notification scheduler; nothing posts them yet.
#include <map>
#include <string>

#include "engine/serialize/Reflect.h"
#include "game/meta/DataNoti.h"
#include "game/meta/TypeNoti.h"

struct DataNotification {
  ENG_REFLECT(DataNotification, void, FIELDS(DictDataNoti));

  std::map<std::string, DataNoti> DictDataNoti;

  // The texts of one kind; null when none are authored.
  const DataNoti* Find(TypeNoti kind) const;
};

#pragma once
// Titles and contents to pick from for one kind of notification.
#include <string>
#include <vector>

#include "engine/serialize/Reflect.h"

struct DataNoti {
  ENG_REFLECT(DataNoti, void, FIELDS(ListTitles, ListContents));

  std::vector<std::string> ListTitles;
  std::vector<std::string> ListContents;
};

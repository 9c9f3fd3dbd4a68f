#pragma once
// The bonus scenes' pictures: entry i is the picture of bonus level i + 1 and of story entry i;
// the story list has one entry per picture. `levelNames` names the bonus scene each entry plays
// (the story index picks the scene by position in the bonus block; the names label the list).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/serialize/Reflect.h"

class DataBonusLevel {
  ENG_REFLECT(DataBonusLevel, void, FIELDS(levelIcons, levelNames));

 public:
  static constexpr const char* kPath = "data/DataBonusLevel.json";
  // The shared table from content; null (after logging why) when it cannot be read.
  static const DataBonusLevel* Get();
  // The picture of an entry, null outside the table.
  std::shared_ptr<eng::Sprite> Icon(int index) const;

  std::vector<std::shared_ptr<eng::Sprite>> levelIcons;
  std::vector<std::string> levelNames;
};

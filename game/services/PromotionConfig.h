#pragma once
// One game offered by the cross-promotion server.
#include <cstdint>
#include <string>

#include "game/services/CreativeType.h"

struct PromotionConfig {
  int Version = 0;  // creative version; a change forces a new download
  int Id = 0;       // creative id
  std::string PackageName;
  std::string Name;
  std::string Description;
  std::string Icon;
  std::string Bonus;
  int64_t Platform = 0;
  std::string Url;       // store link opened on tap
  std::string Creative;  // address of the image or video
  CreativeType Type = CreativeType::Image;
};

#pragma once
// One game offered by the cross-promotion server.
#include <string>

#include "game/services/CreativeType.h"
#include "game/services/PromotionListing.h"

struct PromotionConfig : PromotionListing {
  int Version = 0;       // creative version; a change forces a new download
  int Id = 0;            // creative id
  std::string Creative;  // address of the image or video
  CreativeType Type = CreativeType::Image;
};

#pragma once
// The cross-promotion server's answer: the requesting game (echoed) and the games it offers.
#include <memory>
#include <string>
#include <vector>

#include "game/services/PromotionConfig.h"

struct AppPromotion : PromotionListing {
  std::vector<PromotionConfig> App;

  // Null, with `error` saying why, for text that is not such an object. Entries of App that
  // are malformed (wrong field types, an unknown creative type) are left out and counted in
  // `skipped`; missing fields take their defaults.
  static std::shared_ptr<AppPromotion> FromJson(const std::string& text, std::string& error, int* skipped = nullptr);
};

#pragma once
// What the cross-promotion server says about any game: the requesting one and each it offers.
#include <cstdint>
#include <string>

struct PromotionListing {
  std::string PackageName;
  std::string Name;
  std::string Description;
  std::string Icon;
  std::string Bonus;
  int64_t Platform = 0;
  std::string Url;  // store link opened on tap
};

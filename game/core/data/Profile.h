#pragma once
#include <string>

// The gold and key wallet; tells the top bar when it changes.
class Profile {
 public:
  void AddGold(int goldBonus, const std::string& analytic);
  int GetGold() const;
  void AddKey(int amount, const std::string& analytic);
  int GetKey() const;
};

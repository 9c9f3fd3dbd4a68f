#pragma once
// Notes every level that ends in a run ("level 3 Level 3: Win"), whoever plays it: a recording
// keeps these lines and a replay must end with the same ones.
#include <string>
#include <vector>

#include "engine/runtime/MonoBehaviour.h"

namespace app {

class LevelResultLog : public eng::MonoBehaviour {
 public:
  const std::vector<std::string>& lines() const { return lines_; }
  void Update() override;

 private:
  std::vector<std::string> lines_;
  bool inLevel_ = false;
  int displayLevel_ = 0;
  std::string sceneName_;
};

}  // namespace app

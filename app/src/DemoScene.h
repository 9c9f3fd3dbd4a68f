#pragma once
// A small scene built in code that exercises the frame loop until the game's own scenes load.
#include <cstddef>
#include <string>

namespace app {

class DemoScene {
 public:
  static void Build();
  static size_t ObjectCount();
  static std::string Summary();
};

}  // namespace app

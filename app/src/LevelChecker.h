#pragma once
// stretchy --level-check: what a designer should hear about a level file before anyone plays
// it. Each problem is one line naming the file: a component type nobody registered, a reference
// to an object id or template that is not there, no level manager, no way to win (no winning
// component and no event list calling a winning operation: content/data/level-check.json lists
// both), no autoplay script, and whatever else the scene loader refuses.
#include <filesystem>
#include <string>
#include <vector>

namespace app {

class LevelChecker {
 public:
  // Reads the winning components and operations from the content folder's data.
  LevelChecker();
  std::vector<std::string> Check(const std::filesystem::path& level) const;

  // Where a level's autoplay script lives: content/autoplay/<name>.json for a level in a content
  // folder's scenes/, else <name>.autoplay.json beside the level file.
  static std::filesystem::path AutoplayScriptFor(const std::filesystem::path& level);

 private:
  std::vector<std::string> winningComponents_;
  std::vector<std::string> winningMethods_;
  std::string configError_;
};

}  // namespace app

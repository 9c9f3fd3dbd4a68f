// The benchmarks see the engine as the game sets it up: its name and version, the source tree's
// content and the game's fallback data folder.
#include "engine/runtime/Application.h"
#include "engine/runtime/ApplicationSettings.h"
#include "stretchy/BuildInfo.h"

namespace {

const bool kConfigured = [] {
  eng::Application::Configure({.productName = "Stretchy",
                               .identifier = "com.stretchy.game",
                               .version = STRETCHY_VERSION,
                               .persistentDataPath = std::filesystem::temp_directory_path() / "stretchy",
                               .contentPath = std::filesystem::path(STRETCHY_SOURCE_DIR) / "content"});
  return true;
}();

}  // namespace

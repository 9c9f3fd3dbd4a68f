// Every test executable links this file: before any test runs, the engine gets the product facts
// the game gives it at start-up, with the source tree's content and the game's fallback data folder.
#include "engine/runtime/Application.h"
#include "engine/runtime/ApplicationSettings.h"
#include "stretchy/BuildInfo.h"

namespace {

const bool kConfigured = [] {
  eng::ApplicationSettings s;
  s.productName = "Stretchy";
  s.identifier = "com.stretchy.game";
  s.version = STRETCHY_VERSION;
  s.persistentDataPath = std::filesystem::temp_directory_path() / "stretchy";
  s.contentPath = std::filesystem::path(STRETCHY_SOURCE_DIR) / "content";
  eng::Application::Configure(s);
  return true;
}();

}  // namespace

/*
 * Picks the folders for saved data and for content, taking the first source that is set. An
 * environment variable that is set but empty counts as unset.
 */
#include "app/src/DataFolders.h"

#include <cstdlib>
#include "stretchy/BuildInfo.h"

namespace app {

std::filesystem::path ResolveDataDir(const std::string& fromCommandLine) {
  if (!fromCommandLine.empty()) return fromCommandLine;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "stretchy";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "stretchy";
  // Last resort when neither variable helps; a temporary folder may not outlive a reboot, and
  // progress goes with it.
  return std::filesystem::temp_directory_path() / "stretchy";
}

std::filesystem::path ResolveContentDir() {
  if (const char* env = std::getenv("STRETCHY_CONTENT"); env && *env) return env;
  return std::filesystem::path(STRETCHY_SOURCE_DIR) / "content";
}

}  // namespace app

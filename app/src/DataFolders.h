#pragma once
#include <filesystem>
#include <string>

namespace app {

// --data-dir, else $XDG_DATA_HOME/stretchy, else ~/.local/share/stretchy.
std::filesystem::path ResolveDataDir(const std::string& fromCommandLine);
// $STRETCHY_CONTENT, else the content folder of the source tree the game was built from.
std::filesystem::path ResolveContentDir();

}  // namespace app

#pragma once
#include "engine/runtime/ApplicationSettings.h"

namespace app {

// The game's name, id, version and content folder, given to the engine at start-up. The data
// folder depends on the command line, so the caller adds it.
eng::ApplicationSettings ProductSettings();

}  // namespace app

/*
 * Fills the engine's start-up settings from fixed names, the build's version macro and a content
 * folder looked up at each call.
 */
#include "app/src/ProductSettings.h"

#include "app/src/DataFolders.h"
#include "stretchy/BuildInfo.h"

namespace app {

eng::ApplicationSettings ProductSettings() {
  eng::ApplicationSettings s;
  s.productName = "Stretchy";
  s.identifier = "com.stretchy.game";
  s.version = STRETCHY_VERSION;
  s.contentPath = ResolveContentDir();
  return s;
}

}  // namespace app

// Data assets: a game type's fields read from a file under content/data/.
#include "engine/serialize/Asset.h"
#include "engine/serialize/Template.h"
#include "game/core/progression/LevelConstraint.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  eng::Application::SetContentPath(fuzz::ScratchContent());
  fuzz::WriteFile(fuzz::ScratchContent() / "data" / "Fuzz.json", fuzz::Text(data, size));
  eng::ClearContentCaches();
  std::string error;
  auto asset = eng::Asset<LevelConstraint>::Load("data/Fuzz.json", error);
  if (asset && !asset->startIndexes.empty()) asset->GetFreeLevelBonus();
  return 0;
}

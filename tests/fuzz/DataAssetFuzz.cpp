// Data assets: a game type's fields read from a file under content/data/.
#include <stdexcept>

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
  if (!asset) return 0;
  try {
    asset->GetFreeLevelBonus();
  } catch (const std::out_of_range&) {
    // the documented failure of a constraint without a start index per level type
  }
  return 0;
}

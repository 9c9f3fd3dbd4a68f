// Scene files: parse, check, build the objects (their Awake runs), one frame, then tear down.
#include "engine/runtime/World.h"
#include "engine/serialize/SceneFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  eng::Application::SetContentPath(fuzz::ShippedContent());
  eng::Application::SetHeadless(true);
  std::string error;
  eng::LoadObjectsText(fuzz::Text(data, size), "fuzz.json", error);
  eng::World::Get().Frame(1.0f / 60.0f);
  eng::World::Reset();
  return 0;
}

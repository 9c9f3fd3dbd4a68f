// Template files: loaded from the content folder as a level names them, then placed once.
#include "engine/runtime/World.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  eng::Application::SetContentPath(fuzz::ScratchContent());
  eng::Application::SetHeadless(true);
  fuzz::WriteFile(fuzz::ScratchContent() / "templates" / "Fuzz.json", fuzz::Text(data, size));
  eng::ClearContentCaches();
  std::string error;
  eng::Template t = eng::LoadTemplate("templates/Fuzz.json", error);
  if (t) eng::Instantiate(t);
  eng::World::Reset();
  return 0;
}

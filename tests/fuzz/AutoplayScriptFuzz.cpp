// Pointer scripts (content/autoplay/*.json and the "play" steps of run scripts), played out.
#include "engine/input/InputScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  std::string error;
  auto script = eng::InputScript::Parse(fuzz::Text(data, size), &error);
  if (!script) return 0;
  for (double t = 0.0; !script->finished() && t <= script->duration() + 1.0; t += 0.25) script->Feed(t);
  return 0;
}

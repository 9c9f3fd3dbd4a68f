// Run scripts of timed taps, keys, screenshots and pointer plays (--script FILE).
#include "app/src/RunScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  std::string error;
  app::RunScript::Parse(fuzz::Text(data, size), error);
  return 0;
}

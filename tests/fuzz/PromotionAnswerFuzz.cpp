// The cross-promotion server's answer (and the cached copy of it).
#include "game/services/AppPromotion.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  std::string error;
  int skipped = 0;
  AppPromotion::FromJson(fuzz::Text(data, size), error, &skipped);
  return 0;
}

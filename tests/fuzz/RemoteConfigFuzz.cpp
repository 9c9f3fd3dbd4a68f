// Remote configuration: an answer's values, read as the game reads them.
#include "platform/analytics/ConfigValue.h"
#include "platform/analytics/RemoteConfigService.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  plat::RemoteConfigService::Values values;
  std::string error;
  std::string text = fuzz::Text(data, size);
  if (plat::RemoteConfigService::ParseAnswer(text, values, error))
    for (const auto& [key, value] : values) {
      plat::ConfigValue v(value, plat::ValueSource::RemoteValue);
      v.BooleanValue();
      v.LongValue();
      v.DoubleValue();
    }
  // Every input is also a single value as the source may hand it over.
  plat::ConfigValue raw(text, plat::ValueSource::RemoteValue);
  raw.BooleanValue();
  raw.LongValue();
  raw.DoubleValue();
  return 0;
}

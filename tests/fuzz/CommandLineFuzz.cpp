// The command line: arguments separated by newlines, stand-in settings overrides included.
#include <vector>

#include "app/src/CommandLine.h"
#include "platform/core/PlatformSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') args.emplace_back();
    else args.back() += static_cast<char>(data[i]);
  }
  // A settings file named on the command line is read; keep the search away from real files.
  for (auto& a : args)
    if (a.find("--platform-file") != std::string::npos) a = "--platform-file=/nonexistent/fuzz.json";
  app::ParseCommandLine(args);
  plat::PlatformSettings::Reset();
  return 0;
}

// Every class the source declares reflected is registered in the shipped game: a header that
// says ENG_REFLECT but whose .cpp lacks the ENG_REGISTER line would otherwise load as "unknown
// component type" only when some level first names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/serialize/TypeRegistry.h"
#include "stretchy/BuildInfo.h"

namespace stretchy::test {
namespace {

namespace fs = std::filesystem;

// The names of ENG_REFLECT declarations in the headers under `dir`.
std::vector<std::string> ReflectedNamesUnder(const fs::path& dir) {
  static const std::regex declaration(R"(^\s*ENG_REFLECT\((\w+)\s*,)");
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (std::regex_search(line, m, declaration)) names.push_back(m[1].str());
    }
  }
  return names;
}

TEST(Registration, EveryReflectedClassOfTheEngineThePlatformAndTheGameIsRegistered) {
  const fs::path source = STRETCHY_SOURCE_DIR;
  size_t seen = 0;
  for (const char* module : {"engine", "platform", "game"}) {
    for (const std::string& name : ReflectedNamesUnder(source / module)) {
      ++seen;
      EXPECT_NE(eng::TypeRegistry::Find(name), nullptr)
          << name << " (under " << module << "/) is declared with ENG_REFLECT but not registered: "
          << "add ENG_REGISTER(" << name << ") to its .cpp";
    }
  }
  EXPECT_GT(seen, 100u) << "the scan found too few declarations to be reading the source tree";
}

}  // namespace
}  // namespace stretchy::test

// The shipped equipment art is what the tool makes, byte for byte, so it can always be rebuilt
// from the project and a rerun never shows up as a change.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "stretchy/BuildInfo.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(IcongenTest, ShippedArtIsTheToolsOutput) {
  const fs::path shipped = fs::path(STRETCHY_SOURCE_DIR) / "content";
  const fs::path copy = fs::temp_directory_path() / ("stretchy-icongen-test-" + std::to_string(::getpid()));
  fs::remove_all(copy);
  fs::copy(shipped, copy, fs::copy_options::recursive);
  // The GL driver's own allocations are nobody's to free at exit.
  const std::string cmd = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" '" + std::string(ICONGEN_EXE) + "' '" +
                          copy.string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  int compared = 0;
  for (const auto& entry : fs::recursive_directory_iterator(shipped / "textures")) {
    if (!entry.is_regular_file()) continue;
    const fs::path rel = fs::relative(entry.path(), shipped);
    EXPECT_TRUE(ReadFile(entry.path()) == ReadFile(copy / rel)) << rel << " differs: rerun stretchy-icongen";
    ++compared;
  }
  fs::remove_all(copy);
  EXPECT_GT(compared, 60);
}

}  // namespace

/*
 * Isolates each platform test from the disk, settings and network state that others leave behind.
 * SetUp replaces process-wide state in a fixed order and TearDown puts it back, so a derived
 * fixture has to call both and apply its own settings after the base SetUp.
 */
#pragma once
// A headless world with a fresh data folder, an open store, the stand-ins' settings back to the
// content file with instant answers, and the network reported as present.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/net/Reachability.h"
#include "engine/runtime/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/core/PlatformSettings.h"
#include "tests/engine/net/NetFixture.h"

namespace plat::test {

class PlatformFixture : public eng::test::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "stretchy-plat-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place, so the string must be
    // modifiable and holds the real path afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "could not make a temp folder";
    dataDir = pattern;
    // Read before it is replaced, so that TearDown can restore it.
    previousDataPath = eng::Application::persistentDataPath();
    eng::Application::SetPersistentDataPath(dataDir);
    eng::PlayerPrefs::Open(dataDir / "prefs.sqlite");
    // The reset has to precede the assignments below, or it would wipe them out.
    PlatformSettings::Reset();
    for (const char* s : {"analytics.dependencyCheckSeconds=0", "analytics.instanceIdSeconds=0",
                          "analytics.dependencyStatus=\"Available\"", "remoteConfig.latencySeconds=0"})
      PlatformSettings::ApplyAssignment(s);
    eng::Reachability::SetOverride(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  void TearDown() override {
    NetFixture::TearDown();  // the world goes first: its objects may still write
    // The store closes before the folder holding its database is removed.
    eng::PlayerPrefs::Close();
    eng::Reachability::SetOverride(std::nullopt);
    PlatformSettings::Reset();
    eng::Application::SetPersistentDataPath(previousDataPath);
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing.
    std::filesystem::remove_all(dataDir, ec);
  }

  static void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dataDir;
  std::filesystem::path previousDataPath;
};

}  // namespace plat::test

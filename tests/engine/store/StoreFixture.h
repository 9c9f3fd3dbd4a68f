/*
 * Keeps store tests apart although they share one PlayerPrefs, which is used through static calls
 * and so outlives a single test. SetUp closes it before making dir_, and TearDown closes it before
 * deleting dir_, so a test neither inherits an open store nor leaves one on a removed folder. A
 * test opens the store itself, for example with Reopen, which works on File() inside dir_.
 */
#pragma once
// A fresh temp folder per test and a closed store before and after it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/PlayerPrefs.h"

namespace eng::test {

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::Close();
    std::string pattern = (std::filesystem::temp_directory_path() / "stretchy-store-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so pattern holds the real path only after
    // this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "could not make a temp folder";
    dir_ = pattern;
  }
  void TearDown() override {
    PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path File() const { return dir_ / "prefs.sqlite"; }

  void Reopen() {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(File())) << "reopening " << File();
  }

  static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dir_;
};

}  // namespace eng::test

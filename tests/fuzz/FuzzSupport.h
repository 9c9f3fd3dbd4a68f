#pragma once
// Shared set-up of the fuzz harnesses: a quiet log, the shipped content folder and a scratch
// folder of our own for inputs that must be files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

inline std::filesystem::path ShippedContent() {
  const char* env = std::getenv("STRETCHY_CONTENT");
  return env && *env ? std::filesystem::path(env) : std::filesystem::path(STRETCHY_FUZZ_CONTENT_DIR);
}

// A content folder per process holding a copy of nothing but what a harness writes into it.
inline const std::filesystem::path& ScratchContent() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("stretchy-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d / "templates");
    std::filesystem::create_directories(d / "data");
    std::atexit([] { std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                                 ("stretchy-fuzz-" + std::to_string(::getpid()))); });
    return d;
  }();
  return dir;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Errors are the expected outcome of most inputs; printing them would only slow the search.
inline void Quiet() {
  static bool done = [] {
    eng::Debug::SetEnabled(std::getenv("FUZZ_LOG") != nullptr);
    return true;
  }();
  (void)done;
}

}  // namespace fuzz

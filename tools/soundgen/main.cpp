// stretchy-soundgen: writes the game's clip library as WAV files.
//
//   stretchy-soundgen [--list] [--only NAME]... [OUTPUT_DIR]
//
// OUTPUT_DIR defaults to the project's content/audio. Every run writes the same bytes: each
// clip's noise is seeded from its name, so clips can be regenerated one at a time.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "tools/soundgen/Catalog.h"
#include "tools/soundgen/WavFile.h"
#include "stretchy/BuildInfo.h"

int main(int argc, char** argv) {
  std::filesystem::path out = std::filesystem::path(STRETCHY_SOURCE_DIR) / "content" / "audio";
  std::set<std::string> only;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--list") {
      list = true;
    } else if (a == "--only" && i + 1 < argc) {
      only.insert(argv[++i]);
    } else if (a == "--help" || a == "-h") {
      std::printf("usage: stretchy-soundgen [--list] [--only NAME]... [OUTPUT_DIR]\n");
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "soundgen: unknown option %s\n", a.c_str());
      return 2;
    } else {
      out = a;
    }
  }
  const auto& catalog = soundgen::Catalog();
  if (list) {
    for (const auto& clip : catalog) std::printf("%s\n", clip.name.c_str());
    return 0;
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  size_t bytes = 0;
  int written = 0;
  for (const auto& clip : catalog) {
    if (!only.empty() && !only.count(clip.name)) continue;
    soundgen::Rng rng = soundgen::Rng::FromName(clip.name);
    soundgen::Buffer samples = clip.make(rng);
    std::string error;
    std::string path = (out / (clip.name + ".wav")).string();
    if (!soundgen::WriteWav(path, samples, error)) {
      std::fprintf(stderr, "soundgen: %s\n", error.c_str());
      return 1;
    }
    bytes += 44 + samples.size() * 2;
    ++written;
  }
  if (!only.empty() && written != static_cast<int>(only.size())) {
    std::fprintf(stderr, "soundgen: some names given with --only are not in the catalogue (see --list)\n");
    return 1;
  }
  std::printf("soundgen: %d clips, %.2f MB, in %s\n", written, static_cast<double>(bytes) / (1024.0 * 1024.0),
              out.string().c_str());
  return 0;
}

#pragma once
// The stretchy command line. Parsing never exits: it returns what to do and any error text,
// so the rules can be tested and main() decides the exit code (2 for a usage error).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool autoplay = false;
  bool cheat = false;  // the developer panel that wins or loses the level in play
  std::optional<int> frames;
  uint32_t seed = 12345;
  std::string dataDir;
  int fps = 60;
  int speed = 1;  // game seconds per wall second of a fixed-frame window run (autoplay, replay)
  std::string screenshot;
  std::optional<int> level;
  std::optional<int> levels;
  std::string script;  // a run script of timed taps, keys and screenshots (RunScript.h)
  std::string levelShots;  // with --autoplay: a PNG of each level in play lands in this folder
  std::string record;      // every pointer and key event of the run goes to this file
  std::string replay;      // a recording to play back instead of live input
  std::string levelFile;   // a level scene file outside the build list
  bool levelCheck = false;               // check these level files (or content folders) and exit
  std::vector<std::string> levelCheckPaths;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is valid
  bool ok() const { return error.empty(); }
};

// The stand-ins' settings take their flags (--platform, --platform-file) first and apply them;
// the game's own flags are read from the rest. A platform flag they could not apply (no value,
// no '=', an unreadable file) is a usage error like any other.
ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app

#pragma once
// Runs the real stretchy executable for the tests that need a whole game: its exit code and
// everything it printed, and the level result lines ("level 3 Level 3: Win") of an autoplay run.
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace app::test {

struct RunOutput {
  int code = -1;
  std::string output;
};

// `args` go after the executable as they stand (quote paths yourself); stderr joins stdout.
inline RunOutput RunStretchy(const std::string& args, const std::string& prefix = "") {
  std::string cmd = prefix + "'" + STRETCHY_EXE + "' " + args + " 2>&1";
  RunOutput r;
  FILE* pipe = ::popen(cmd.c_str(), "r");
  if (!pipe) return r;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
  int status = ::pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

inline std::vector<std::string> LevelLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("level ", 0) == 0) lines.push_back(line);
  return lines;
}

// For runs in a window: no sound card, and the GL driver's own allocations (freed by nobody at
// exit, in code we do not build) kept out of the leak check of a sanitized build.
inline const char* kWindowEnv = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" ";

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace app::test

/*
 * Chooses between the pose tools and the game, and turns the outcome into the process exit code.
 * The rest of the arguments pass through the parser first, and a parse error outranks --help and
 * --version.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/src/CommandLine.h"
#include "app/src/GameApp.h"
#include "app/src/PoseCommand.h"
#include "stretchy/BuildInfo.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Only the first argument selects the pose tools; RunPoseCommand gets the list without that
  // word.
  if (!args.empty() && args[0] == "pose") return app::RunPoseCommand({args.begin() + 1, args.end()});
  app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.ok()) {
    // Errors go to stderr and requested help to stdout, so a script can tell them apart.
    std::fprintf(stderr, "stretchy: %s\n%s", parsed.error.c_str(), app::UsageText().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::printf("%s", app::UsageText().c_str());
    return 0;
  }
  if (parsed.options.version) {
    std::printf("stretchy %s\n", STRETCHY_VERSION);
    return 0;
  }
  return app::GameApp(parsed.options).Run();
}

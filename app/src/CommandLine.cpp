/*
 * Turns the argument list into Options or a single error text. The platform settings consume their
 * own flags first; a loop then matches each remaining argument against the plain switches and,
 * failing those, against a table of handlers that each take one value. A handler writes into
 * Options and returns an error text, where an empty string means success. That text becomes
 * ParseResult::error, so the first failure ends the loop. Rules that involve several flags are
 * checked after the loop, which makes them independent of argument order.
 */
#include "app/src/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

#include "app/src/DataFolders.h"
#include "app/src/PoseCommand.h"
#include "engine/runtime/Application.h"
#include "platform/core/PlatformSettings.h"

namespace app {
namespace {

// Accepts a whole decimal number and nothing else. from_chars skips no spaces and takes no plus
// sign, but it does take a leading minus.
std::optional<long long> ParseInteger(const std::string& text) {
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end pointer must reach the end of the text: "12x" parses as 12 but stops at the x, so it
  // is refused. A number too large for long long is refused through ec.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Reads an integer flag value within [lo, hi]; returns an error text or "".
std::string ReadInt(const std::string& flag, const std::string& text, long long lo, long long hi, long long& out) {
  auto v = ParseInteger(text);
  // Both bounds are inclusive, and text that is no number gets the same message as one out of
  // range.
  if (!v || *v < lo || *v > hi)
    return flag + " needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", not '" +
           text + "'";
  // Written only on success, so a caller's starting value survives a failure.
  out = *v;
  return "";
}

using ValueFlag = std::function<std::string(Options&, const std::string&)>;

// Maps each flag that needs a value to its handler. ParseCommandLine also uses the table to tell
// which flags may carry "=value", so a new value flag needs just an entry here, plus its line in
// UsageText.
const std::map<std::string, ValueFlag>& ValueFlags() {
  // Built on the first call and shared by later ones, so iterators from separate calls can be
  // compared with each other.
  static const std::map<std::string, ValueFlag> flags = {
      {"--frames", [](Options& o, const std::string& v) {
         long long n = 0;
         auto e = ReadInt("--frames", v, 1, 100000000, n);
         // After a bad value n is still 0 and that 0 is stored, so Options must not be used unless
         // the result is ok. The upper limits in this table also keep these narrowing casts from
         // losing digits.
         o.frames = static_cast<int>(n);
         return e;
       }},
      {"--seed", [](Options& o, const std::string& v) {
         long long n = 0;
         // The upper limit is the largest value a uint32_t holds, so every seed survives the cast
         // unchanged.
         auto e = ReadInt("--seed", v, 0, 4294967295LL, n);
         o.seed = static_cast<uint32_t>(n);
         return e;
       }},
      {"--fps", [](Options& o, const std::string& v) {
         long long n = 0;
         auto e = ReadInt("--fps", v, 1, 1000, n);
         o.fps = static_cast<int>(n);
         return e;
       }},
      {"--speed", [](Options& o, const std::string& v) {
         long long n = 0;
         auto e = ReadInt("--speed", v, 1, 32, n);
         o.speed = static_cast<int>(n);
         return e;
       }},
      {"--level", [](Options& o, const std::string& v) {
         long long n = 0;
         // Only a rough range; GameApp::StartContent compares the index with the real length of
         // the build list.
         auto e = ReadInt("--level", v, 0, 100000, n);
         o.level = static_cast<int>(n);
         return e;
       }},
      {"--levels", [](Options& o, const std::string& v) {
         long long n = 0;
         auto e = ReadInt("--levels", v, 1, 100000, n);
         o.levels = static_cast<int>(n);
         return e;
       }},
      {"--data-dir", [](Options& o, const std::string& v) {
         o.dataDir = v;
         // An empty value can still arrive, as in "--data-dir=" or a quoted empty argument, and
         // would otherwise look the same as the flag not being given.
         return v.empty() ? std::string("--data-dir needs a folder") : std::string();
       }},
      {"--screenshot", [](Options& o, const std::string& v) {
         o.screenshot = v;
         return v.empty() ? std::string("--screenshot needs a file name") : std::string();
       }},
      {"--level-shots", [](Options& o, const std::string& v) {
         o.levelShots = v;
         return v.empty() ? std::string("--level-shots needs a folder") : std::string();
       }},
      {"--script", [](Options& o, const std::string& v) {
         o.script = v;
         return v.empty() ? std::string("--script needs a file name") : std::string();
       }},
      {"--level-file", [](Options& o, const std::string& v) {
         o.levelFile = v;
         return v.empty() ? std::string("--level-file needs a level scene file") : std::string();
       }},
      {"--record", [](Options& o, const std::string& v) {
         o.record = v;
         return v.empty() ? std::string("--record needs a file name") : std::string();
       }},
      {"--replay", [](Options& o, const std::string& v) {
         o.replay = v;
         return v.empty() ? std::string("--replay needs a recording file") : std::string();
       }},
      // Only what the stand-ins' settings could not apply gets here.
      {"--platform", [](Options&, const std::string& v) {
         return "--platform needs a setting PATH=VALUE (such as ads.rewarded.fillRate=0), not '" + v + "'";
       }},
      {"--platform-file", [](Options&, const std::string& v) {
         return "--platform-file: '" + v + "' is not a readable settings file (a JSON object)";
       }},
  };
  return flags;
}

}  // namespace

// Besides returning a result, this sets the application's content path and applies platform
// settings, so a call changes global state. On an error the options hold whatever was read before
// it.
ParseResult ParseCommandLine(const std::vector<std::string>& all) {
  // The settings file is read from the content folder on first use, so it is set first.
  eng::Application::SetContentPath(ResolveContentDir());
  // From here on, indexes and messages refer to this remaining list, not to the arguments as
  // typed.
  const std::vector<std::string> args = plat::PlatformSettings::ApplyCommandLine(all);
  ParseResult r;
  for (size_t i = 0; i < args.size() && r.ok(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;
    // Splits at the first '=' only, so "--record=a=b" gives the flag --record and the value "a=b".
    // Arguments that don't start with "--" are left whole.
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    if (arg == "--help" || arg == "-h") r.options.help = true;
    else if (arg == "--version") r.options.version = true;
    else if (arg == "--headless") r.options.headless = true;
    else if (arg == "--autoplay") r.options.autoplay = true;
    else if (arg == "--level-check" && !inlineValue) {
      // Takes the arguments that follow as paths until one starts with "--" or the list ends. In
      // "--level-check a.json b.json --headless" two paths are stored, and the outer loop goes on
      // with --headless.
      r.options.levelCheck = true;
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) r.options.levelCheckPaths.push_back(args[++i]);
      if (r.options.levelCheckPaths.empty()) r.error = "--level-check needs level files or content folders";
    }
    else if (arg == "--cheat") r.options.cheat = true;
    else if (auto it = ValueFlags().find(arg); it != ValueFlags().end()) {
      // Must come before the value is read below, since args[++i] would run past the end when the
      // flag is the last argument.
      if (!inlineValue && i + 1 >= args.size()) {
        r.error = arg + " needs a value";
        break;
      }
      // The separate form advances i so the value isn't parsed again as an option; the inline form
      // leaves i alone. The next argument is taken whatever it looks like, so "--data-dir
      // --headless" names a folder called "--headless".
      r.error = it->second(r.options, inlineValue ? *inlineValue : args[++i]);
    } else {
      // Quotes args[i] rather than arg, because arg may have lost its "=value" part by now.
      r.error = "unknown option '" + args[i] + "'";
    }
    // Catches a switch given a value, such as "--headless=1". The switch is already set by then,
    // but the error keeps the options from being used. The ok() test preserves an earlier message.
    if (r.ok() && inlineValue && ValueFlags().find(arg) == ValueFlags().end())
      r.error = arg + " takes no value";
  }
  // Waits until every argument is read, so "--speed 4 --autoplay" is as good as the reverse order.
  // A speed of 1 is the default and passes without either mode.
  if (r.ok() && r.options.speed > 1 && !r.options.autoplay && r.options.replay.empty())
    r.error = "--speed needs --autoplay or --replay (a played game keeps the wall clock)";
  return r;
}

// The defaults and ranges in this text are typed by hand: the seed default repeats Options::seed,
// and the 1-32 of --speed repeats the limits in ValueFlags. Change them together.
std::string UsageText() {
  return "usage: stretchy [options]\n"
         "       stretchy pose save|load ...   (the pose tools; stretchy pose --help)\n"
         "  --help               show this help\n"
         "  --version            print the version\n"
         "  --headless           run without a window (fixed 1/60 s frames)\n"
         "  --autoplay           let the built-in player solve each level from its script\n"
         "  --cheat              developer panel: win or lose the level in play\n"
         "  --frames N           stop after N frames\n"
         "  --seed N             seed of the random generator (default 12345)\n"
         "  --data-dir DIR       where progress and settings are stored\n"
         "  --fps N              frame rate (window: target; headless: frame length 1/N s); autoplay,\n"
         "                       record and replay in a window keep 1/60 s game frames at any display rate\n"
         "  --speed N            with --autoplay or --replay in a window: N game seconds per wall second\n"
         "                       (1-32; the game frames stay the same, fewer of them are drawn)\n"
         "  --screenshot FILE    write a PNG of the last frame\n"
         "  --level INDEX        start the level scene with this build index; with --autoplay, play it\n"
         "                       through the lobby and end screens (--levels times, default once)\n"
         "  --levels N           with --autoplay: play N levels, then exit\n"
         "  --level-shots DIR    with --autoplay: write DIR/<scene name>.png of each level in play\n"
         "  --script FILE        run a script of timed taps, keys and screenshots (app/src/RunScript.h)\n"
         "  --level-file PATH    play this level file in place of every level of the build list, with\n"
         "                       its autoplay script beside it (<name>.autoplay.json, or content/autoplay/\n"
         "                       for a content scene); saving it or a template reloads it, camera kept\n"
         "  --level-check PATH...  check level files (a content folder: its build list's levels) for\n"
         "                       unknown components, missing references, no way to win, no autoplay\n"
         "                       script; prints each problem, exit code 1 if there is any\n"
         "  --record FILE        write every pointer and key event of the run, with its frame, the seed,\n"
         "                       the version, the level and the end state, to FILE\n"
         "  --replay FILE        play a recording back (headless or in a window, at any --fps) and\n"
         "                       check it ends as recorded: same frame, level results, stored values\n"
         "  --platform PATH=VAL  override a setting of the outside-service stand-ins\n"
         "                       (content/data/platform.json), e.g. ads.rewarded.fillRate=0 or\n"
         "                       network.reachability=none; may be repeated\n"
         "  --platform-file FILE read the stand-ins' settings from FILE instead\n"
         "\n" + PoseUsageText();
}

}  // namespace app

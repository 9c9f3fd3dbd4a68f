#pragma once
// Settings of the outside-service stand-ins: how the simulated ad network fills, how long the
// analytics check takes, where remote values come from, what the review flow answers.
//
// Read from content/data/platform.json on first use, then overridden by dotted assignments
// ("ads.rewarded.fillRate=0") from the environment (STRETCHY_PLATFORM, ';' between them), the
// command line's --platform flags and tests. Every
// reader names its own default, so a missing or malformed file still leaves working stand-ins.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plat {

class PlatformSettings {
 public:
  // The merged settings (file, then overrides).
  static const nlohmann::json& Root();

  static double Number(std::string_view path, double fallback);
  static int Int(std::string_view path, int fallback);
  static bool Bool(std::string_view path, bool fallback);
  static std::string String(std::string_view path, std::string_view fallback);
  static std::vector<std::string> Strings(std::string_view path);

  // "a.b.c=value": the value is read as JSON when it parses (0.5, true, "x", [..]) and as plain
  // text otherwise. False (logged) for text without '=' or with an empty path.
  static bool ApplyAssignment(std::string_view assignment);
  static void Set(std::string_view path, nlohmann::json value);

  // Takes "--platform <a.b=v>" and "--platform-file <json>" (or "--platform=a.b=v") out of a
  // command line and applies them. The rest is left for the caller, and so is what could not be
  // applied (a flag without a value, a setting without '=', an unreadable file), as a flag and
  // its value, for the caller to report as a usage error.
  static std::vector<std::string> ApplyCommandLine(const std::vector<std::string>& args);

  // Reads another settings file in place of content/data/platform.json (overrides stay).
  static bool LoadFile(const std::string& path);
  // Back to the content file with no overrides (tests).
  static void Reset();
};

}  // namespace plat

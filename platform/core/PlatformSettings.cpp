/*
 * Answers typed lookups by dotted path from one merged JSON tree. The first access loads the
 * content file and then applies the environment's assignments; Set and LoadFile change one layer
 * and rebuild the tree from both. Lookups walk the merged tree and return the caller's fallback
 * when the path is absent or the value has another type.
 */
#include "platform/core/PlatformSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/serialize/JsonParse.h"

namespace plat {
namespace {

using nlohmann::json;

// The file and the overrides are kept apart so that either can change without losing the other;
// merged is derived from them and is replaced by Rebuild.
struct State {
  bool loaded = false;
  json file = json::object();
  // Kept in the order set, since a later entry for the same path must win when they are replayed.
  std::vector<std::pair<std::string, json>> overrides;
  json merged = json::object();
};

State& S() {
  static State s;
  return s;
}

std::vector<std::string> Split(std::string_view path) {
  std::vector<std::string> parts;
  size_t start = 0;
  // The <= keeps a trailing empty part: "a." gives "a" and "", and an empty path gives one empty
  // part.
  while (start <= path.size()) {
    size_t dot = path.find('.', start);
    if (dot == std::string_view::npos) dot = path.size();
    parts.emplace_back(path.substr(start, dot - start));
    start = dot + 1;
  }
  return parts;
}

void Assign(json& root, std::string_view path, const json& value) {
  json* node = &root;
  for (const std::string& part : Split(path)) {
    // A plain value in the way gives place to an object: after "ads=1", assigning "ads.x=2" leaves
    // ads as {"x":2}. Missing keys start as null and are turned into objects here too.
    if (!node->is_object()) *node = json::object();
    node = &(*node)[part];
  }
  *node = value;
}

// The pointer leads into the merged tree, so it must not be held across Set, LoadFile or Reset,
// which replace that tree's contents.
const json* Find(std::string_view path) {
  const json* node = &PlatformSettings::Root();
  for (const std::string& part : Split(path)) {
    if (!node->is_object()) return nullptr;
    auto it = node->find(part);
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  return node;
}

// A file that cannot be opened returns false without a log line and leaves out untouched; one that
// is not a JSON object is logged and empties out.
bool ReadFile(const std::string& path, json& out) {
  std::ifstream in(path);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  json parsed;
  std::string error;
  if (!eng::ParseJson(text.str(), "", parsed, error) || !parsed.is_object()) {
    eng::Debug::LogError("PLATFORM: settings file " + path + " is not a JSON object" +
                         (error.empty() ? "" : " (" + error + ")") + "; using built-in defaults");
    out = json::object();
    return false;
  }
  out = std::move(parsed);
  return true;
}

void Rebuild() {
  State& s = S();
  s.merged = s.file;
  for (const auto& [path, value] : s.overrides) Assign(s.merged, path, value);
}

// STRETCHY_PLATFORM="ads.rewarded.fillRate=0;appOpen.fillRate=0" overrides settings for a run
// without touching the content folder.
void ApplyEnvironment() {
  const char* env = std::getenv("STRETCHY_PLATFORM");
  if (!env) return;
  std::string all(env);
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find(';', start);
    if (end == std::string::npos) end = all.size();
    // Empty pieces are skipped, so "a=1;;b=2;" applies two settings without an error for the gaps.
    if (end > start) PlatformSettings::ApplyAssignment(std::string_view(all).substr(start, end - start));
    start = end + 1;
  }
}

void EnsureLoaded() {
  State& s = S();
  if (s.loaded) return;
  // Set before the work below, because ApplyEnvironment reaches Set, which calls EnsureLoaded
  // again and would otherwise recurse without end.
  s.loaded = true;
  ReadFile((eng::Application::contentPath() / "data" / "platform.json").string(), s.file);
  // Needed even though Set rebuilds as well: with no environment assignments, nothing else would
  // bring the file into merged.
  Rebuild();
  ApplyEnvironment();
}

}  // namespace

const json& PlatformSettings::Root() {
  EnsureLoaded();
  return S().merged;
}

double PlatformSettings::Number(std::string_view path, double fallback) {
  const json* v = Find(path);
  return v && v->is_number() ? v->get<double>() : fallback;
}

// Only JSON integers count: 3 is taken, while 3.0 or "3" gives the fallback.
int PlatformSettings::Int(std::string_view path, int fallback) {
  const json* v = Find(path);
  return v && v->is_number_integer() ? v->get<int>() : fallback;
}

bool PlatformSettings::Bool(std::string_view path, bool fallback) {
  const json* v = Find(path);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string PlatformSettings::String(std::string_view path, std::string_view fallback) {
  const json* v = Find(path);
  return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

std::vector<std::string> PlatformSettings::Strings(std::string_view path) {
  std::vector<std::string> out;
  const json* v = Find(path);
  if (v && v->is_array())
    for (const json& e : *v)
      if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}

// Loading first keeps the order of layers: the environment's assignments enter the list before
// this one, so this one wins.
void PlatformSettings::Set(std::string_view path, json value) {
  EnsureLoaded();
  S().overrides.emplace_back(std::string(path), std::move(value));
  Rebuild();
}

bool PlatformSettings::ApplyAssignment(std::string_view assignment) {
  // Only the first '=' splits, so "a=b=c" sets a to the text "b=c".
  size_t eq = assignment.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    eng::Debug::LogError("PLATFORM: a setting reads path=value, not '" + std::string(assignment) + "'");
    return false;
  }
  std::string text(assignment.substr(eq + 1));
  json value = json::parse(text, nullptr, false);
  // Text that is not JSON stays text: "a=fast" stores "fast" and "a=" an empty string, while "a=0"
  // stores a number.
  if (value.is_discarded()) value = text;
  Set(assignment.substr(0, eq), std::move(value));
  return true;
}

std::vector<std::string> PlatformSettings::ApplyCommandLine(const std::vector<std::string>& args) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::optional<std::string> value;
    // Splitting at the first '=' turns "--platform=a.b=v" into the flag and the value "a.b=v".
    // Other arguments are passed on from args[i], uncut.
    if (size_t eq = flag.find('='); eq != std::string::npos) {
      value = flag.substr(eq + 1);
      flag.resize(eq);
    }
    if (flag != "--platform" && flag != "--platform-file") {
      rest.push_back(args[i]);
      continue;
    }
    if (!value && i + 1 >= args.size()) {
      rest.push_back(args[i]);  // no value: the caller reports it with its own usage text
      continue;
    }
    if (!value) value = args[++i];
    size_t eq = value->find('=');
    // The '=' is checked before ApplyAssignment so that a malformed setting goes back to the
    // caller without also being logged here.
    bool applied = flag == "--platform" ? eq != std::string::npos && eq > 0 && ApplyAssignment(*value) : LoadFile(*value);
    if (!applied) {
      rest.push_back(flag);
      rest.push_back(*value);
    }
  }
  return rest;
}

bool PlatformSettings::LoadFile(const std::string& path) {
  // Without this, the first lookup afterwards would load the content file over the one read here.
  EnsureLoaded();
  // Read into a local so that a failed read leaves the current settings in force.
  json file;
  if (!ReadFile(path, file)) {
    eng::Debug::LogError("PLATFORM: cannot read settings file " + path);
    return false;
  }
  S().file = std::move(file);
  Rebuild();
  return true;
}

// Clearing loaded makes the next access read the content file again and reapply the environment's
// assignments.
void PlatformSettings::Reset() {
  State& s = S();
  s.loaded = false;
  s.file = json::object();
  s.overrides.clear();
  s.merged = json::object();
}

}  // namespace plat

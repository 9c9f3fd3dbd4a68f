/*
 * Turns the build list's JSON text into scene paths in file order, or into one error message that
 * names the source. ReadBuildList only loads the file; the checks sit in ParseBuildList.
 */
#include "app/src/BuildList.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/serialize/JsonParse.h"

namespace app {

std::optional<std::vector<std::string>> ParseBuildList(const std::string& text, const std::string& display,
                                                       std::string& error) {
  eng::Json doc;
  if (!eng::ParseJson(text, display, doc, error)) return std::nullopt;
  // The order matters: contains() guards the lookup, and is_object() guards contains().
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
    error = display + ": expected {\"scenes\": [\"scenes/Start.json\", ...]}";
    return std::nullopt;
  }
  const eng::Json& scenes = doc["scenes"];
  if (scenes.empty()) {
    error = display + ": /scenes: the build list is empty";
    return std::nullopt;
  }
  std::vector<std::string> paths;
  for (size_t i = 0; i < scenes.size(); ++i) {
    const eng::Json& entry = scenes[i];
    // The type test comes first because get_ref throws on a non-string. In {"scenes": ["a.json",
    // 7]} the message points at /scenes/1 and ends with "found 7".
    if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
      error = display + ": /scenes/" + std::to_string(i) + ": expected a scene path such as \"scenes/Level 1.json\", found " +
              entry.dump();
      return std::nullopt;
    }
    // Paths are kept as written; whether the scene exists isn't checked here.
    paths.push_back(entry.get<std::string>());
  }
  return paths;
}

std::optional<std::vector<std::string>> ReadBuildList(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file.string() + ": the build list is missing or unreadable";
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return ParseBuildList(ss.str(), file.string(), error);
}

}  // namespace app

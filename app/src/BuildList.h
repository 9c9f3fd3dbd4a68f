#pragma once
// Reads content/build.json ({"scenes": ["scenes/Start.json", ...]}) strictly: a missing file,
// an empty list or an entry that is not a scene path is an error, never a silent empty game.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

std::optional<std::vector<std::string>> ReadBuildList(const std::filesystem::path& file, std::string& error);
// The same checks on text already read; `display` names the file in messages.
std::optional<std::vector<std::string>> ParseBuildList(const std::string& text, const std::string& display,
                                                       std::string& error);

}  // namespace app

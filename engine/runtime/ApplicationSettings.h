#pragma once
// What the product tells the engine about itself at start-up (Application::Configure). The engine
// has no name, folders or version of its own: an unset field leaves the engine's neutral default.
#include <filesystem>
#include <string>

namespace eng {

struct ApplicationSettings {
  std::string productName;       // window title and HTTP user agent
  std::string identifier;        // reverse-DNS id of the product
  std::string version;
  std::filesystem::path persistentDataPath;
  std::filesystem::path contentPath;  // build.json, scenes, templates and data assets
};

}  // namespace eng

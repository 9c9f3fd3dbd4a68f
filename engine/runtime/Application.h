#pragma once
// Process-wide facts and requests: data folder, content folder, pause and focus, quit, URLs.
#include <filesystem>
#include <functional>
#include <string>

namespace eng {

struct ApplicationSettings;

class Application {
 public:
  // Sets every field the settings give; the rest keep their value.
  static void Configure(const ApplicationSettings& settings);

  static const std::filesystem::path& persistentDataPath();
  static void SetPersistentDataPath(const std::filesystem::path& path);
  // The folder with build.json, scenes, templates and data assets.
  static const std::filesystem::path& contentPath();
  static void SetContentPath(const std::filesystem::path& path);

  static bool isHeadless();
  static void SetHeadless(bool headless);
  static const std::string& productName();
  static const std::string& version();
  static std::string platform() { return "Linux"; }
  static const std::string& identifier();

  static void Quit();
  static bool isQuitRequested();
  static void ClearQuitRequest();

  static bool isFocused();
  static bool isPaused();
  // Tell every behaviour (OnApplicationPause / OnApplicationFocus); called by the window layer.
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  // The platform layer installs the real opener; without one the request is logged.
  using UrlOpener = std::function<void(const std::string&)>;
  static void SetUrlOpener(UrlOpener opener);
  static void OpenURL(const std::string& url);
};

}  // namespace eng

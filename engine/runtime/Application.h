#pragma once
// Process-wide facts and requests: data folder, content folder, pause and focus, quit, URLs.
#include <filesystem>
#include <functional>
#include <string>

namespace eng {

class Application {
 public:
  static const std::filesystem::path& persistentDataPath();
  static void SetPersistentDataPath(const std::filesystem::path& path);
  // The folder with build.json, scenes, templates and data assets.
  static const std::filesystem::path& contentPath();
  static void SetContentPath(const std::filesystem::path& path);

  static bool isHeadless();
  static void SetHeadless(bool headless);
  static std::string version();
  static std::string platform() { return "Linux"; }
  static std::string identifier();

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

/*
 * Keeps the process-wide application state in one AppState, which the static methods read and
 * write without a lock. Defaults hold until Configure or a setter replaces them. Pause and focus
 * changes are also passed on to the active behaviours in the world, while a quit is only a flag
 * that stays up until ClearQuitRequest.
 */
#include "engine/runtime/Application.h"

#include "engine/runtime/ApplicationSettings.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/World.h"

namespace eng {
namespace {
// Until the product configures them: the system temp folder and ./content.
struct AppState {
  std::string productName;
  std::string identifier;
  std::string version = "0.0.0";
  std::filesystem::path dataPath = std::filesystem::temp_directory_path();
  std::filesystem::path contentPath = "content";
  bool headless = false;
  bool quit = false;
  bool focused = true;
  bool paused = false;
  int targetFrameRate = 60;
  Application::UrlOpener opener;
};
// Built on first use, so it is ready even when another static initialiser calls in early.
AppState& App() {
  static AppState s;
  return s;
}
}  // namespace

// An empty field means "not given", so Configure can replace a value but never clear one.
void Application::Configure(const ApplicationSettings& settings) {
  AppState& s = App();
  if (!settings.productName.empty()) s.productName = settings.productName;
  if (!settings.identifier.empty()) s.identifier = settings.identifier;
  if (!settings.version.empty()) s.version = settings.version;
  if (!settings.persistentDataPath.empty()) s.dataPath = settings.persistentDataPath;
  if (!settings.contentPath.empty()) s.contentPath = settings.contentPath;
}

// The reference is to the live state: a later SetPersistentDataPath changes what its holder sees.
const std::filesystem::path& Application::persistentDataPath() { return App().dataPath; }
void Application::SetPersistentDataPath(const std::filesystem::path& path) { App().dataPath = path; }
const std::filesystem::path& Application::contentPath() { return App().contentPath; }
void Application::SetContentPath(const std::filesystem::path& path) { App().contentPath = path; }

bool Application::isHeadless() { return App().headless; }
void Application::SetHeadless(bool headless) { App().headless = headless; }
const std::string& Application::productName() { return App().productName; }
const std::string& Application::version() { return App().version; }
const std::string& Application::identifier() { return App().identifier; }

void Application::Quit() { App().quit = true; }
bool Application::isQuitRequested() { return App().quit; }
void Application::ClearQuitRequest() { App().quit = false; }

bool Application::isFocused() { return App().focused; }
bool Application::isPaused() { return App().paused; }

void Application::SetPaused(bool paused) {
  // Behaviours hear only real changes; a second pause while paused stops here.
  if (App().paused == paused) return;
  // Stored before the calls, so isPaused() inside OnApplicationPause already gives the new value.
  App().paused = paused;
  World::Get().ForEachBehaviour([paused](MonoBehaviour* b) {
    // Inactive behaviours are skipped and the call isn't repeated for them here; one enabled later
    // can ask isPaused().
    if (b->isActiveAndEnabled()) b->OnApplicationPause(paused);
  });
}

void Application::SetFocused(bool focused) {
  // Focus starts as true, so a first focus gain at start-up is not reported.
  if (App().focused == focused) return;
  App().focused = focused;
  World::Get().ForEachBehaviour([focused](MonoBehaviour* b) {
    if (b->isActiveAndEnabled()) b->OnApplicationFocus(focused);
  });
}

int Application::targetFrameRate() { return App().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { App().targetFrameRate = fps; }

void Application::SetUrlOpener(UrlOpener opener) { App().opener = std::move(opener); }

void Application::OpenURL(const std::string& url) {
  if (App().opener)
    App().opener(url);
  else
    Debug::Log("RUNTIME: no URL opener installed; not opening " + url);
}

}  // namespace eng

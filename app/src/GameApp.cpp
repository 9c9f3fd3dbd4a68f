#include "app/src/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "app/src/AutoPlayer.h"
#include "app/src/DataFolders.h"
#include "app/src/BuildList.h"
#include "app/src/ProductSettings.h"
#include "app/src/RunScript.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/serialize/SceneFile.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/UISystem.h"
#include "game/core/game/GameManager.h"
#include "platform/system/PlatformSetup.h"

namespace app {

GameApp::GameApp(Options options) : options_(std::move(options)) {}

void GameApp::Prepare() {
  // The shipped game writes no log, from the first scene on; STRETCHY_LOG=1 turns it on (the
  // game manager applies the same switch when it wakes).
  eng::Debug::SetEnabled(std::getenv("STRETCHY_LOG") != nullptr);
  auto dataDir = ResolveDataDir(options_.dataDir);
  eng::ApplicationSettings settings = ProductSettings();
  settings.persistentDataPath = dataDir;
  eng::Application::Configure(settings);
  eng::Application::SetTargetFrameRate(options_.fps);
  eng::Random::InitState(options_.seed);
  eng::PlayerPrefs::Open(dataDir / "prefs.sqlite");
  eng::InstallSceneLoader();
  // Pointer presses on colliders go through the UI's event system, so it exists from the start.
  eng::World::Get().GetSystem<eng::InputSystem>();
  eng::World::Get().GetSystem<eng::UISystem>();
  // Reachability and the URL opener follow the stand-ins' settings, command line included.
  plat::PlatformSetup::Apply();
}

bool GameApp::OpenWindowIfWanted() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  bool hasDisplay = (display && *display) || (wayland && *wayland);
  if (options_.headless || !hasDisplay) {
    eng::Application::SetHeadless(true);
    return false;
  }
  if (!eng::RenderSystem::Get().OpenWindow()) {
    std::fprintf(stderr, "stretchy: no window could be opened; running headless\n");
    eng::Application::SetHeadless(true);
    return false;
  }
  eng::Application::SetHeadless(false);
  // Headless runs stay without a device so every run is identical; a window plays sound.
  eng::World::Get().GetSystem<eng::AudioSystem>().OpenDevice();
  return true;
}

// The build list's first scene (or --level). Without a sound build list there is no game to run.
bool GameApp::StartContent() {
  std::string error;
  auto scenes = ReadBuildList(eng::Application::contentPath() / "build.json", error);
  if (!scenes) {
    std::fprintf(stderr, "stretchy: %s\n", error.c_str());
    return false;
  }
  const int count = static_cast<int>(scenes->size());
  eng::SceneManager::SetBuildList(std::move(*scenes));
  if (options_.level && *options_.level >= count) {
    std::fprintf(stderr, "stretchy: --level %d is not in the build list (build indexes 0 to %d)\n", *options_.level,
                 count - 1);
    return false;
  }
  eng::SceneManager::LoadSceneAsync(options_.level.value_or(0));
  return true;
}

bool GameApp::StartRunScript() {
  if (options_.script.empty()) return true;
  std::string error;
  auto steps = RunScript::Load(options_.script, error);
  if (!steps) {
    std::fprintf(stderr, "stretchy: --script %s\n", error.c_str());
    return false;
  }
  auto* go = eng::GameObject::Create("RunScript");
  eng::Object::DontDestroyOnLoad(go);
  runScript_ = go->AddComponent<RunScript>();
  runScript_->steps = std::move(*steps);
  return true;
}

int GameApp::Run() {
  Prepare();
  windowed_ = OpenWindowIfWanted();
  if (!StartContent()) {
    Shutdown();
    return 2;
  }
  if (options_.autoplay) StartAutoPlayer();
  if (!StartRunScript()) {
    Shutdown();
    return 2;
  }
  int code = RunFrames();
  Shutdown();
  return code;
}

void GameApp::StartAutoPlayer() {
  auto* go = eng::GameObject::Create("AutoPlayer");
  eng::Object::DontDestroyOnLoad(go);
  autoPlayer_ = go->AddComponent<AutoPlayer>();
  // Without a count, a headless autoplay run shows a few levels and stops.
  autoPlayer_->levelsToPlay = options_.levels.value_or(options_.frames ? 0 : 3);
  autoPlayer_->shotDir = options_.levelShots;
  // Physics steps every 0.02 s and frames come every 1/60 s: 0..5 extra frames cover every
  // offset between the two; the rest of the seed's spread comes from the run itself.
  autoPlayer_->firstTapDelayFrames = static_cast<int>(options_.seed % 6);
}

namespace {
size_t LoadedObjectCount() {
  size_t n = 0;
  for (eng::Scene* s : eng::World::Get().loadedScenes()) n += s->objectCount();
  return n;
}

// Why a run ended short of its levels when the frame cap, not the game, stopped it.
std::string CapNote(int frames, float dt) {
  char text[96];
  std::snprintf(text, sizeof text, ": stopped at the game-time cap of %d frames (%.0f s)", frames,
                static_cast<double>(frames) * static_cast<double>(dt));
  return text;
}

}  // namespace

void GameApp::PrintProgress(int frame, int total) const {
  std::printf("frame %d/%d  time %.2fs  objects %zu\n", frame, total, eng::Time::time(), LoadedObjectCount());
  std::fflush(stdout);
}

void GameApp::Frame(float dt, int frame, int total) {
  if (frame == total && !options_.screenshot.empty()) eng::RenderSystem::Get().CaptureScreenshot(options_.screenshot);
  eng::World::Get().Frame(dt);
  if (!startUpReported_) ReportStartUp();
}

// Once the lobby has drawn its first frame (the main scene's first level registered): the CPU
// the whole process spent since launch, every thread included, and the wall time.
void GameApp::ReportStartUp() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->GetLevelManager()) return;
  startUpReported_ = true;
  if (!eng::Debug::IsEnabled()) return;
  timespec cpu{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  const double cpuMs = static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6;
  const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched_).count();
  char text[160];
  std::snprintf(text, sizeof text, "APP: start-up to the lobby's first frame: %.1f ms of CPU, %.1f ms wall (%s)",
                cpuMs, wallMs, windowed_ ? "in a window" : "headless");
  eng::Debug::Log(text);
}

int GameApp::RunFrames() {
  // Headless frames have a fixed length so that runs with the same seed are identical.
  // An autoplay run ends with its levels; the cap only guards against a level that never ends.
  // A run script ends the run with its "quit" step.
  const bool untilLevels = autoPlayer_ && autoPlayer_->levelsToPlay > 0 && !options_.frames;
  const bool untilScript = runScript_ && !options_.frames;
  const int total = untilLevels || untilScript ? 60 * 60 * 30 : options_.frames.value_or(windowed_ ? 0 : 300);
  const float fixedDt = 1.0f / static_cast<float>(options_.fps);
  const int every = std::max(1, total / 5);
  // A window's frames follow the clock, so slow steps must not snowball; headless frames have a
  // fixed length and keep every step.
  eng::Time::SetFixedStepsBudget(windowed_ ? 0.1 : 0.0);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  bool capped = true;
  for (int frame = 1; total == 0 || frame <= total; ++frame) {
    if (eng::Application::isQuitRequested()) {
      capped = false;
      break;
    }
    float dt = fixedDt;
    if (windowed_) {
      auto now = Clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    Frame(dt, frame, total);
    if (!windowed_ && !autoPlayer_ && !runScript_ && (frame % every == 0 || frame == total)) PrintProgress(frame, total);
    if (windowed_) std::this_thread::sleep_until(last + std::chrono::duration<double>(fixedDt));
  }
  if (autoPlayer_ && (autoPlayer_->stuck() || (autoPlayer_->levelsToPlay > 0 &&
                                               autoPlayer_->levelsEnded() < autoPlayer_->levelsToPlay))) {
    std::string why = autoPlayer_->stuck() ? "" : capped && untilLevels ? CapNote(total, fixedDt) : "";
    std::fprintf(stderr, "stretchy: autoplay ended %d of %d levels%s\n", autoPlayer_->levelsEnded(),
                 autoPlayer_->levelsToPlay, why.c_str());
    return 1;
  }
  if (!options_.screenshot.empty() && !eng::RenderSystem::Get().lastScreenshotOk()) {
    std::fprintf(stderr, "stretchy: the screenshot %s could not be written\n", options_.screenshot.c_str());
    return 1;
  }
  return 0;
}

void GameApp::Shutdown() {
  eng::World::Reset();
  eng::PlayerPrefs::Close();
}

}  // namespace app

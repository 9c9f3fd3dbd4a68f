#include "app/src/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <unistd.h>

#include "app/src/AutoPlayer.h"
#include "app/src/DataFolders.h"
#include "app/src/FramePacer.h"
#include "app/src/InputRecorder.h"
#include "app/src/InputReplayer.h"
#include "app/src/LevelChecker.h"
#include "app/src/LevelFileWatcher.h"
#include "app/src/LevelResultLog.h"
#include "app/src/BuildList.h"
#include "app/src/ProductSettings.h"
#include "app/src/RunScript.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/LogFile.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/serialize/SceneFile.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/UISystem.h"
#include "game/meta/MetaGamePorts.h"
#include "game/ui/screens/UICheat.h"
#include "platform/core/PlatformSettings.h"
#include "game/core/game/GameManager.h"
#include "platform/system/PlatformSetup.h"
#include "stretchy/BuildInfo.h"

namespace app {

// The build list starts with the start-up and main scenes; every later slot is a level.
constexpr int kFirstLevelIndex = 2;

GameApp::GameApp(Options options) : options_(std::move(options)) {}

void GameApp::Prepare() {
  // The shipped game writes no log, from the first scene on; STRETCHY_LOG=1 turns it on (the
  // game manager applies the same switch when it wakes).
  eng::Debug::SetEnabled(std::getenv("STRETCHY_LOG") != nullptr);
  auto dataDir = ResolveDataDir(options_.dataDir);
  eng::ApplicationSettings settings = ProductSettings();
  settings.persistentDataPath = dataDir;
  eng::Application::Configure(settings);
  // A player's bug report needs the warnings and errors even though the shipped game prints none.
  // The first line is one literal: GCC 12 reports a std::string concatenation here as out of bounds.
  if (!eng::LogFile::Open((dataDir / "stretchy.log").string(), eng::LogFile::kDefaultMaxBytes,
                          "stretchy " STRETCHY_VERSION " started"))
    std::fprintf(stderr, "stretchy: the log file %s could not be written\n", (dataDir / "stretchy.log").c_str());
  eng::Application::SetTargetFrameRate(options_.fps);
  eng::Random::InitState(options_.seed);
  eng::PlayerPrefs::Open(dataDir / "prefs.sqlite");
  eng::InstallSceneLoader();
  // Pointer presses on colliders go through the UI's event system, so it exists from the start.
  eng::World::Get().GetSystem<eng::InputSystem>();
  eng::World::Get().GetSystem<eng::UISystem>();
  // The meta game answers the game controller's free-skin calls.
  MetaGamePorts::Install();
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
  if (!options_.levelFile.empty() && !UseLevelFile(*scenes)) return false;
  if (options_.level && *options_.level >= count) {
    std::fprintf(stderr, "stretchy: --level %d is not in the build list (build indexes 0 to %d)\n", *options_.level,
                 count - 1);
    return false;
  }
  const bool autoplayOneLevel = AutoplaysOneLevel(count);
  if (autoplayOneLevel)
    for (int i = kFirstLevelIndex; i < count; ++i) (*scenes)[i] = (*scenes)[*options_.level];
  eng::SceneManager::SetBuildList(std::move(*scenes));
  // The built-in player needs the lobby and the end screens around the level it plays.
  eng::SceneManager::LoadSceneAsync(autoplayOneLevel ? 0 : options_.level.value_or(0));
  return true;
}

// --autoplay with --level plays that level in every level slot, through the lobby and the end
// screens, as --level-file does for a file; the main scenes below it load as they always do.
bool GameApp::AutoplaysOneLevel(int count) const {
  return options_.autoplay && options_.level && *options_.level >= kFirstLevelIndex && *options_.level < count;
}

// Every level slot of the build list plays the file, so whatever the progress the game around
// it (lobby, win screen, autoplay) runs as it does for a shipped level.
bool GameApp::UseLevelFile(std::vector<std::string>& scenes) {
  const auto file = std::filesystem::absolute(options_.levelFile);
  std::string error;
  if (!eng::CheckSceneFile(file.string(), error)) {
    std::fprintf(stderr, "stretchy: --level-file %s\n", error.c_str());
    return false;
  }
  for (size_t i = kFirstLevelIndex; i < scenes.size(); ++i) scenes[i] = file.string();
  auto* go = eng::GameObject::Create("LevelFileWatcher");
  eng::Object::DontDestroyOnLoad(go);
  auto* watcher = go->AddComponent<LevelFileWatcher>();
  watcher->levelFile = file;
  watcher->templatesDir = eng::Application::contentPath() / "templates";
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
  if (options_.levelCheck) return RunLevelCheck();
  if (!options_.replay.empty() && !PrepareReplay()) return 2;
  Prepare();
  UICheat::SetEnabled(options_.cheat);
  windowed_ = OpenWindowIfWanted();
  StartRecordingOrReplay();
  // Runs that must come out the same in a window and headless close ads as a player does, by
  // the close button (the autoplayer's tap or the recorded one), never by themselves.
  if (options_.autoplay || !options_.record.empty() || !options_.replay.empty())
    plat::PlatformSettings::ApplyAssignment("ads.autoCloseHeadless=false");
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
  std::vector<std::string> results = resultLog_ ? resultLog_->lines() : std::vector<std::string>{};
  const std::string prefsFile = eng::PlayerPrefs::Path();
  Shutdown();
  return FinishRecordingOrReplay(code, results, ReadStoredValues(prefsFile));
}

// A content folder stands for its build list's levels; any other folder for its JSON files
// (autoplay scripts beside them left out).
std::vector<std::filesystem::path> GameApp::LevelCheckFiles() const {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const std::string& arg : options_.levelCheckPaths) {
    std::error_code ec;
    if (!fs::is_directory(arg, ec)) {
      files.emplace_back(arg);
      continue;
    }
    std::string error;
    if (fs::exists(fs::path(arg) / "build.json")) {
      auto scenes = ReadBuildList(fs::path(arg) / "build.json", error);
      for (size_t i = 2; scenes && i < scenes->size(); ++i) files.push_back(fs::path(arg) / (*scenes)[i]);
      if (!scenes) files.emplace_back(fs::path(arg) / "build.json");  // reported as unreadable
      continue;
    }
    std::vector<fs::path> inFolder;
    for (const auto& e : fs::directory_iterator(arg, ec))
      if (e.path().extension() == ".json" && e.path().stem().extension() != ".autoplay") inFolder.push_back(e.path());
    std::sort(inFolder.begin(), inFolder.end());
    files.insert(files.end(), inFolder.begin(), inFolder.end());
  }
  return files;
}

int GameApp::RunLevelCheck() {
  eng::Application::SetHeadless(true);
  eng::InstallSceneLoader();
  LevelChecker checker;
  const auto files = LevelCheckFiles();
  size_t problems = 0;
  for (const auto& file : files) {
    for (const std::string& line : checker.Check(file)) {
      std::printf("%s\n", line.c_str());
      ++problems;
    }
  }
  std::printf("level check: %zu level file%s, %zu problem%s\n", files.size(), files.size() == 1 ? "" : "s", problems,
              problems == 1 ? "" : "s");
  eng::World::Reset();
  return problems ? 1 : 0;
}

// The recording decides how the run starts; the replay's progress goes to a folder of its own so
// that replaying never touches a player's progress.
bool GameApp::PrepareReplay() {
  std::string error;
  auto recording = InputReplayer::Open(options_.replay, STRETCHY_VERSION, error);
  if (!recording) {
    std::fprintf(stderr, "stretchy: --replay %s %s\n", options_.replay.c_str(), error.c_str());
    return false;
  }
  if (options_.autoplay || !options_.record.empty() || !options_.script.empty()) {
    std::fprintf(stderr, "stretchy: --replay plays the recording's own input; drop --autoplay, --record and --script\n");
    return false;
  }
  if (options_.dataDir.empty()) {
    replayTempDir_ = std::filesystem::temp_directory_path() / ("stretchy-replay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(replayTempDir_);
    options_.dataDir = replayTempDir_.string();
  } else if (std::filesystem::exists(std::filesystem::path(options_.dataDir) / "prefs.sqlite")) {
    std::fprintf(stderr, "stretchy: --replay needs a new data folder; %s already holds a game's progress\n",
                 options_.dataDir.c_str());
    return false;
  }
  recording_ = std::make_unique<InputRecording>(std::move(*recording));
  options_.seed = recording_->seed;
  options_.level = recording_->level;
  options_.levelFile = recording_->levelFile;
  replayFrameSeconds_ = static_cast<float>(recording_->frameSeconds);
  replayLastFrame_ = static_cast<int>(recording_->endFrame);
  return true;
}

void GameApp::StartRecordingOrReplay() {
  if (options_.record.empty() && !recording_) return;
  auto* go = eng::GameObject::Create("LevelResultLog");
  eng::Object::DontDestroyOnLoad(go);
  resultLog_ = go->AddComponent<LevelResultLog>();
  if (recording_) {
    replayer_ = std::make_unique<InputReplayer>();
    replayer_->Begin(*recording_);
    return;
  }
  InputRecording header;
  header.version = STRETCHY_VERSION;
  header.seed = options_.seed;
  header.level = options_.level;
  header.levelFile = options_.levelFile;
  header.frameSeconds = FrameSeconds();
  header.screenWidth = eng::Screen::width();
  header.screenHeight = eng::Screen::height();
  header.startPrefs = ReadStoredValues(eng::PlayerPrefs::Path());
  recorder_ = std::make_unique<InputRecorder>();
  recorder_->Begin(std::move(header));
}

int GameApp::FinishRecordingOrReplay(int code, const std::vector<std::string>& results, const eng::PrefsTable& prefs) {
  if (recorder_) {
    std::string error;
    if (!recorder_->Finish(options_.record, framesRun_, results, prefs, error)) {
      std::fprintf(stderr, "stretchy: --record %s %s\n", options_.record.c_str(), error.c_str());
      return code ? code : 1;
    }
    std::printf("recorded %d frames to %s\n", framesRun_, options_.record.c_str());
  }
  if (replayer_) {
    for (const std::string& line : results) std::printf("%s\n", line.c_str());
    auto differences = replayer_->Compare(framesRun_, results, prefs);
    if (!replayTempDir_.empty()) std::filesystem::remove_all(replayTempDir_);
    if (!differences.empty()) {
      std::fprintf(stderr, "stretchy: the replay of %s did not end as recorded:\n", options_.replay.c_str());
      for (const auto& line : differences) std::fprintf(stderr, "  %s\n", line.c_str());
      return 1;
    }
    std::printf("replay ended as recorded: frame %d, %zu level results, %zu stored values\n", framesRun_,
                results.size(), prefs.size());
  }
  return code;
}

void GameApp::StartAutoPlayer() {
  auto* go = eng::GameObject::Create("AutoPlayer");
  eng::Object::DontDestroyOnLoad(go);
  autoPlayer_ = go->AddComponent<AutoPlayer>();
  // Without a count, a headless autoplay run shows a few levels and stops.
  autoPlayer_->levelsToPlay = options_.levels.value_or(options_.frames ? 0 : options_.level ? 1 : 3);
  autoPlayer_->shotDir = options_.levelShots;
  if (!options_.levelFile.empty())
    autoPlayer_->scriptFile = LevelChecker::AutoplayScriptFor(std::filesystem::absolute(options_.levelFile)).string();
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

// Autoplay, recording and replay need the same run in a window as headless, so their frames
// keep one length whatever the display does; a person's window play follows the clock.
bool GameApp::FixedFrames() const {
  return !windowed_ || options_.autoplay || !options_.record.empty() || !options_.replay.empty();
}

float GameApp::FrameSeconds() const {
  if (replayFrameSeconds_ > 0.0f) return replayFrameSeconds_;
  // A window's --fps is its display rate; its game frames are the default headless ones.
  return windowed_ ? 1.0f / 60.0f : 1.0f / static_cast<float>(options_.fps);
}

int GameApp::FrameCap() const {
  const bool untilLevels = autoPlayer_ && autoPlayer_->levelsToPlay > 0 && !options_.frames;
  const bool untilScript = runScript_ && !options_.frames;
  if (replayLastFrame_ > 0 && !options_.frames) return replayLastFrame_;
  return untilLevels || untilScript ? 60 * 60 * 30 : options_.frames.value_or(windowed_ ? 0 : 300);
}

int GameApp::RunFrames() {
  // Headless frames have a fixed length so that runs with the same seed are identical.
  // An autoplay run ends with its levels; the cap only guards against a level that never ends.
  // A run script ends the run with its "quit" step; a replay with its recording's last frame.
  const int total = FrameCap();
  const float dt = FrameSeconds();
  const bool fixed = FixedFrames();
  const int every = std::max(1, total / 5);
  // Clock-driven window frames must not snowball on slow steps; fixed frames keep every step.
  eng::Time::SetFixedStepsBudget(fixed ? 0.0 : 0.1);
  using Clock = std::chrono::steady_clock;
  const auto displayFrame = std::chrono::duration<double>(1.0 / options_.fps);
  // A faster-than-wall-clock run may owe more frames per drawn one than a slow display does.
  FramePacer pacer(dt, std::max(8, options_.speed));
  auto last = Clock::now();
  int frame = 1;
  bool quit = false;
  while (!quit && (total == 0 || frame <= total)) {
    auto now = Clock::now();
    const double wall = std::chrono::duration<double>(now - last).count();
    last = now;
    const int run = !windowed_ ? 1 : fixed ? pacer.FramesFor(wall * options_.speed) : 1;
    for (int i = 0; i < run && (total == 0 || frame <= total); ++i, ++frame) {
      if ((quit = eng::Application::isQuitRequested())) break;
      if (windowed_) eng::RenderSystem::Get().SetDrawSkipped(i + 1 < run);
      Frame(fixed ? dt : static_cast<float>(wall), frame, total);
      if (!windowed_ && !autoPlayer_ && !runScript_ && (frame % every == 0 || frame == total)) PrintProgress(frame, total);
    }
    if (windowed_) std::this_thread::sleep_until(last + displayFrame);
  }
  framesRun_ = frame - 1;
  return RunResult(total, !quit && total != 0 && frame > total);
}

int GameApp::RunResult(int total, bool capped) {
  const bool untilLevels = autoPlayer_ && autoPlayer_->levelsToPlay > 0 && !options_.frames;
  if (autoPlayer_ && (autoPlayer_->stuck() || (autoPlayer_->levelsToPlay > 0 &&
                                               autoPlayer_->levelsEnded() < autoPlayer_->levelsToPlay))) {
    std::string why = autoPlayer_->stuck() ? "" : capped && untilLevels ? CapNote(total, FrameSeconds()) : "";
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
  eng::LogFile::Close();
}

}  // namespace app

// A shipped level as the player sees it: the main scene with level 8 loaded into it, drawn
// offscreen at 540x960 with the game's multisampling, waiting for the GPU every frame. Besides
// the wall time it reports the process CPU per frame (the software rasteriser's threads count).
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/World.h"
#include "engine/serialize/SceneFile.h"
#include "engine/serialize/Template.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/game/GameManager.h"
#include "game/core/levelplay/LevelManager.h"

namespace {

using namespace eng;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <typename Pred>
bool FramesUntil(Pred&& pred, int frames) {
  for (int i = 0; i < frames && !pred(); ++i) World::Get().Frame(1.0f / 60.0f);
  return pred();
}

// The main scene up with the level playing; false when any of it failed.
bool LoadLevelUnderMainScene(const std::string& scene) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "stretchy-bench-level";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  Application::SetPersistentDataPath(data);
  ClearContentCaches();
  PlayerPrefs::Open(data / "prefs.sqlite");
  InstallSceneLoader();
  if (!SceneManager::LoadBuildList(Application::contentPath() / "build.json")) return false;
  SceneManager::LoadSceneAsync(1);
  auto gm = [] { return GameManager::Instance(); };
  if (!FramesUntil([&] { return gm() && gm()->GetLevelManager(); }, 60)) return false;
  const int index = SceneManager::GetBuildIndexByScenePath("scenes/" + scene + ".json");
  if (index < 2) return false;
  gm()->LoadSpecificLevel(index);
  if (!FramesUntil([&] {
        LevelManager* lm = gm()->GetLevelManager();
        return lm && lm->gameObject()->scene()->buildIndex() == index && !gm()->IsLevelLoading();
      }, 120))
    return false;
  gm()->StartLevel();
  return true;
}

void BM_RenderLevel(benchmark::State& state) {
  Debug::SetEnabled(false);
  World::Reset();
  Screen::SetSize(540, 960);
  RenderSystem& rs = RenderSystem::Get();
  WindowOptions o;
  o.hidden = true;
  if (!rs.OpenWindow(o)) {
    state.SkipWithError("no OpenGL context (SDL offscreen or a display is needed)");
    return;
  }
  rs.SetDrawHeadless(true);
  if (!LoadLevelUnderMainScene("Level 8")) {
    state.SkipWithError("level 8 did not load under the main scene");
    World::Reset();
    return;
  }
  for (int i = 0; i < 30; ++i) World::Get().Frame(1.0f / 60.0f);  // the intro settles
  rs.device().Finish();
  const double cpuBefore = ProcessCpuSeconds();
  int64_t frames = 0;
  for (auto _ : state) {
    World::Get().Frame(1.0f / 60.0f);
    rs.device().Finish();
    ++frames;
  }
  state.counters["cpu_ms_per_frame"] = (ProcessCpuSeconds() - cpuBefore) * 1e3 / static_cast<double>(frames);
  state.counters["draw_calls"] = rs.lastFrameStats().drawCalls;
  state.SetLabel(rs.device().description());
  World::Reset();
  PlayerPrefs::Close();
}
BENCHMARK(BM_RenderLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

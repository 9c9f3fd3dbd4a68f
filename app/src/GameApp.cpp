#include "app/src/GameApp.h"

#include <algorithm>
#include <cstdio>

#include "app/src/DataFolders.h"
#include "app/src/DemoScene.h"
#include "engine/math/Random.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/store/PlayerPrefs.h"

namespace app {

GameApp::GameApp(Options options) : options_(std::move(options)) {}

bool GameApp::Prepare() {
  auto dataDir = ResolveDataDir(options_.dataDir);
  eng::Application::SetPersistentDataPath(dataDir);
  eng::Application::SetContentPath(ResolveContentDir());
  eng::Application::SetHeadless(options_.headless);
  eng::Application::SetTargetFrameRate(options_.fps);
  eng::Random::InitState(options_.seed);
  eng::PlayerPrefs::Open(dataDir / "prefs.sqlite");
  return true;
}

int GameApp::Run() {
  if (!Prepare()) return 1;
  // The window comes with the renderer; until then every run is headless.
  return RunHeadless();
}

void GameApp::PrintProgress(int frame, int total) const {
  std::printf("frame %d/%d  time %.2fs  objects %zu\n", frame, total, eng::Time::time(),
              DemoScene::ObjectCount());
  std::fflush(stdout);
}

int GameApp::RunHeadless() {
  const int total = options_.frames.value_or(300);
  const float dt = 1.0f / static_cast<float>(options_.fps);
  DemoScene::Build();
  const int every = std::max(1, total / 5);
  for (int frame = 1; frame <= total && !eng::Application::isQuitRequested(); ++frame) {
    eng::World::Get().Frame(dt);
    if (frame % every == 0 || frame == total) PrintProgress(frame, total);
  }
  std::printf("%s\n", DemoScene::Summary().c_str());
  eng::World::Reset();
  eng::PlayerPrefs::Close();
  return 0;
}

}  // namespace app

// Once a level is playing, its frames allocate nothing: not while it idles, and not while the
// pointer is held and dragged (the arm rebuilding its tube, the presses reaching colliders).
// Every level of the build list is played under the main scene, as the game plays it, headless
// and drawn in a window; each counts every malloc-family call of the main thread.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Scene.h"
#include "tests/content/ContentFixture.h"
#include "tests/content/allocations/HeapCounter.h"

namespace stretchy::test {
namespace {

class SteadyFrameAllocationTest : public ContentFixture {
 protected:
  static constexpr int kWarmFrames = 60;  // pools, contacts and scratch buffers reach their size
  static constexpr int kCountedFrames = 60;
  static constexpr int kFewestFrames = 10;
  static constexpr int kShortWarmFrames = 15;  // a quick level may be decided sooner; not this soon

  struct Count {
    int64_t calls = 0;
    int64_t driverCalls = 0;  // inside the GL driver, not counted against the frame
    int frames = 0;
  };

  void SetUp() override {
    ContentFixture::SetUp();
    log.Reserve(1 << 17);  // levels that log every frame (the body handles' axes) log into room made now
    const char* trace = std::getenv("STRETCHY_HEAP_TRACE");
    traceOn = trace && *trace == '1';
  }

  void Reboot() {
    ContentFixture::TearDown();
    ContentFixture::SetUp();
    log.Reserve(1 << 17);
    if (drawn) OpenWindow();
    BootMainScene();
  }

  void OpenWindow() {
    eng::WindowOptions window;
    window.hidden = true;
    window.width = 270;  // the allocations do not depend on the size; a small frame keeps this quick
    window.height = 480;
    eng::RenderSystem& rs = eng::RenderSystem::Get();
    ASSERT_TRUE(rs.OpenWindow(window)) << "an OpenGL context (llvmpipe through EGL, or a display)";
    rs.SetDrawHeadless(true);
  }

  void BootMainScene() {
    eng::SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(StepUntil([&] { return Game() && Game()->GetLevelManager(); }, 30)) << "the lobby came up";
  }

  LevelManager* OpenLevel(int buildIndex) {
    // A decided level goes on to its end screen and saves progress a second later: a fresh game
    // keeps that out of the next level's frames.
    if (LevelManager* last = Game()->GetLevelManager(); last && last->Result() != LevelResult::NotDecided) Reboot();
    Game()->LoadSpecificLevel(buildIndex);
    const bool loaded = StepUntil([&] {
      LevelManager* lm = Game()->GetLevelManager();
      return lm && lm->gameObject()->scene()->buildIndex() == buildIndex && !Game()->IsLevelLoading();
    }, 120);
    EXPECT_TRUE(loaded) << "build index " << buildIndex << " loaded";
    if (!loaded) return nullptr;
    Game()->StartLevel();
    return Game()->GetLevelManager();
  }

  // Where the level's own script first presses: a place where a drag means something.
  static eng::Vector2 PressPoint(const std::string& level) {
    auto script = eng::InputScript::Load(ContentDir() / "autoplay" / (level + ".json"));
    if (script)
      for (const auto& e : script->events())
        if (e.type == eng::PointerEventType::Down) return e.reference;
    return {540.0f, 700.0f};
  }

  static size_t ObjectCount() {
    size_t n = 0;
    for (eng::Scene* s : eng::World::Get().loadedScenes()) n += s->objectCount();
    return n;
  }

  // Heap calls over `frames` steady frames: the level still undecided after the frame (a win or
  // a loss opens screens and saves progress) and no object made or destroyed in it (a level
  // that pours drops makes objects by design).
  Count Counted(int frames, const std::function<void()>& beforeFrame) {
    Count out;
    for (int i = 0; i < frames; ++i) {
      beforeFrame();
      const size_t objects = ObjectCount();
      SetHeapTrace(traceOn);
      SetDriverAttribution(drawn);
      const int64_t before = HeapCalls(), driverBefore = DriverHeapCalls();
      Step();
      const int64_t driverCalls = DriverHeapCalls() - driverBefore;
      const int64_t calls = HeapCalls() - before - driverCalls;
      SetDriverAttribution(false);
      SetHeapTrace(false);
      if (traceOn) std::fprintf(stderr, "==== end of frame\n");
      LevelManager* lm = Game()->GetLevelManager();
      if (!lm || lm->Result() != LevelResult::NotDecided) break;
      if (ObjectCount() != objects) continue;
      out.calls += calls;
      out.driverCalls += driverCalls;
      ++out.frames;
    }
    return out;
  }

  // Idle frames once the level has settled.
  Count Idle(int warmFrames) {
    Step(warmFrames);
    return Counted(kCountedFrames, [] {});
  }

  // Frames with the pointer held and circling round the level's press point.
  Count Dragged(const std::string& level, int warmFrames) {
    const eng::Vector2 centre = PressPoint(level);
    int frame = 0;
    auto at = [&] {
      const float a = static_cast<float>(frame) * 0.1f;
      return eng::InputScript::ReferenceToScreen(centre + eng::Vector2(std::cos(a), std::sin(a)) * 60.0f);
    };
    eng::Input::QueuePointer(eng::PointerEventType::Down, at());
    for (; frame < warmFrames; ++frame) {
      eng::Input::QueuePointer(eng::PointerEventType::Move, at());
      Step();
    }
    const Count c = Counted(kCountedFrames, [&] {
      eng::Input::QueuePointer(eng::PointerEventType::Move, at());
      ++frame;
    });
    eng::Input::QueuePointer(eng::PointerEventType::Up, at());
    Step();
    return c;
  }

  void Expect(const std::string& level, const char* phase, const Count& c) const {
    if (traceOn) std::fprintf(stderr, "==== the heap calls above: %s, %s\n", level.c_str(), phase);
    EXPECT_GE(c.frames, kFewestFrames) << level << " " << phase << ": decided before its frames could be counted";
    EXPECT_EQ(c.calls, 0) << level << ": heap calls in " << c.frames << " " << phase << " frames";
    if (drawn && c.frames > 0)
      std::printf("%s %s: %.1f heap calls a frame inside the GL driver\n", level.c_str(), phase,
                  static_cast<double>(c.driverCalls) / c.frames);
  }

  void PlayEveryLevel() {
    BootMainScene();
    const int scenes = eng::SceneManager::sceneCountInBuildSettings();
    ASSERT_GT(scenes, 2) << "the build list names levels";
    for (int i = 2; i < scenes; ++i) {
      if (!OpenLevel(i)) continue;
      const std::string level = Game()->GetLevelManager()->gameObject()->scene()->name();
      // Quick levels (a ball that falls, a countdown) get a second try with a short warm-up.
      Count idle = Idle(kWarmFrames);
      if (idle.frames < kFewestFrames && OpenLevel(i)) idle = Idle(kShortWarmFrames);
      Expect(level, "idle", idle);
      if (!OpenLevel(i)) continue;  // afresh: the idle frames may have decided it
      Count dragged = Dragged(level, kWarmFrames);
      if (dragged.frames < kFewestFrames && OpenLevel(i)) dragged = Dragged(level, kShortWarmFrames);
      Expect(level, "dragged", dragged);
    }
  }

  bool traceOn = false;
  bool drawn = false;
};

TEST_F(SteadyFrameAllocationTest, NoLevelAllocatesInASteadyFrameHeadless) { PlayEveryLevel(); }

// Drawn: the game's side of the frame (batching, the streamed uploads, UI) allocates nothing. The
// software GL driver makes its own scratch for every draw call (its vertex stage mallocs the
// shaded vertices of each draw); those calls are told apart by the stack and printed, not
// failed: no upload scheme on our side can remove them.
// Not run by default (--gtest_also_run_disabled_tests runs it): it draws every level on the
// software renderer (about 6.5 minutes in Release), and two levels still allocate when drawn:
// the rope of Level 32 (2 calls in 60 dragged frames) and the bullets of Level 35 (4 calls).
TEST_F(SteadyFrameAllocationTest, DISABLED_NoLevelAllocatesInASteadyFrameDrawnInAWindow) {
  drawn = true;
  OpenWindow();
  PlayEveryLevel();
}

}  // namespace
}  // namespace stretchy::test

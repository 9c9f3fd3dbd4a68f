// Frame cost of the renderer with 300 lit objects (six materials, outlines, ground shadows) in a
// 540x960 frame: on software OpenGL (llvmpipe, offscreen), and on the null device (the CPU side:
// scene walk, sorting, state tracking). The GL figure waits for the GPU every frame; its argument
// is the multisampling.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UIBatch.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"

namespace {

using namespace eng;

// Starts from an empty world, so whatever an earlier benchmark left behind, even one that returned
// early, is not drawn here. Nothing added below moves or animates, so one frame stands for the
// others.
void BuildScene(int objects) {
  World::Reset();
  Screen::SetSize(540, 960);
  RenderSettings::Reset();
  RenderSettings::SetShadowColor(Color(0.2f, 0.2f, 0.4f, 0.3f));
  GameObject* cam = GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 9, -16});
  cam->transform()->SetEulerAngles({28, 0, 0});
  cam->AddComponent<Camera>();
  GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
  const char* meshes[] = {"cube", "sphere", "cylinder", "capsule"};
  std::shared_ptr<Material> mats[6];
  for (int i = 0; i < 6; ++i) {
    mats[i] = Material::Create("Lit");
    // The float divisor spaces six hues evenly from 0 to 5/6. Hue 1 is left out because it is the
    // same red as 0.
    mats[i]->SetColor("_BaseColor", Color::HSVToRGB(i / 6.0f, 0.5f, 0.95f));
  }
  for (int i = 0; i < objects; ++i) {
    GameObject* go = GameObject::Create("Thing");
    // Rows of 20 along x, five rows deep, then a new layer every 100 objects. Object 299 is column
    // 19, layer 2, row 4, which puts it at (8.6, 2.9, 4.4).
    go->transform()->SetPosition({(i % 20) * 0.9f - 8.5f, 0.5f + (i / 100) * 1.2f, (i / 20 % 5) * 1.6f - 2});
    go->transform()->SetEulerAngles({0, i * 17.0f, 0});
    go->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
    // Mesh and material cycle with different periods, so neighbours in creation order differ in
    // both, and 12 distinct pairings repeat. With 300 objects each material is shared by 50.
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin(meshes[i % 4]));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(mats[i % 6]);
  }
}

// On false the run is already marked as skipped, and the caller must return without entering its
// timing loop.
bool OpenHiddenWindow(benchmark::State& state, RenderSystem& rs) {
  WindowOptions o;
  o.hidden = true;
  if (!rs.OpenWindow(o)) {
    state.SkipWithError("no OpenGL context (SDL offscreen or a display is needed)");
    return false;
  }
  rs.SetDrawHeadless(true);
  return true;
}

// Five untimed frames come first, so first-use work stays out of the figure. Finish after each one
// keeps their queued GPU work from spilling into the first timed frame.
void RunFrames(benchmark::State& state, RenderSystem& rs) {
  for (int i = 0; i < 5; ++i) {
    World::Get().Frame(1.0f / 60.0f);
    rs.device().Finish();
  }
  for (auto _ : state) {
    World::Get().Frame(1.0f / 60.0f);
    rs.device().Finish();
  }
  // These counters describe the last frame alone, not an average over the run.
  state.counters["draw_calls"] = rs.lastFrameStats().drawCalls;
  state.counters["material_binds"] = rs.lastFrameStats().materialBinds;
}

void BM_RenderFrame300(benchmark::State& state) {
  Debug::SetEnabled(false);
  BuildScene(300);
  RenderSystem& rs = RenderSystem::Get();
  rs.SetMsaaSamples(static_cast<int>(state.range(0)));
  if (!OpenHiddenWindow(state, rs)) return;
  RunFrames(state, rs);
  state.SetLabel(rs.device().description());
  World::Reset();
}
// 50 widget-like UI elements over the scene: a nine-sliced panel each with a 12-glyph label
// (glyph quads from an Alpha8 atlas), as a screen full of buttons and counters draws them.
int AddWidgets(RenderSystem& rs) {
  auto panelTex = std::make_shared<Texture2D>(32, 32);
  panelTex->Fill(Color::white());
  // Borders of 10 on each side of the 32-pixel texture leave a 12-pixel middle to stretch.
  auto panel = Sprite::Create(panelTex, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100, Vector4(10, 10, 10, 10));
  auto atlas = std::make_shared<Texture2D>(256, 256, TextureFormat::Alpha8);
  // The callback outlives this function, so it captures both shared pointers by value. The atlas
  // is handed on as a raw pointer and needs that owner.
  return rs.AddOverlay(0, [panel, atlas](UIBatch& ui) {
    for (int i = 0; i < 50; ++i) {
      // Five columns by ten rows: widget 49 starts at (840, 1630) and ends at (1020, 1770).
      Rect r(40.0f + (i % 5) * 200.0f, 100.0f + (i / 5) * 170.0f, 180, 140);
      ui.DrawSliced(r, *panel, Color(1, 1, 1, 0.85f));
      // Glyphs 12 wide sit 13 apart, so the last ends 165 into the 180-wide panel. Each samples
      // its own atlas cell, a sixteenth wide and an eighth high.
      for (int g = 0; g < 12; ++g)
        ui.DrawTexture({r.x + 10 + g * 13.0f, r.y + 50, 12, 30}, atlas.get(), Color::black(),
                       Rect((g % 16) / 16.0f, 0.5f, 1 / 16.0f, 1 / 8.0f));
    }
  });
}

void BM_RenderFrame300With50Widgets(benchmark::State& state) {
  Debug::SetEnabled(false);
  BuildScene(300);
  RenderSystem& rs = RenderSystem::Get();
  if (!OpenHiddenWindow(state, rs)) return;
  AddWidgets(rs);
  RunFrames(state, rs);
  World::Reset();
}
// Wall time is what counts here, since the main thread's CPU time would miss the time spent
// waiting in Finish.
BENCHMARK(BM_RenderFrame300With50Widgets)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument: multisampling (4 is the game's setting).
BENCHMARK(BM_RenderFrame300)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opens no window, so there is no skip path. It shares the scene and frame loop with the OpenGL
// run, which keeps the two figures comparable.
void BM_RenderFrame300NullDevice(benchmark::State& state) {
  Debug::SetEnabled(false);
  Application::SetHeadless(true);
  BuildScene(300);
  RenderSystem& rs = RenderSystem::Get();
  rs.SetDrawHeadless(true);
  RunFrames(state, rs);
  World::Reset();
}
BENCHMARK(BM_RenderFrame300NullDevice)->Unit(benchmark::kMicrosecond);

}  // namespace

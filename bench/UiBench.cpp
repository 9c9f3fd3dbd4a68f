#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/runtime/ReferenceScreen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace {

eng::RectTransform* Rect(eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size) {
  auto* go = eng::GameObject::Create("W", parent, std::make_unique<eng::RectTransform>());
  auto* rt = static_cast<eng::RectTransform*>(go->transform());
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

// A shop-like screen of 500 widgets: 50 cells in a 5x10 grid under two canvases, each cell a
// background image with a grouped row of buttons (icon, price, use, remove...) on it.
void BuildScreen() {
  eng::World::Reset();
  eng::Screen::SetSize(540, 960);
  int made = 0;
  for (int c = 0; c < 2; ++c) {
    auto* go = eng::GameObject::Create(c ? "Popup" : "Shop", nullptr, std::make_unique<eng::RectTransform>());
    go->AddComponent<eng::Canvas>()->SetSortingOrder(c);
    for (int cell = 0; cell < 25; ++cell) {
      eng::Vector2 at(110.0f + 215.0f * static_cast<float>(cell % 5), 200.0f + 330.0f * static_cast<float>(cell / 5));
      eng::RectTransform* bg = Rect(go->transform(), at + eng::Vector2(c * 40.0f, c * 40.0f), {200, 300});
      bg->gameObject()->AddComponent<eng::Image>();
      bg->gameObject()->AddComponent<eng::CanvasGroup>();
      ++made;
      for (int b = 0; b < 9; ++b, ++made) {
        eng::RectTransform* r = Rect(bg, {100, 30.0f + 30.0f * static_cast<float>(b)}, {180, 26});
        r->gameObject()->AddComponent<eng::Image>();
        if (b % 3 == 0) r->gameObject()->AddComponent<eng::Button>();
      }
    }
  }
  (void)made;  // 500
  eng::UISystem::Get().Refresh();
}

// Points across the screen: hits on top and bottom widgets and misses between them.
std::vector<eng::Vector2> Probes() {
  std::vector<eng::Vector2> out;
  for (int i = 0; i < 64; ++i)
    out.push_back(eng::ReferenceScreen::ReferenceToScreen({17.0f * static_cast<float>(i * 7 % 63), 29.0f * static_cast<float>(i)}));
  return out;
}

// One topmost-hit query against 500 laid-out widgets (what the event system does per pointer).
void BM_UiHitTest500(benchmark::State& state) {
  BuildScreen();
  eng::UISystem& ui = eng::UISystem::Get();
  std::vector<eng::Vector2> probes = Probes();
  std::vector<eng::RaycastResult> hits;
  hits.reserve(8);
  size_t i = 0;
  for (auto _ : state) {
    ui.RaycastAll(probes[i++ % probes.size()], hits, true);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["widgets"] = static_cast<double>(ui.items().size());
  eng::World::Reset();
}
BENCHMARK(BM_UiHitTest500);

// The UI's whole share of a frame's start with 500 widgets: layout, drawing order, pointer.
void BM_UiFrameStart500(benchmark::State& state) {
  BuildScreen();
  eng::UISystem& ui = eng::UISystem::Get();
  for (int k = 0; k < 10; ++k) ui.OnFrameStart();
  uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    ui.OnFrameStart();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
  eng::World::Reset();
}
BENCHMARK(BM_UiFrameStart500);

}  // namespace

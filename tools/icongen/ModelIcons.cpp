#include "tools/icongen/ModelIcons.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"

namespace icongen {

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
// Rendered larger and shrunk, for smooth edges.
constexpr int kSupersample = 3;
// The renderer keeps the game's portrait shape, so frames are portrait and the icon is their
// middle square.
constexpr float kPortrait = 16.0f / 9.0f;
constexpr int kFirstOpaqueQueue = 2000, kLastOpaqueQueue = 2499;

eng::Bounds BoundsOf(eng::GameObject* go) {
  bool any = false;
  eng::Bounds b;
  for (eng::Renderer* r : go->GetComponentsInChildren<eng::Renderer>()) {
    if (!any) b = r->bounds();
    else b.Encapsulate(r->bounds());
    any = true;
  }
  return b;
}
// The renderer orders opaque draws of one queue by address, which changes from run to run and
// build to build; where two parts of a model meet at the same depth that order picks the
// colour. A queue of its own for every part, in hierarchy order, fixes the order and the picture.
void FixDrawOrder(eng::GameObject* model) {
  int queue = kFirstOpaqueQueue;
  for (eng::Renderer* r : model->GetComponentsInChildren<eng::Renderer>())
    for (const std::shared_ptr<eng::Material>& m : r->materials())
      if (m && !m->isTransparent()) m->SetRenderQueue(std::min(queue++, kLastOpaqueQueue));
}
}  // namespace

ModelIcons::ModelIcons(int size) : size_(size) {}

bool ModelIcons::Frame(eng::Color background, std::vector<uint8_t>& rgba) {
  for (eng::Camera* cam : eng::Camera::allCameras()) cam->SetBackgroundColor(background);
  eng::RenderSystem& rs = eng::RenderSystem::Get();
  // A screenshot request is what gives a headless run its OpenGL context.
  rs.CaptureScreenshot((std::filesystem::temp_directory_path() / "icongen-frame.png").string());
  eng::World::Get().Frame(kFrameTime);
  int w = 0, h = 0;
  return rs.ReadLastFrame(rgba, w, h) && w == size_ * kSupersample && h == tall_;
}

std::optional<Canvas> ModelIcons::Shoot(const std::string& path) {
  eng::World::Reset();
  const int big = size_ * kSupersample;
  tall_ = static_cast<int>(big * kPortrait);
  eng::Screen::SetSize(big, tall_);
  eng::RenderSettings::Reset();
  // The models' materials name colours of the game's palette, which its look file holds; the
  // look's light makes the icons match the items in play.
  eng::RenderSettings::ApplyLookFile((eng::Application::contentPath() / "data" / "look.json").string());
  eng::RenderSettings::SetShadowColor({0, 0, 0, 0});  // icons float: no ground shadow
  eng::GameObject* model = eng::Instantiate(eng::LoadTemplate(path));
  if (!model) return std::nullopt;
  FixDrawOrder(model);
  eng::World::Get().Frame(kFrameTime);
  const eng::Bounds b = BoundsOf(model);
  auto* camGo = eng::GameObject::Create("IconCamera");
  // Three-quarter view from the front and a little above; the models face -z.
  camGo->transform()->SetEulerAngles({20, 25, 0});
  camGo->transform()->SetPosition(b.center - camGo->transform()->forward() * 10.0f);
  auto* cam = camGo->AddComponent<eng::Camera>();
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(std::max({b.extents.x, b.extents.y, b.extents.z}) * 1.6f * kPortrait);
  cam->SetClearFlags(eng::CameraClearFlags::SolidColor);
  auto* sun = eng::GameObject::Create("Sun");
  sun->transform()->SetEulerAngles({50, -30, 0});
  sun->AddComponent<eng::Light>();
  std::vector<uint8_t> black, white;
  if (!Frame({0, 0, 0, 1}, black) || !Frame({1, 1, 1, 1}, white)) {
    std::fprintf(stderr, "icongen: %s could not be drawn\n", path.c_str());
    return std::nullopt;
  }
  Canvas out(size_, size_);
  for (int y = 0; y < size_; ++y)
    for (int x = 0; x < size_; ++x) {
      float r = 0, g = 0, bl = 0, a = 0;
      for (int sy = 0; sy < kSupersample; ++sy)
        for (int sx = 0; sx < kSupersample; ++sx) {
          size_t i = (static_cast<size_t>(y * kSupersample + sy + (tall_ - big) / 2) * big + (x * kSupersample + sx)) * 4;
          float alpha = 1.0f - (white[i + 1] - black[i + 1]) / 255.0f;  // green: least touched by tints
          alpha = std::clamp(alpha, 0.0f, 1.0f);
          r += black[i] / 255.0f;
          g += black[i + 1] / 255.0f;
          bl += black[i + 2] / 255.0f;
          a += alpha;
        }
      const float n = kSupersample * kSupersample;
      // Over black the colour is premultiplied by coverage: divide it back out.
      float ua = a / n, k = ua > 0.004f ? 1.0f / a : 0.0f;
      out.Set(x, y, {r * k, g * k, bl * k, ua});
    }
  eng::World::Reset();
  return out;
}

}  // namespace icongen

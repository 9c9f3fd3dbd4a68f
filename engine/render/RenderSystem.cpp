/*
 * Runs the drawing of a frame, from window and device to cameras, overlays and screenshots.
 * OnRender decides whether a picture is needed; DrawFrame then draws the cameras in depth order
 * and the overlays on top. DrawCamera gathers draw items from the renderers, splits them at queue
 * 2500 and draws opaque items, outlines, blob shadows and transparent items in that order. The
 * passes share pass_ and passStamp_, through which a shader program gets the camera's values once
 * per pass. A null device stands in whenever there is no GPU, so drawing code needs no check.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/runtime/ReferenceScreen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"

namespace eng {

// Values shared by the draws of one camera. DrawCamera fills them before its first item is drawn,
// and SetCameraUniforms copies them into each program that needs them.
struct RenderSystem::PassValues {
  Matrix4x4 viewProj;
  Vector4 cameraPos;
  Vector4 lightDir;
  Vector4 lightColor;
  Vector4 ambient;
  Vector4 pixelScale;
};

RenderSystem::RenderSystem() : device_(std::make_unique<NullRenderDevice>()), pass_(std::make_unique<PassValues>()) {
  // The look has to be applied before its sample count is read on the next line.
  RenderSettings::EnsureLook();
  msaa_ = RenderSettings::msaaSamples();
}

RenderSystem::~RenderSystem() {
  device_.reset();  // GL objects go while the context still exists
  window_.reset();
}

RenderSystem& RenderSystem::Get() { return World::Get().GetSystem<RenderSystem>(); }

// ============================================================ window and device

bool RenderSystem::OpenWindow(const WindowOptions& options) {
  // A hidden window does not count as open: asking for a visible one replaces it.
  if (window_ && !window_->hidden()) return true;
  // Swapping in the null device destroys the old one while its window still exists. It also stays
  // in place if the new window cannot be opened. Assets notice the new device by its serial and
  // upload again.
  device_ = std::make_unique<NullRenderDevice>();
  window_.reset();
  window_ = Window::Open(options);
  if (!window_) {
    // Remembered so that EnsureGpu does not try to open a window again for each picture.
    gpuFailed_ = true;
    return false;
  }
  device_ = std::make_unique<GLRenderDevice>(msaa_, RenderSettings::edgeSmoothing());
  // The window's events become input at frame start; the system that applies them must already
  // take part in the frame (systems made during a phase join only after it).
  World::Get().GetSystem<InputSystem>();
  Debug::Log("RENDER: " + device_->description() + " (video driver " + window_->videoDriver() + ")");
  return true;
}

// Gets a GPU for pictures without showing anything, by opening a hidden window of the current
// screen size.
bool RenderSystem::EnsureGpu() {
  if (hasGpu()) return true;
  if (gpuFailed_) return false;
  WindowOptions o;
  o.width = Screen::width();
  o.height = Screen::height();
  o.hidden = true;
  if (!OpenWindow(o)) {
    Debug::LogError("RENDER: no OpenGL for pictures; drawing is skipped");
    return false;
  }
  return true;
}

void RenderSystem::OnFrameStart() {
  if (window_) window_->PumpEvents();
}

// ============================================================ frame

void RenderSystem::CaptureScreenshot(const std::string& path) { pendingShot_ = path; }

void RenderSystem::OnRender() {
  // Runs before the early returns, so renderers are prepared even in frames that are not drawn.
  for (Renderer* r : Renderer::AllEnabled()) r->PrepareFrame();
  bool visible = window_ && !window_->hidden();
  if (!visible && !screenshotPending() && !drawHeadless_) return;
  // A pending screenshot overrides the skip, just as it overrides the missing window above.
  if (drawSkipped_ && !screenshotPending()) return;
  if (screenshotPending() && !EnsureGpu()) {
    Debug::LogError("RENDER: screenshot '" + pendingShot_ + "' not written: no OpenGL");
    pendingShot_.clear();
    lastShotOk_ = false;
    return;
  }
  DrawFrame();
  // The picture is read from the frame target before the frame is ended and the window swapped.
  if (screenshotPending()) WriteScreenshot();
  device_->EndFrame();
  if (visible) window_->Swap();
}

void RenderSystem::WriteScreenshot() {
  std::vector<uint8_t> rgba;
  lastShotOk_ = device_->ReadPixels(frameW_, frameH_, rgba) &&
                Texture2D::WritePNG(pendingShot_, frameW_, frameH_, rgba);
  if (lastShotOk_) Debug::Log("RENDER: screenshot written to " + pendingShot_);
  // Cleared on failure too, so a bad path is not tried again in every frame.
  pendingShot_.clear();
}

// Reads back the frame already drawn without drawing again. When no frame or GPU exists, width and
// height are left untouched.
bool RenderSystem::ReadLastFrame(std::vector<uint8_t>& rgba, int& width, int& height) {
  if (!frameDrawn_ || !hasGpu()) return false;
  width = frameW_;
  height = frameH_;
  return device_->ReadPixels(frameW_, frameH_, rgba);
}

void RenderSystem::DrawFrame() {
  frameW_ = window_ ? window_->drawableWidth() : Screen::width();
  frameH_ = window_ ? window_->drawableHeight() : Screen::height();
  if (window_ && window_->hidden() && (frameW_ != Screen::width() || frameH_ != Screen::height())) {
    // A hidden window follows the screen size tests and tools ask for.
    frameW_ = Screen::width();
    frameH_ = Screen::height();
  }
  RenderDevice& dev = *device_;
  dev.BeginFrame(frameW_, frameH_);
  // Reset at the start of the frame, so the copy kept in lastStats_ covers all cameras and
  // overlays of this frame alone.
  dev.stats() = RenderStats{};
  dev.Clear(true, letterbox_, true);
  CollectBareParticleSystems();
  std::vector<Camera*>& cams = cameras_;
  // Sorted as a copy, which leaves the camera list itself in its own order. Depths 0, 0, -1 become
  // -1, 0, 0 with the two equal cameras still in their first order.
  cams.assign(Camera::allCameras().begin(), Camera::allCameras().end());
  // Insertion sort: stable without stable_sort's scratch buffer, and there are few cameras.
  for (size_t i = 1; i < cams.size(); ++i)
    for (size_t j = i; j > 0 && cams[j]->depth() < cams[j - 1]->depth(); --j) std::swap(cams[j], cams[j - 1]);
  // Low depth comes first, so a camera with a higher depth paints over the ones before it.
  for (Camera* c : cams) DrawCamera(*c);
  DrawOverlays();
  lastStats_ = dev.stats();
  frameDrawn_ = true;
}

// Particle systems with particles and no renderer of their own still show, drawn plainly.
void RenderSystem::CollectBareParticleSystems() {
  // Rebuilt once per frame and then used by every camera, so the pointers are not carried over
  // from an earlier frame.
  bareParticles_.clear();
  World* world = World::TryGet();
  if (!world) return;
  auto collect = [&](Scene& scene) {
    scene.ForEachObject([&](GameObject* go) {
      if (!go->activeInHierarchy()) return;
      ParticleSystem* ps = go->GetComponent<ParticleSystem>();
      // Systems with a renderer component are left out because that component submits them; taking
      // them here would draw them twice.
      if (ps && ps->particleCount() > 0 && !go->GetComponent<ParticleSystemRenderer>()) bareParticles_.push_back(ps);
    });
  };
  // The scenes loadedScenes() names, without making its list: the loaded ones, then the scene
  // of objects kept across loads (never marked loaded), which comes last.
  for (auto& scene : world->scenes())
    if (scene->isLoaded()) collect(*scene);
  for (auto& scene : world->scenes())
    if (!scene->isLoaded() && scene->buildIndex() < 0 && scene->name() == "DontDestroyOnLoad") collect(*scene);
}

// ============================================================ one camera

namespace {

// The most specific value wins: the slot's block, then the renderer's block, then the material.
// With 0.3 in the renderer block and 0.8 in the material, the result is 0.3 unless the slot block
// has its own value.
float EffectiveFloat(const DrawItem& item, std::string_view name) {
  if (item.slotBlock && item.slotBlock->HasFloat(name)) return item.slotBlock->GetFloat(name);
  if (item.rendererBlock && item.rendererBlock->HasFloat(name)) return item.rendererBlock->GetFloat(name);
  return item.material->GetFloat(name);
}

PipelineState PipelineFor(const DrawItem& item) {
  PipelineState s;
  Shader* sh = item.material->shader();
  // The same limit splits the lists in DrawCamera; the two must agree, or blended items would be
  // sorted as opaque ones.
  bool transparent = item.queue >= 2500;
  if (transparent) {
    s.blend = sh == Shader::Particle() && EffectiveFloat(item, "_Additive") > 0.5f ? BlendMode::Additive
                                                                                   : BlendMode::Alpha;
    // Transparent items are still tested against depth but do not write it, so one of them cannot
    // hide another that is drawn later.
    s.depthWrite = false;
  }
  if (sh == Shader::Lit()) {
    int cull = static_cast<int>(EffectiveFloat(item, "_Cull"));
    // 0 draws both sides, 1 culls front faces, and any other number culls back faces.
    s.cull = cull == 0 ? CullMode::Off : cull == 1 ? CullMode::Front : CullMode::Back;
  } else {
    s.cull = CullMode::Off;
  }
  // Lines, trails and quads built for the frame have no inside, so both their sides are drawn.
  if (!item.mesh) s.cull = CullMode::Off;
  return s;
}

// The six planes of a clip-space view (normals point inwards), from the view-projection matrix.
struct Frustum {
  Vector4 planes[6];
  explicit Frustum(const Matrix4x4& vp) {
    Vector4 r0 = vp.GetRow(0), r1 = vp.GetRow(1), r2 = vp.GetRow(2), r3 = vp.GetRow(3);
    auto add = [](Vector4 a, Vector4 b) { return Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w); };
    auto subtract = [](Vector4 a, Vector4 b) { return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w); };
    // A point is inside the view when each clip coordinate lies between -w and w. The left plane
    // is therefore x + w >= 0, the sum of the last and first rows: x = -3 with w = 2 gives -1,
    // which is outside. The planes are not normalised, since only the sign is used.
    planes[0] = add(r3, r0);
    planes[1] = subtract(r3, r0);
    planes[2] = add(r3, r1);
    planes[3] = subtract(r3, r1);
    planes[4] = add(r3, r2);
    planes[5] = subtract(r3, r2);
  }
  bool Outside(const Bounds& b) const {
    for (const Vector4& p : planes) {
      // How far the box extends along the plane's normal. For the plane x + 1 >= 0, a box centred
      // at x = -3 with extent 1 gives -3 + 1 + 1 = -1 and is outside; with extent 2 it gives 0 and
      // is kept. A box near a corner of the view may be kept although it is not visible, which
      // costs a draw but loses nothing.
      float reach = std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
      if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w + reach < 0.0f) return true;
    }
    return false;
  }
};

Matrix4x4 NormalMatrix(const Matrix4x4& model) {
  // Under uneven scale the model matrix would tilt normals off their surface; the inverse
  // transpose keeps them perpendicular. A scale of (2, 1, 1) halves a normal's x part instead of
  // doubling it.
  Matrix4x4 n = model.inverse().transpose();
  n.m[12] = n.m[13] = n.m[14] = 0.0f;
  return n;
}

}  // namespace

// The program must already be in use, because uniforms go to the current one. Callers compare
// frameStamp first, so this runs once per program and pass.
void RenderSystem::SetCameraUniforms(const ShaderProgram& p) {
  RenderDevice& dev = *device_;
  dev.SetUniform(p.viewProj, pass_->viewProj);
  dev.SetUniform(p.cameraPos, pass_->cameraPos);
  dev.SetUniform(p.lightDir, pass_->lightDir);
  dev.SetUniform(p.lightColor, pass_->lightColor);
  dev.SetUniform(p.ambient, pass_->ambient);
  dev.SetUniform(p.pixelScale, pass_->pixelScale);
  dev.SetUniform(p.time, Time::time());
}

void RenderSystem::DrawCamera(Camera& camera) {
  RenderDevice& dev = *device_;
  Rect pr = camera.pixelRect();
  // Rounded to whole pixels, and used for both the viewport and the scissor so that they cover the
  // same area.
  int x = static_cast<int>(std::lround(pr.x)), y = static_cast<int>(std::lround(pr.y));
  int w = static_cast<int>(std::lround(pr.width)), h = static_cast<int>(std::lround(pr.height));
  dev.SetViewport(x, y, w, h);
  // Clearing ignores the viewport but respects the scissor, so without this a small camera would
  // clear the whole target.
  dev.SetScissor(x, y, w, h);
  switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
      // Only depth is cleared, because the sky quad covers every pixel of the viewport.
      dev.Clear(false, Color::black(), true);
      DrawSky(camera);
      break;
    case CameraClearFlags::SolidColor: dev.Clear(true, camera.backgroundColor(), true); break;
    case CameraClearFlags::Depth: dev.Clear(false, Color::black(), true); break;
    case CameraClearFlags::Nothing: break;
  }
  // Makes every program's stamp out of date, so each takes this camera's values at its first use.
  // It has to come after DrawSky, which leaves an identity matrix in the UI program.
  ++passStamp_;
  pass_->viewProj = camera.viewProjectionMatrix();
  pass_->cameraPos = Vector4(camera.transform()->position(), 1.0f);
  pass_->lightDir = Vector4(Light::CurrentDirection().normalized(), 0.0f);
  pass_->lightColor = Light::CurrentColor().ToVector4();
  pass_->ambient = RenderSettings::ambientLight().ToVector4();
  // Clip space is 2 units wide, so 2 / w is the width of one pixel: 0.002 for 1000 pixels. The
  // third value is the number of pixels per reference unit.
  pass_->pixelScale = {2.0f / static_cast<float>(w), 2.0f / static_cast<float>(h),
                       static_cast<float>(w) / ReferenceScreen::width, 0.0f};

  if (!list_) list_ = std::make_unique<DrawList>(camera);
  DrawList& list = *list_;
  // The list object is reused for every camera, so it has to be started afresh here before
  // anything is submitted.
  list.Begin(camera);
  const Frustum frustum(pass_->viewProj);
  for (Renderer* r : Renderer::AllEnabled()) {
    int layer = r->gameObject()->layer();
    // Layer n is bit n of the mask: layer 3 is drawn only if the mask contains 8.
    if ((camera.cullingMask() & (1 << layer)) == 0) continue;
    if (frustum.Outside(r->bounds())) {
      // Counted once per camera, so one renderer outside two views adds 2.
      ++dev.stats().culled;
      continue;
    }
    r->Submit(list);
  }
  // These go in without a frustum test; only the layer mask can leave them out.
  for (const ParticleSystem* ps : bareParticles_) {
    if ((camera.cullingMask() & (1 << ps->gameObject()->layer())) == 0) continue;
    ParticleSystemRenderer::SubmitSystem(list, *ps, ParticleSystemRenderer::DefaultMaterial(), nullptr, 1.0f);
  }
  // Kept between frames; the items' addresses follow submission order, so comparing them last
  // keeps equal keys in that order without stable_sort's scratch buffer.
  std::vector<DrawItem*>& opaque = opaque_;
  std::vector<DrawItem*>& transparent = transparent_;
  opaque.clear();
  transparent.clear();
  // The pointers refer to the list's own items, so nothing may be added to the list until the
  // passes below are done.
  for (DrawItem& it : list.items()) (it.queue >= 2500 ? transparent : opaque).push_back(&it);
  // Opaque: grouped by shader, material and mesh so state changes are few.
  std::sort(opaque.begin(), opaque.end(), [](const DrawItem* a, const DrawItem* b) {
    auto key = [](const DrawItem* i) {
      // The queue decides the real order; the pointers after it only bring equal items together.
      // Both blocks are part of the key because SameBatch compares them, and a batch can form only
      // from neighbours.
      return std::make_tuple(i->queue, static_cast<const void*>(i->material->shader()),
                             static_cast<const void*>(i->material), static_cast<const void*>(i->rendererBlock),
                             static_cast<const void*>(i->slotBlock), static_cast<const void*>(i->mesh), i->subMesh,
                             static_cast<const void*>(i));
    };
    return key(a) < key(b);
  });
  // Transparent: far to near.
  std::sort(transparent.begin(), transparent.end(), [](const DrawItem* a, const DrawItem* b) {
    // Distance counts only within one queue and sorting order: an item of order 1 is drawn after
    // all of order 0 in its queue, even when it is farther away.
    if (a->queue != b->queue) return a->queue < b->queue;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // A NaN distance would break the ordering std::sort relies on: it sorts as 0.
    const float da = std::isnan(a->distance) ? 0.0f : a->distance, db = std::isnan(b->distance) ? 0.0f : b->distance;
    if (da != db) return da > db;
    return a < b;
  });
  // Opaque items fill the depth buffer first, so outlines, shadows and transparent items are
  // hidden where something solid stands in front. Transparent items come last because they blend
  // over all the rest.
  DrawItems(list, opaque);
  DrawOutlines(list, opaque);
  DrawShadows(opaque);
  DrawItems(list, transparent);
  // Switched off again so that the next frame's first clear reaches the whole target.
  dev.SetScissor(0, 0, -1, -1);
}

namespace {
// Consecutive mesh draws that can share one instanced draw call.
bool SameBatch(const DrawItem& a, const DrawItem& b) {
  // Items without a mesh never share a draw, because each has its own geometry. The queue need not
  // match: within one list all items lie on the same side of 2500, which is all that PipelineFor
  // asks of it.
  return a.mesh && a.mesh == b.mesh && a.subMesh == b.subMesh && a.material == b.material &&
         a.slotBlock == b.slotBlock && a.rendererBlock == b.rendererBlock;
}
}  // namespace

// Walks the sorted items in runs that SameBatch accepts and issues one instanced draw per run, or
// one streamed draw for an item without a mesh. Program values and material values are sent only
// when they differ from what is bound.
void RenderSystem::DrawItems(DrawList& list, std::vector<DrawItem*>& items) {
  RenderDevice& dev = *device_;
  const void* bound[3] = {nullptr, nullptr, nullptr};
  uint32_t boundProgram = 0;
  std::vector<InstanceData>& batch = instances_;
  for (size_t k = 0; k < items.size();) {
    DrawItem* item = items[k];
    size_t end = k + 1;
    while (end < items.size() && SameBatch(*item, *items[end])) ++end;
    Shader* sh = item->material->shader();
    ShaderProgram* prog = sh->Prepare(dev);
    // Without a usable program the whole run is skipped and the rest of the list still draws.
    if (!prog) {
      k = end;
      continue;
    }
    dev.UseProgram(prog->id);
    if (prog->frameStamp != passStamp_) {
      SetCameraUniforms(*prog);
      prog->frameStamp = passStamp_;
    }
    const void* want[3] = {item->material, item->slotBlock, item->rendererBlock};
    // The program is compared as well, since uniform values belong to a program: going from A to B
    // and back to A binds again.
    if (boundProgram != prog->id || !std::equal(want, want + 3, bound)) {
      sh->Bind(dev, *prog, item->material->values(), item->slotBlock, item->rendererBlock);
      ++dev.stats().materialBinds;
      std::copy(want, want + 3, bound);
      boundProgram = prog->id;
    }
    // Taken from the run's first item, which stands for all of them because they share material
    // and blocks.
    dev.SetPipeline(PipelineFor(*item));
    if (item->mesh) {
      batch.clear();
      for (size_t i = k; i < end; ++i) batch.push_back({items[i]->model, NormalMatrix(items[i]->model)});
      uint32_t id = item->mesh->Prepare(dev), first = 0, count = 0;
      item->mesh->SubMeshRange(item->subMesh, first, count);
      dev.DrawMesh(id, first, count, batch);
    } else {
      // The vertex span starts at the item's own first vertex, so its indices have to count from
      // there and not from the start of the list.
      std::span<const RenderVertex> v(list.vertices().data() + item->vertexStart, item->vertexCount);
      std::span<const uint32_t> i(list.indices().data() + item->indexStart, item->indexCount);
      dev.DrawDynamic(v, i);
    }
    k = end;
  }
}

// Draws the opaque, lit meshes a second time with the outline shader. It relies on DrawItems
// having filled the depth buffer, so that the objects themselves cover the middle of their shells.
void RenderSystem::DrawOutlines(DrawList&, std::vector<DrawItem*>& items) {
  RenderDevice& dev = *device_;
  Shader* sh = Shader::Outline();
  ShaderProgram* prog = nullptr;
  std::vector<InstanceData>& batch = instances_;
  for (size_t k = 0; k < items.size();) {
    DrawItem* item = items[k];
    size_t end = k + 1;
    while (end < items.size() && SameBatch(*item, *items[end])) ++end;
    // One test is enough for the run, because its items share the material and blocks the width is
    // read from.
    bool inked = item->mesh && item->material->shader() == Shader::Lit() &&
                 EffectiveFloat(*item, "_OutlineWidth") > 0.0f;
    if (!inked) {
      k = end;
      continue;
    }
    // Set up at the first inked run, so a view without outlines causes no program switch. The
    // program and pipeline then stay in use for all later runs.
    if (!prog) {
      prog = sh->Prepare(dev);
      if (!prog) return;
      dev.UseProgram(prog->id);
      if (prog->frameStamp != passStamp_) {
        SetCameraUniforms(*prog);
        prog->frameStamp = passStamp_;
      }
      PipelineState s;
      s.cull = CullMode::Front;  // the shell's inside shows around the object as its ink line
      dev.SetPipeline(s);
    }
    // The outline shader reads the lit material's own values and blocks, so width and other
    // overrides apply per object.
    sh->Bind(dev, *prog, item->material->values(), item->slotBlock, item->rendererBlock);
    batch.clear();
    for (size_t i = k; i < end; ++i) batch.push_back({items[i]->model, NormalMatrix(items[i]->model)});
    uint32_t id = item->mesh->Prepare(dev), first = 0, count = 0;
    item->mesh->SubMeshRange(item->subMesh, first, count);
    dev.DrawMesh(id, first, count, batch);
    k = end;
  }
}

namespace {
constexpr float kLargestCaster = 1.2f;  // half-extent, metres: bigger is furniture or room
constexpr float kFlattestView = 0.12f;  // sine of the lowest angle a shadow is seen at

// The top of whatever stands below a point (a table, a shelf, the floor), else the shadow plane.
// The ray starts a little above the object's underside; hits on the caster's own object tree
// (its other parts, or its own shape seen from inside) are passed through.
float GroundBelow(const Vector3& underside, const Transform* ownRoot, float plane) {
  Vector3 from(underside.x, underside.y + 0.02f, underside.z);
  RaycastHit hit;
  // Each turn may pass through one surface of the caster's own tree; after four such hits the
  // plane is used.
  for (int tries = 0; tries < 4; ++tries) {
    if (!Physics::Raycast(from, Vector3::down(), hit, 8.0f, Physics::kDefaultRaycastLayers,
                          QueryTriggerInteraction::Ignore))
      return plane;
    // The ray starts 2 cm above the underside, so it can hit ground slightly higher than that.
    // With the underside at 0.75 and a table top at 0.76 the result is 0.75, a height of 0 rather
    // than a negative one.
    if (hit.collider->transform()->root() != ownRoot) return std::min(hit.point.y, underside.y);
    // Goes on 1 cm below the hit so that the next ray does not meet the same surface again.
    from.y = hit.point.y - 0.01f;
  }
  return plane;
}
}  // namespace

// Lays one soft quad on the ground under each small enough caster and draws them all in a single
// call. It reads the camera position from pass_, so DrawCamera must have filled that first.
void RenderSystem::DrawShadows(std::vector<DrawItem*>& items) {
  Color shadow = RenderSettings::shadowColor();
  // The built-in shadow colour has alpha 0, so this returns at once unless a look or a setter
  // turns shadows on.
  if (shadow.a <= 0.0f) return;
  const float plane = RenderSettings::shadowPlaneHeight();
  std::vector<RenderVertex>& verts = shadowVertices_;
  std::vector<uint32_t>& idx = shadowIndices_;
  verts.clear();
  idx.clear();
  // One blob per object, however many slots it draws: the first item of each owner.
  std::vector<DrawItem*>& casters = shadowCasters_;
  casters.clear();
  // The mesh test also keeps out particle items, which may have no owner; the owner's transform is
  // read below without a check.
  for (DrawItem* item : items)
    if (item->castsShadow && item->mesh) casters.push_back(item);
  // Puts each owner's items side by side, the first submitted in front, which is the one
  // std::unique keeps. std::less gives an order even for pointers to unrelated objects.
  std::sort(casters.begin(), casters.end(), [](const DrawItem* a, const DrawItem* b) {
    return a->owner != b->owner ? std::less<>()(a->owner, b->owner) : a < b;
  });
  casters.erase(std::unique(casters.begin(), casters.end(),
                            [](const DrawItem* a, const DrawItem* b) { return a->owner == b->owner; }),
                casters.end());
  for (DrawItem* item : casters) {
    const Bounds& lb = item->mesh->bounds();
    Vector3 c = item->model.MultiplyPoint3x4(lb.center);
    Vector3 s = item->model.lossyScale();
    // Scale is applied but rotation is not, so the footprint stays aligned with the world axes.
    // The absolute value keeps mirrored scales from giving negative sizes.
    Vector3 e(std::fabs(lb.extents.x * s.x), std::fabs(lb.extents.y * s.y), std::fabs(lb.extents.z * s.z));
    // Room-sized pieces (floors, walls, big boards) are the ground, not things on it.
    if (e.x <= 0.0f || e.z <= 0.0f || std::max(e.x, e.z) > kLargestCaster) continue;
    float bottom = c.y - e.y;
    float ground = GroundBelow(Vector3(c.x, bottom, c.z), item->owner->transform()->root(), plane);
    float height = bottom - ground;
    // Ground that was hit is never above the underside, so a negative height comes from the shadow
    // plane: the object is sunk more than 5 cm below it.
    if (height < -0.05f) continue;
    // A blob seen almost edge-on (ground near eye height) would only draw a dark line.
    const Vector3 toEye = Vector3(pass_->cameraPos.x, pass_->cameraPos.y, pass_->cameraPos.z) - Vector3(c.x, ground, c.z);
    // The limit is about 7 degrees. With the eye 1.5 m above the ground, a blob 10 m away is drawn
    // (1.5 against 1.21), while one 15 m away is skipped (1.5 against 1.81).
    if (toEye.y < kFlattestView * toEye.magnitude()) continue;
    // Softer and fainter the higher the object floats.
    float fade = std::clamp(1.0f - height / 3.0f, 0.0f, 1.0f);
    if (fade <= 0.0f) continue;
    // The blob is a quarter larger than the object at rest and spreads with height: a half-width
    // of 0.4 at 1 m up gives 0.4 * 1.55 = 0.62.
    float rx = e.x * (1.25f + height * 0.3f), rz = e.z * (1.25f + height * 0.3f);
    Color col(shadow.r, shadow.g, shadow.b, shadow.a * fade);
    auto base = static_cast<uint32_t>(verts.size());
    const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (auto& k : corners) {
      RenderVertex v;
      // Raised 5 mm so that the blob does not flicker against the surface it lies on.
      v.position = {c.x + k[0] * rx, ground + 0.005f, c.z + k[1] * rz};
      v.uv = {(k[0] + 1) * 0.5f, (k[1] + 1) * 0.5f};
      v.color = col;
      v.normal = Vector3::up();
      verts.push_back(v);
    }
    // Two triangles per blob, counted from its own first vertex: the second blob uses 4, 5, 6 and
    // 4, 6, 7.
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (verts.empty()) return;
  RenderDevice& dev = *device_;
  Shader* sh = Shader::Particle();
  ShaderProgram* prog = sh->Prepare(dev);
  if (!prog) return;
  dev.UseProgram(prog->id);
  if (prog->frameStamp != passStamp_) {
    SetCameraUniforms(*prog);
    prog->frameStamp = passStamp_;
  }
  static const MaterialPropertyBlock none;
  sh->Bind(dev, *prog, none, nullptr, nullptr);
  PipelineState s;
  s.blend = BlendMode::Alpha;
  s.cull = CullMode::Off;
  // Overlapping blobs blend with each other, and they leave no depth that could hide transparent
  // items drawn later.
  s.depthWrite = false;
  dev.SetPipeline(s);
  dev.DrawDynamic(verts, idx);
}

// ============================================================ sky and UI

void RenderSystem::DrawSky(const Camera&) {
  RenderDevice& dev = *device_;
  Shader* sh = Shader::UI();
  ShaderProgram* prog = sh->Prepare(dev);
  if (!prog) return;
  dev.UseProgram(prog->id);
  static const MaterialPropertyBlock none;
  sh->Bind(dev, *prog, none, nullptr, nullptr);
  // With an identity matrix the corner positions are clip coordinates already, so -1 to 1 fills
  // the camera's viewport wherever it looks.
  dev.SetUniform(prog->viewProj, Matrix4x4::identity());
  PipelineState s;
  s.cull = CullMode::Off;
  // Neither tests nor writes depth, so everything drawn later covers the sky.
  s.depthTest = false;
  s.depthWrite = false;
  dev.SetPipeline(s);
  Color top = RenderSettings::skyTopColor(), bottom = RenderSettings::skyBottomColor();
  RenderVertex v[4];
  const float pos[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (int i = 0; i < 4; ++i) {
    v[i].position = {pos[i][0], pos[i][1], 0.0f};
    // Only the corners have colours; interpolation between them makes the gradient.
    v[i].color = pos[i][1] > 0 ? top : bottom;
  }
  const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
  dev.DrawDynamic(v, idx);
}

int RenderSystem::AddOverlay(int order, std::function<void(UIBatch&)> draw) {
  int id = nextOverlay_++;
  // upper_bound places a new overlay after those of equal order, so among equals the one added
  // last is drawn on top: adding 0 to 0, 0, 5 gives the third place.
  auto it = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                             [](int o, const std::unique_ptr<Overlay>& e) { return o < e->order; });
  overlays_.insert(it, std::make_unique<Overlay>(Overlay{id, order, std::move(draw), false}));
  return id;
}

// Marks first and erases later, so that DrawOverlays can skip an overlay removed earlier in the
// same walk. An unknown id changes nothing.
void RenderSystem::RemoveOverlay(int id) {
  for (auto& o : overlays_)
    if (o->id == id) o->removed = true;
  // An overlay drawing now may remove itself: its callable lives until the walk is over.
  if (!walkingOverlays_) std::erase_if(overlays_, [](const auto& o) { return o->removed; });
}

void RenderSystem::DrawOverlays() {
  if (overlays_.empty()) return;
  ui_.Reset();
  // An overlay may add or remove overlays: walk a snapshot of the ones there now. Each lives on
  // the heap, so adding one never moves a callable that is running.
  overlayWalk_.clear();
  for (auto& o : overlays_) overlayWalk_.push_back(o.get());
  walkingOverlays_ = true;
  for (Overlay* o : overlayWalk_)
    if (!o->removed) o->draw(ui_);
  walkingOverlays_ = false;
  // Now that no callable is running, the overlays removed during the walk can be destroyed.
  std::erase_if(overlays_, [](const auto& o) { return o->removed; });
  if (ui_.batches().empty()) return;
  RenderDevice& dev = *device_;
  Rect g = ReferenceScreen::GameRect(frameW_, frameH_);
  int gx = static_cast<int>(std::lround(g.x)), gy = static_cast<int>(std::lround(g.y));
  int gw = static_cast<int>(std::lround(g.width)), gh = static_cast<int>(std::lround(g.height));
  dev.SetViewport(gx, gy, gw, gh);
  Shader* sh = Shader::UI();
  ShaderProgram* prog = sh->Prepare(dev);
  if (!prog) return;
  dev.UseProgram(prog->id);
  // Maps reference units onto the game rectangle, so overlays use the same coordinates at every
  // window size.
  dev.SetUniform(prog->viewProj, Matrix4x4::Ortho(0, ReferenceScreen::width, 0, ReferenceScreen::height, -1, 1));
  PipelineState s;
  s.blend = BlendMode::Alpha;
  s.cull = CullMode::Off;
  s.depthTest = false;
  s.depthWrite = false;
  dev.SetPipeline(s);
  // Pixels per reference unit. The one factor serves both axes, which holds as long as the game
  // rectangle keeps the reference shape.
  const float k = g.width / ReferenceScreen::width;
  std::vector<uint32_t>& local = uiIndices_;
  for (const UIBatch::Batch& b : ui_.batches()) {
    if (b.clipped) {
      // Lower edges round down and upper edges round up, so a partly covered pixel is kept. With k
      // = 1.5, a clip from 1 to 3 covers 1.5 to 4.5 and becomes pixels 1 to 5.
      int cx = gx + static_cast<int>(std::floor(b.clip.x * k)), cy = gy + static_cast<int>(std::floor(b.clip.y * k));
      int cx1 = gx + static_cast<int>(std::ceil(b.clip.xMax() * k)), cy1 = gy + static_cast<int>(std::ceil(b.clip.yMax() * k));
      dev.SetScissor(cx, cy, cx1 - cx, cy1 - cy);
    } else {
      // Batches without a clip are still held inside the game rectangle, and this also undoes the
      // clip of the batch before.
      dev.SetScissor(gx, gy, gw, gh);
    }
    // An untextured batch samples the white texture, so the same shader shows plain vertex
    // colours.
    const Texture2D* tex = b.texture ? b.texture : Texture2D::whiteTexture().get();
    dev.BindTexture(0, tex->Prepare(dev));
    // Upload only the vertices this batch uses.
    auto first = ui_.indices().begin() + b.indexStart, end = first + b.indexCount;
    // Indices 40, 41, 42 become 0, 1, 2, and only vertices 40 to 42 are sent. Both have to shift
    // by the same lo, or the triangles would pick wrong vertices.
    uint32_t lo = *std::min_element(first, end), hi = *std::max_element(first, end);
    local.assign(first, end);
    for (uint32_t& i : local) i -= lo;
    dev.DrawDynamic(std::span<const RenderVertex>(ui_.vertices().data() + lo, hi - lo + 1), local);
  }
  dev.SetScissor(0, 0, -1, -1);
}

}  // namespace eng

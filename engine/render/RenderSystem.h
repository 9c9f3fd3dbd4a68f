#pragma once
// The renderer's place in the frame. It owns the window (when there is one) and the device: the
// OpenGL device once a window exists, the null device before (headless runs), so scene walking,
// batching and UI submission run the same everywhere.
//
// Frame step 8 (OnRender): trails record their path, then, if there is a visible window, a
// screenshot was asked for or headless drawing is on, every enabled camera draws in order of
// depth (renderers, and particle systems that have no renderer of their own), the UI overlays
// draw on top, a pending screenshot is read back (before the swap) and the
// window is swapped. Events are pumped at frame step 2, before input is applied.
//
// Headless screenshots open a hidden window on first use; with no display SDL's offscreen driver
// gives a real GL context through EGL.
//
// The executable:
//   auto& rs = RenderSystem::Get();
//   if (!Application::isHeadless()) rs.OpenWindow();   // 540x960, resizable, "Stretchy"
//   ... rs.CaptureScreenshot("shot.png");               // written after the next frame
//   while (!Application::isQuitRequested()) World::Get().Frame(dt);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/UIBatch.h"
#include "engine/render/Window.h"
#include "engine/runtime/EngineSystem.h"

namespace eng {

class Camera;
class ParticleSystem;
class DrawList;
struct DrawItem;

class RenderSystem : public EngineSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;
  static RenderSystem& Get();

  // ---- window and device ----
  // Opens the game window and its GL device; false (logged) when it cannot.
  bool OpenWindow(const WindowOptions& options = {});
  Window* window() const { return window_.get(); }
  RenderDevice& device() { return *device_; }
  bool hasGpu() const { return !device_->isNull(); }
  // Multisampling of the frame target (0 = off); takes effect when the device is made.
  void SetMsaaSamples(int samples) { msaa_ = samples; }

  // ---- drawing ----
  // Draw every frame even without a window (with the null device unless a GPU is open).
  void SetDrawHeadless(bool on) { drawHeadless_ = on; }
  // Skip drawing (and swapping) until switched back: a loop that runs several fixed-length
  // frames per displayed one draws only the last. A pending screenshot is still drawn.
  void SetDrawSkipped(bool on) { drawSkipped_ = on; }
  // Written after the next drawn frame (PNG, rows top first). Results: lastScreenshotOk().
  void CaptureScreenshot(const std::string& path);
  bool screenshotPending() const { return !pendingShot_.empty(); }
  bool lastScreenshotOk() const { return lastShotOk_; }
  // The last drawn frame, RGBA rows top first; false without a GPU frame.
  bool ReadLastFrame(std::vector<uint8_t>& rgba, int& width, int& height);
  // Draw calls and state changes of the last drawn frame.
  const RenderStats& lastFrameStats() const { return lastStats_; }
  Color letterboxColor() const { return letterbox_; }
  void SetLetterboxColor(Color c) { letterbox_ = c; }

  // ---- UI overlays (see UIBatch.h) ----
  int AddOverlay(int order, std::function<void(UIBatch&)> draw);
  void RemoveOverlay(int id);

  void OnFrameStart() override;
  void OnRender() override;
  int order() const override { return -2000; }  // pump events before input is applied

 private:
  struct Overlay {
    int id;
    int order;
    std::function<void(UIBatch&)> draw;
    bool removed;
  };
  bool EnsureGpu();
  void DrawFrame();
  void DrawCamera(Camera& camera);
  void DrawSky(const Camera& camera);
  void DrawItems(DrawList& list, std::vector<DrawItem*>& items);
  void DrawOutlines(DrawList& list, std::vector<DrawItem*>& items);
  void DrawShadows(std::vector<DrawItem*>& items);
  void DrawOverlays();
  void CollectBareParticleSystems();
  void SetCameraUniforms(const struct ShaderProgram& program);
  void WriteScreenshot();

  std::unique_ptr<Window> window_;
  std::unique_ptr<RenderDevice> device_;
  int msaa_ = 4;
  bool drawHeadless_ = false;
  bool drawSkipped_ = false;
  bool gpuFailed_ = false;
  std::string pendingShot_;
  bool lastShotOk_ = false;
  RenderStats lastStats_;
  Color letterbox_ = Color(0.07f, 0.07f, 0.1f, 1.0f);
  std::vector<std::unique_ptr<Overlay>> overlays_;
  std::vector<Overlay*> overlayWalk_;
  bool walkingOverlays_ = false;
  int nextOverlay_ = 1;
  UIBatch ui_;
  int frameW_ = 0, frameH_ = 0;
  bool frameDrawn_ = false;
  uint32_t passStamp_ = 0;
  std::vector<InstanceData> instances_;
  std::vector<const ParticleSystem*> bareParticles_;
  // The camera values of the pass being drawn.
  struct PassValues;
  std::unique_ptr<PassValues> pass_;
  std::unique_ptr<DrawList> list_;  // refilled for each camera, storage kept
  std::vector<DrawItem*> opaque_, transparent_;
  // Per-frame scratch, kept so a steady frame allocates nothing.
  std::vector<Camera*> cameras_;
  std::vector<DrawItem*> shadowCasters_;
  std::vector<RenderVertex> shadowVertices_;
  std::vector<uint32_t> shadowIndices_;
  std::vector<uint32_t> uiIndices_;
};

}  // namespace eng

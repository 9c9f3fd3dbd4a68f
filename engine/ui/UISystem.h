#pragma once
// The UI's part in the frame. After input intake it lays out every canvas, collects the
// graphics in drawing order and lets the event system route the pointer; after the 3D scene
// it draws the canvases bottom to top through the renderer's 2D batches (a UI overlay of the
// render system, so nothing is built on frames that are not drawn).
#include <array>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/EngineSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIMesh.h"

namespace eng {

class Canvas;
class Graphic;
class Transform;
class UIBatch;

class UISystem : public EngineSystem {
 public:
  static UISystem& Get();
  static UISystem* Find();  // null when no UI exists yet
  UISystem();
  ~UISystem() override;

  void OnFrameStart() override;
  int order() const override { return -900; }  // after input intake

  EventSystem& eventSystem() { return events_; }

  // ---- canvases (kept by Canvas::OnEnable / OnDisable) ----
  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);

  // One graphic as the frame's layout saw it.
  struct Item {
    Graphic* graphic = nullptr;
    int canvas = 0;                  // index into canvases()
    std::array<Vector2, 4> quad;     // the rectangle's corners in canvas-plane coordinates
    Rect bounds;                     // their bounding box
    Rect clip;                       // in canvas-plane coordinates, when clipped
    bool clipped = false;
    float alpha = 1.0f;              // combined canvas-group alpha
    bool hittable = false;           // raycast target and not blocked by a group
  };
  struct CanvasEntry {
    Canvas* canvas = nullptr;
    Matrix4x4 toWorld;               // canvas plane to world
    Matrix4x4 toPlane;               // world to canvas plane
    size_t first = 0, count = 0;     // its items
  };

  // Lays out every canvas and collects the drawing order (bottom first).
  void Refresh();
  const std::vector<Item>& items() const { return items_; }
  const std::vector<CanvasEntry>& canvases() const { return entries_; }

  // Draws every canvas into the batch (the render system's overlay calls it).
  void Draw(UIBatch& batch);

  // Hits under a screen point from the last Refresh, topmost first.
  void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out, bool firstOnly = false) const;
  // The point on a canvas plane under a screen point; false when the canvas cannot be reached.
  bool ScreenToPlane(const CanvasEntry& c, Vector2 screenPosition, Vector2& out) const;

 private:
  struct WalkState {
    Rect parentRect;  // of the rectangle above (zero above a root)
    float alpha = 1.0f;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
  };
  void SortCanvases();
  void Walk(Transform* t, int canvas, WalkState state);
  void DrawItem(UIBatch& batch, const CanvasEntry& canvas, const Item& item);

  std::vector<Canvas*> registered_;
  std::vector<std::pair<std::vector<int>, Canvas*>> sortKeys_;
  std::vector<CanvasEntry> entries_;
  std::vector<Item> items_;
  EventSystem events_;
  int overlayId_ = 0;
  UIMesh mesh_;
};

}  // namespace eng

#pragma once
// The root of a UI tree. A screen-space canvas covers the 1080x1920 reference screen (its
// space is reference pixels, origin bottom-left) and draws over the 3D scene; a world-space
// canvas is a rectangle placed in the scene by its own transform. Canvases draw and take
// pointer input in sort order (higher on top); equal orders go by hierarchy order.
// A canvas inside another one is part of it unless it overrides the sorting.
#include "engine/render/Camera.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Reflect.h"

namespace eng {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
ENG_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

class Canvas : public Behaviour {
  ENG_REFLECT(Canvas, eng::Behaviour, FIELDS(renderMode_, sortingOrder_, overrideSorting_, planeDistance_, worldCamera_),
              METHODS(SetSortingOrder, SetOverrideSorting));

 public:
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  bool isScreenSpace() const { return renderMode_ != RenderMode::WorldSpace; }

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }

  // The camera a world-space canvas is seen through: the one set, else the main camera.
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }

  // A canvas that draws on its own: no enabled canvas above it, or one that overrides sorting.
  bool isRootCanvas() const;
  // The nearest enabled canvas at or above the component's object (null outside any canvas).
  static Canvas* Of(const Component* c);
  // The top-level canvas this one draws with.
  Canvas* rootCanvas();

  RectTransform* rectTransform() const;
  // Screen-space canvases cover the reference screen whatever their transform says.
  void FitToScreen();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float planeDistance_ = 100.0f;
  Ref<Camera> worldCamera_;
};

}  // namespace eng

#pragma once
// A viewport whose content is dragged with the pointer, horizontally and/or vertically. With
// clamped movement the content never uncovers the viewport (content smaller than the viewport
// stays put, placed by its pivot). No inertia: the content stops where the pointer lets go.
// Put a RectMask2D on the viewport to hide what lies outside it.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };
  ENG_NESTED_ENUM(MovementType, Unrestricted, Clamped);

 private:
  ENG_REFLECT(ScrollRect, eng::MonoBehaviour,
              FIELDS(content_, viewport_, horizontal_, vertical_, movementType_, onValueChanged));

 public:

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* r) { content_ = r; }
  // The visible window; the scroll view's own rectangle when not set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* r) { viewport_ = r; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }

  // 0 at the left / bottom end, 1 at the right / top end.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);

  bool isDragging() const { return dragging_; }
  // Runs whenever the content moved, with the new normalized position.
  UIEvent<Vector2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  // The content's and the viewport's extent in viewport space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;
  // Moves the content to an anchored position (clamped if so set) and reports the change.
  void SetContentPosition(Vector2 anchored);
  virtual void OnDragEnded() {}

 private:
  Vector2 ClampOffset(Vector2 anchored) const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Clamped;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
};

}  // namespace eng

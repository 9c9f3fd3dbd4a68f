#pragma once
// The transform of a UI object: a rectangle placed against its parent's rectangle by anchors
// (fractions of the parent), a pivot (fraction of its own rectangle) and an anchored position
// (pivot offset from the anchor reference point), in reference-screen pixels.
//
// The layout drives localPosition. Code that writes localPosition (or the world position)
// directly is honoured: the next layout read adopts the new place as the anchored position.
// When a parent's rectangle changes, the children keep their anchored positions and move.
#include <array>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

namespace eng {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;
class Component;

class RectTransform : public Transform {
  ENG_REFLECT(RectTransform, eng::Transform, FIELDS(anchorMin_, anchorMax_, pivot_, sizeDelta_, anchoredPosition_));

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  // ---- layout values ----
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;
  Vector3 anchoredPosition3D() const;
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetAnchoredPosition3D(Vector3 v);

  // Corners of the rectangle relative to the anchor corners.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in this object's local space (its pivot at the origin).
  Rect rect() const;
  // The same, given the parent's rectangle (tree walks that know it already).
  Rect RectIn(const Rect& parentRect) const;
  // The rectangle of the parent this one is laid out in (zero outside any canvas).
  Rect parentRect() const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors on one parent edge, inset from it, with the given size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Bottom-left, top-left, top-right, bottom-right, in world space (canvas space for
  // screen-space canvases: reference pixels, origin bottom-left).
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;

  // Brings localPosition in line with the layout, for this object and everything under it.
  // The UI system runs it before events and drawing; setters run it on their own subtree.
  void ApplyLayout();
  // Brings this object and its rectangle ancestors in line (for reads of world values).
  void SyncChain();
  // Setters keep the layout in line as they go; only a new parent (or none yet) leaves it behind.
  bool NeedsLayout() const { return !wroteLocal_ || parent() != lastParent_; }

  void Awake() override { SyncSelf(); }

  // ---- components of this object the UI walks (kept by the components themselves) ----
  struct UiParts {
    std::vector<Graphic*> graphics;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
  };
  // Rescanned whenever the object's component list changed.
  const UiParts& parts();
  void MarkPartsDirty() { partsCount_ = static_cast<size_t>(-1); }

 private:
  Vector2 AnchorReference(const Rect& parent) const;
  void SyncSelf();
  bool LocalWasMovedExternally() const;
  // The reference a direct move was made against: the last one written, or the new parent's.
  Vector2 MoveReference() const;
  void AdoptExternalMove();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 anchoredPosition_;
  Vector3 lastLocal_;          // localPosition as the layout last wrote it
  Vector2 lastRef_;            // the anchor reference point it was written against
  const Transform* lastParent_ = nullptr;
  bool wroteLocal_ = false;    // lastLocal_ is meaningful

  UiParts parts_;
  size_t partsCount_ = static_cast<size_t>(-1);
};

}  // namespace eng

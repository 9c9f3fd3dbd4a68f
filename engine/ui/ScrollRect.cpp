/*
 * Scrolls by moving the content's anchored position under a viewport. Both are compared as
 * rectangles in the viewport's local space. Drags and normalized positions each work out a wanted
 * position and hand it to SetContentPosition, which clamps it, moves the content and raises
 * onValueChanged. A drag keeps its starting pointer and content positions in pointerStart_ and
 * contentStart_ from OnBeginDrag until dragging_ is cleared.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

// Falls back to this object's own rectangle when no viewport is set.
RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

// ============================================================ bounds

Rect ScrollRect::ViewBounds() const {
  RectTransform* v = viewport();
  return v ? v->rect() : Rect::zero();
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* c = content();
  RectTransform* v = viewport();
  if (!c || !v) return Rect::zero();
  auto corners = c->GetWorldCorners();
  // The extremes start inverted so that the first corner replaces them; taking all four corners
  // also covers rotated content.
  Vector2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
  for (const Vector3& w : corners) {
    Vector3 p = v->InverseTransformPoint(w);
    lo = Vector2::Min(lo, {p.x, p.y});
    hi = Vector2::Max(hi, {p.x, p.y});
  }
  Rect b = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  // Content smaller than the view behaves as if padded to the view's size around its pivot.
  Rect view = ViewBounds();
  Vector2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    float diff = view.size()[a] - b.size()[a];
    if (diff <= 0) continue;
    Vector2 mn = b.min(), mx = b.max();
    // For a view 300 high and content 100 high with pivot y 1, all 200 go below, so the content
    // rests at the top.
    mn[a] -= diff * pivot[a];
    mx[a] += diff * (1.0f - pivot[a]);
    b = Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
  }
  return b;
}

Vector2 ScrollRect::ClampOffset(Vector2 anchored) const {
  RectTransform* c = content();
  if (!c || movementType_ == MovementType::Unrestricted) return Vector2::zero();
  // The bounds are measured where the content is now, so they are shifted by the distance still to
  // move.
  Vector2 delta = anchored - c->anchoredPosition();
  Rect content = ContentBounds(), view = ViewBounds();
  Vector2 offset;
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal_) || (a == 1 && !vertical_)) continue;
    float mn = content.min()[a] + delta[a], mx = content.max()[a] + delta[a];
    // Padding makes the content at least as large as the view, so closing a gap on one side opens
    // none on the other. View 0 to 300 and content shifted to 50 to 650 give -50. A switched-off
    // axis keeps a zero correction.
    if (mn > view.min()[a])
      offset[a] = view.min()[a] - mn;
    else if (mx < view.max()[a])
      offset[a] = view.max()[a] - mx;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 anchored) {
  RectTransform* c = content();
  if (!c) return;
  anchored += ClampOffset(anchored);
  // An unchanged position returns before the event, so pushing against a limit does not notify
  // listeners again.
  if (anchored == c->anchoredPosition()) return;
  c->SetAnchoredPosition(anchored);
  onValueChanged.Invoke(normalizedPosition());
}

// ============================================================ normalized position

Vector2 ScrollRect::normalizedPosition() const {
  Rect content = ContentBounds(), view = ViewBounds();
  Vector2 out;
  for (int a = 0; a < 2; ++a) {
    float room = content.size()[a] - view.size()[a];
    // Without room to scroll the division below would be by about zero, so the answer is one end
    // or the other.
    if (room <= 1e-4f)
      out[a] = view.min()[a] > content.min()[a] + 1e-4f ? 1.0f : 0.0f;
    else
      out[a] = (view.min()[a] - content.min()[a]) / room;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  RectTransform* c = content();
  if (!c) return;
  Rect content = ContentBounds(), view = ViewBounds();
  Vector2 anchored = c->anchoredPosition();
  for (int a = 0; a < 2; ++a) {
    float room = content.size()[a] - view.size()[a];
    // The inverse of normalizedPosition: with view minimum 0, room 200 and p 0.25, the content's
    // minimum belongs at -50. p is not limited here; SetContentPosition does the clamping.
    float wantMin = view.min()[a] - p[a] * std::max(room, 0.0f);
    anchored[a] += wantMin - content.min()[a];
  }
  SetContentPosition(anchored);
}

// The other axis is read back and passed in again, so that it stays where it is.
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

// ============================================================ dragging

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* c = content();
  if (!c || !isActiveAndEnabled()) return;
  // From where the press began, so the content does not lag by the drag threshold.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.pressPosition, nullptr, pointerStart_))
    return;
  contentStart_ = c->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled()) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, nullptr, local)) return;
  // Measured from the start of the drag rather than frame by frame, so a clamped frame leaves no
  // error in later ones. The viewport's space is used because it does not move with the content.
  Vector2 delta = local - pointerStart_;
  if (!horizontal_) delta.x = 0;
  if (!vertical_) delta.y = 0;
  SetContentPosition(contentStart_ + delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  if (!dragging_) return;
  // Cleared before the hook, so OnDragEnded already sees the drag as over. The enabled state is
  // not tested, which lets a drag end even if the component was disabled midway.
  dragging_ = false;
  OnDragEnded();
}

}  // namespace eng

ENG_REGISTER(eng::ScrollRect);

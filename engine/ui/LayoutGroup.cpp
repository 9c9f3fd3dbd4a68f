/*
 * Helpers for the Layout() of concrete groups: collect the children to place, find where their
 * block starts, then put each one there. Positions are handed around as right and down from the
 * top-left corner, and Place alone turns them into anchored positions, where y grows upwards.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

std::vector<RectTransform*> LayoutGroup::ActiveChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* t : transform()->children())
    if (auto* rt = dynamic_cast<RectTransform*>(t); rt && t->gameObject()->activeSelf()) out.push_back(rt);
  return out;
}

Vector2 LayoutGroup::AlignedStart(Vector2 size) const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect::zero();
  Vector2 room(r.width - padding_.horizontal() - size.x, r.height - padding_.vertical() - size.y);
  int a = static_cast<int>(childAlignment_);
  // The anchor value counts along rows of three: 5 is column 2, row 1, giving fx 1 and fy 0.5. A
  // block larger than the padded area makes room negative and overflows by the same fractions.
  float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
  return {padding_.left + room.x * fx, padding_.top + room.y * fy};
}

void LayoutGroup::Place(RectTransform* child, Vector2 topLeft, Vector2 size) {
  // Setters only on a difference, so a settled layout costs comparisons.
  const Vector2 corner(0, 1);
  if (child->anchorMin() != corner) child->SetAnchorMin(corner);
  if (child->anchorMax() != corner) child->SetAnchorMax(corner);
  if (child->sizeDelta() != size) child->SetSizeDelta(size);
  Vector2 pivot = child->pivot();
  // The pivot is what gets positioned: corner (10, 20), size (100, 50) and a centred pivot give
  // (60, -45).
  Vector2 at(topLeft.x + size.x * pivot.x, -(topLeft.y + size.y * (1.0f - pivot.y)));
  if (child->anchoredPosition() != at) child->SetAnchoredPosition(at);
}

}  // namespace eng

ENG_REGISTER(eng::LayoutGroup);
ENG_REGISTER(eng::RectOffset);

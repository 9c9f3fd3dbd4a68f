/*
 * Lays children out along one axis at their own sizes: a first pass measures the block, which is
 * then aligned, and a second pass places each child.
 */
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace eng {

void HorizontalLayoutGroup::Layout() { LayoutAlong(0); }

void HorizontalLayoutGroup::LayoutAlong(int axis) {
  std::vector<RectTransform*> items = ActiveChildren();
  if (items.empty() || !rectTransform()) return;
  int cross = 1 - axis;
  Vector2 block;
  for (RectTransform* it : items) {
    Vector2 s = it->rect().size();
    block[axis] += s[axis];
    block[cross] = std::max(block[cross], s[cross]);
  }
  // The early return for no items keeps size() - 1 from wrapping.
  block[axis] += spacing_ * static_cast<float>(items.size() - 1);
  Vector2 start = AlignedStart(block);
  int a = static_cast<int>(childAlignment());
  // Alignment values form rows of three: 5 gives 5 / 3 = 1, so 0.5 centres vertically in a row,
  // and 5 % 3 = 2, so 1.0 aligns right in a column.
  float crossAlign = (cross == 0 ? a % 3 : a / 3) * 0.5f;
  float along = start[axis];
  for (RectTransform* it : items) {
    Vector2 s = it->rect().size();
    Vector2 at;
    at[axis] = along;
    at[cross] = start[cross] + (block[cross] - s[cross]) * crossAlign;
    Place(it, at, s);
    along += s[axis] + spacing_;
  }
}

}  // namespace eng

ENG_REGISTER(eng::HorizontalLayoutGroup);
ENG_REGISTER(eng::VerticalLayoutGroup);

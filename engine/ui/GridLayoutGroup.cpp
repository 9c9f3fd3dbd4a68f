/*
 * Settles the column count first, derives the rows from it, then aligns the block as a whole and
 * places the active children by index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

void GridLayoutGroup::Layout() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  std::vector<RectTransform*> cells = ActiveChildren();
  int n = static_cast<int>(cells.size());
  if (n == 0) return;
  int cols = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cols = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    cols = (n + constraintCount_ - 1) / constraintCount_;
  } else {
    float width = rt->rect().width - padding().horizontal();
    // Columns have one gap fewer than cells, so one spacing is added before dividing: width 320
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small term keeps an exact fit from
    // being rounded down.
    cols = static_cast<int>(std::floor((width + spacing_.x + 1e-3f) / (cellSize_.x + spacing_.x)));
  }
  // Keeps one column in a narrow rectangle, and no empty columns that would shift the alignment.
  cols = std::clamp(cols, 1, n);
  int rows = (n + cols - 1) / cols;
  Vector2 block(cols * cellSize_.x + (cols - 1) * spacing_.x, rows * cellSize_.y + (rows - 1) * spacing_.y);
  Vector2 start = AlignedStart(block);
  for (int i = 0; i < n; ++i) {
    Vector2 at(start.x + static_cast<float>(i % cols) * (cellSize_.x + spacing_.x),
               start.y + static_cast<float>(i / cols) * (cellSize_.y + spacing_.y));
    Place(cells[static_cast<size_t>(i)], at, cellSize_);
  }
}

}  // namespace eng

ENG_REGISTER(eng::GridLayoutGroup);

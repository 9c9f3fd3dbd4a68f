#pragma once
// Lays the children out as a grid of equal cells, row by row from the top-left: as many
// columns as fit (flexible), or a fixed number of columns or rows.
#include "engine/ui/LayoutGroup.h"

namespace eng {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  ENG_NESTED_ENUM(Constraint, Flexible, FixedColumnCount, FixedRowCount);

 private:
  ENG_REFLECT(GridLayoutGroup, eng::LayoutGroup, FIELDS(cellSize_, spacing_, constraint_, constraintCount_));

 public:
  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 s) { cellSize_ = s; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 s) { spacing_ = s; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c) { constraint_ = c; }
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

  void Layout() override;

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace eng

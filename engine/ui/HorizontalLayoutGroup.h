#pragma once
// Lays the children out in a row, left to right, each at its own size, with spacing between
// them; the row as a whole is placed by childAlignment (page dots, tab bars).
#include "engine/ui/LayoutGroup.h"

namespace eng {

class HorizontalLayoutGroup : public LayoutGroup {
  ENG_REFLECT(HorizontalLayoutGroup, eng::LayoutGroup, FIELDS(spacing_));

 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  void Layout() override;

 protected:
  // Shared with the vertical group: axis 0 lays out a row, axis 1 a column.
  void LayoutAlong(int axis);

 private:
  float spacing_ = 0.0f;
};

}  // namespace eng

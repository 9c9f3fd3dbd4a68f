#pragma once
// Lays the children out in a column, top to bottom, each at its own size, with spacing between
// them; the column as a whole is placed by childAlignment (lists, menus).
#include "engine/ui/HorizontalLayoutGroup.h"

namespace eng {

class VerticalLayoutGroup : public HorizontalLayoutGroup {
  ENG_REFLECT(VerticalLayoutGroup, eng::HorizontalLayoutGroup);

 public:
  void Layout() override { LayoutAlong(1); }
};

}  // namespace eng

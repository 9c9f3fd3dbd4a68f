/*
 * Checks where the grid, horizontal and vertical layout groups put their children. Each test adds
 * a group and children to a parent rectangle, then calls Step() so that the layout runs before
 * positions are read. Positions are measured from the parent's top-left corner, so the parent's
 * own place on the canvas drops out.
 */
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

class LayoutGroupTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = MakeCanvas("Canvas");
  }
  // A child's top-left corner relative to the parent's top-left corner (x right, y down).
  static Vector2 TopLeftIn(RectTransform* parent, RectTransform* child) {
    // Corner 1 is the top-left one. World y grows upwards, so parent minus child gives the
    // distance down.
    Vector3 p = parent->GetWorldCorners()[1], c = child->GetWorldCorners()[1];
    return {c.x - p.x, p.y - c.y};
  }
  Canvas* canvas = nullptr;
};

TEST_F(LayoutGroupTest, GridFillsRowsFromTheTopLeft) {
  RectTransform* page = MakeRect("Page", canvas->transform(), {540, 960}, {700, 500}, {0, 0}, {0, 0});
  auto* grid = page->gameObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({200, 200});
  grid->SetSpacing({20, 20});
  grid->SetPadding({10, 0, 10, 0});
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 6; ++i) cells.push_back(MakeRect("Item_" + std::to_string(i), page, {0, 0}, {50, 50}));
  Step();
  EXPECT_EQ(TopLeftIn(page, cells[0]), Vector2(10, 10));
  // Three cells need 3 * 200 + 2 * 20 = 640 of the 690 left by the padding; a fourth would need
  // 860.
  EXPECT_EQ(TopLeftIn(page, cells[2]), Vector2(450, 10)) << "three columns fit";
  EXPECT_EQ(TopLeftIn(page, cells[4]), Vector2(230, 230));
  EXPECT_EQ(cells[4]->rect().size(), Vector2(200, 200));

  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  Step();
  EXPECT_EQ(TopLeftIn(page, cells[0]), Vector2(10 + (690 - 420) / 2.0f, 10));
  // Item 5 is in column 1 of row 2: x = 10 + 135 + 220 = 365, y = 10 + 2 * 220 = 450.
  EXPECT_EQ(TopLeftIn(page, cells[5]), Vector2(10 + (690 - 420) / 2.0f + 220, 450));
}

TEST_F(LayoutGroupTest, RowsAndColumnsReflowWhenAChildHides) {
  RectTransform* bar = MakeRect("Dots", canvas->transform(), {540, 100}, {400, 50}, {0, 0}, {0, 0});
  auto* row = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(10);
  row->SetChildAlignment(TextAnchor::MiddleCenter);
  std::vector<RectTransform*> dots;
  for (int i = 0; i < 5; ++i) dots.push_back(MakeRect("Dot", bar, {0, 0}, {30, 30}));
  Step();
  // Five dots and four gaps take 190 of 400, leaving 105 on each side.
  EXPECT_EQ(TopLeftIn(bar, dots[0]), Vector2(105, 10));
  EXPECT_EQ(TopLeftIn(bar, dots[4]), Vector2(265, 10));
  dots[4]->gameObject()->SetActive(false);
  Step();
  // The hidden dot gives up its gap too: (400 - 150) / 2 = 125.
  EXPECT_EQ(TopLeftIn(bar, dots[0]), Vector2(125, 10)) << "four dots, still centred";

  RectTransform* list = MakeRect("List", canvas->transform(), {540, 960}, {300, 600}, {0, 0}, {0, 0});
  auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(5);
  RectTransform* a = MakeRect("A", list, {0, 0}, {300, 100});
  RectTransform* b = MakeRect("B", list, {0, 0}, {200, 50});
  Step();
  EXPECT_EQ(TopLeftIn(list, a), Vector2(0, 0));
  EXPECT_EQ(TopLeftIn(list, b), Vector2(0, 105));
}

}  // namespace
}  // namespace eng::test

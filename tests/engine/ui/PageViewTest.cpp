/*
 * Drives a three-page horizontal pager by swipes and by direct calls, and checks the current page,
 * the content's position and the reported page changes. The fixture builds a masked 600x800 view
 * centred on the reference screen, and a listener appends each reported page to a list that the
 * tests compare as a whole. Page numbers count from 0, while the object names count from 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/HorizontalPageView.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

class PageViewTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* view = MakeRect("Shop", canvas->transform(), kCenter, {600, 800}, {0, 0}, {0, 0});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    pager = view->gameObject()->AddComponent<HorizontalPageView>();
    content = MakeRect("Content", view, {0, 0}, {0, 0});
    pager->SetContent(content);
    // The pages are made 10x10 on purpose: the pager has to resize them to the view.
    for (int i = 0; i < 3; ++i) MakeRect("Page_" + std::to_string(i + 1), content, {0, 0}, {10, 10});
    pager->onPageChanged.AddListener([this](int p) { changes.push_back(p); });
    Step();
  }
  // Drags by dx in four equal moves with a frame after each, so -300 passes x = 465, 390, 315 and
  // 240. It returns once the snap has ended, so callers can read the resting position.
  void Swipe(float dx) {
    Down(kCenter);
    Step();
    for (int i = 1; i <= 4; ++i) {
      Move(kCenter + Vector2(dx * static_cast<float>(i) / 4, 0));
      Step();
    }
    Up(kCenter + Vector2(dx, 0));
    Step();
    StepUntil([&] { return !pager->isSnapping(); });
  }
  static constexpr Vector2 kCenter{540, 960};
  HorizontalPageView* pager = nullptr;
  RectTransform* content = nullptr;
  std::vector<int> changes;
};

TEST_F(PageViewTest, PagesAreLaidOutAViewportWideSideBySide) {
  EXPECT_EQ(pager->pageCount(), 3);
  EXPECT_EQ(content->rect().width, 1800);
  auto corners = static_cast<RectTransform*>(content->GetChild(1))->GetWorldCorners();
  // The view spans x 240 to 840, so page 2 begins at its right edge.
  EXPECT_NEAR(corners[0].x, 240 + 600, 1e-3f) << "page 2 starts one view width right of the view";
  EXPECT_NEAR(corners[2].y - corners[0].y, 800, 1e-3f);
}

TEST_F(PageViewTest, SwipesTurnPagesAndReportEachChangeOnce) {
  Swipe(-300);  // half a page to the left: next page
  EXPECT_EQ(pager->currentPage(), 1);
  EXPECT_NEAR(content->anchoredPosition().x, -600, 0.5f) << "snapped onto page 2";
  Swipe(-40);  // below the threshold: back where it was
  EXPECT_EQ(pager->currentPage(), 1);
  EXPECT_NEAR(content->anchoredPosition().x, -600, 0.5f);
  Swipe(-500);
  Swipe(-500);  // past the last page: clamped
  EXPECT_EQ(pager->currentPage(), 2);
  Swipe(200);
  EXPECT_EQ(pager->currentPage(), 1);
  // The short swipe and the clamped one leave no entry.
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
}

TEST_F(PageViewTest, GoToPageJumpsOrAnimatesAndClamps) {
  pager->GoToPage(2, false);
  // Read without a Step(): an unanimated jump takes effect at once.
  EXPECT_NEAR(pager->horizontalNormalizedPosition(), 1.0f, 1e-4f);
  pager->GoToPage(2);
  pager->GoToPage(7);
  EXPECT_EQ(changes, (std::vector<int>{2})) << "same page twice, then a clamped one: no new change";
  pager->GoToPage(0);
  EXPECT_TRUE(pager->isSnapping());
  EXPECT_TRUE(StepUntil([&] { return !pager->isSnapping(); }, 60));
  EXPECT_NEAR(content->anchoredPosition().x, 0, 0.5f);
  EXPECT_EQ(changes, (std::vector<int>{2, 0}));

  // A button on a page is hidden by the mask while its page is off screen.
  Image* onPage3 = MakeRect("Buy", content->GetChild(2), {0, 0}, {100, 100})->gameObject()->AddComponent<Image>();
  // With page 1 showing, the middle of page 3 is two view widths away, at x = 540 + 1200 = 1740.
  EXPECT_NE(HitAt(kCenter), onPage3->gameObject());
  pager->GoToPage(2, false);
  EXPECT_EQ(HitAt(kCenter), onPage3->gameObject());
}

}  // namespace
}  // namespace eng::test

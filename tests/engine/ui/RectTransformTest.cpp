/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rectangle, and how that
 * rectangle reacts when the parent, the pivot or the transform itself changes. Most tests hang
 * rectangles under a free-standing root whose edges are at x = -500 and 500, y = -250 and 250, and
 * read the results straight after the setters, without running a frame. The canvas test is the one
 * that needs Step(), as the canvas has to be fitted to the reference screen first.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

class RectTransformTest : public UiFixture {
 protected:
  // A free-standing 1000x500 parent centred on the origin.
  RectTransform* Root() {
    RectTransform* root = MakeRect("Root", nullptr, {0, 0}, {1000, 500});
    EXPECT_EQ(root->rect(), Rect(-500, -250, 1000, 500));
    return root;
  }
};

// Compares x and y only; z is not looked at.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndPositionPlaceTheRectangle) {
  // localRect is measured from the rectangle's own pivot, while the two corners are world
  // positions. With the root centred on the origin, they differ by the place of the pivot.
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect localRect;
    Vector3 bottomLeft, topRight;
  };
  // Size is the anchor span plus the size delta. "stretched with margins" gives 1000 - 20 = 980 by
  // 500 - 40 = 460. In "top bar" the pivot sits on the top edge at 250 - 5 = 245, so the bottom is
  // at 245 - 80 = 165.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {-50, -25, 0}, {50, 25, 0}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-490, -230, 0}, {-390, -180, 0}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-490, -230, 980, 460}, {-490, -230, 0}, {490, 230, 0}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {-200, -100, 200, 100}, {290, 140, 0}, {490, 240, 0}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 80}, {-500, -80, 1000, 80}, {-500, 165, 0}, {500, 245, 0}},
      {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {100, 0}, {100, 100}, {-25, -75, 100, 100}, {75, -75, 0}, {175, 25, 0}},
  };
  RectTransform* root = Root();
  for (const Case& c : cases) {
    RectTransform* rt = MakeRect(c.name, root, c.pos, c.size, c.anchorMin, c.anchorMax, c.pivot);
    EXPECT_EQ(rt->rect(), c.localRect) << c.name;
    auto corners = rt->GetWorldCorners();
    ExpectNear(corners[0], c.bottomLeft, c.name);
    ExpectNear(corners[2], c.topRight, c.name);
    EXPECT_EQ(rt->anchoredPosition(), c.pos) << c.name;
  }
}

TEST_F(RectTransformTest, OffsetsAndSizeSettersAgreeWithTheAnchors) {
  RectTransform* root = Root();
  RectTransform* rt = MakeRect("Panel", root, {0, 0}, {-20, -40}, {0, 0}, {1, 1});
  // Offsets run from each anchor to the matching corner. With a centred pivot the delta of (-20,
  // -40) is split evenly, giving (10, 20) and (-10, -20).
  EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(rt->offsetMax(), Vector2(-10, -20));

  rt->SetOffsetMin({50, 0});  // left edge 50 in, bottom edge on the parent's
  EXPECT_EQ(rt->offsetMin(), Vector2(50, 0));
  EXPECT_EQ(rt->offsetMax(), Vector2(-10, -20));
  ExpectNear(rt->GetWorldCorners()[0], {-450, -250, 0}, "after SetOffsetMin");

  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_FLOAT_EQ(rt->rect().width, 300);
  // The anchors still span the parent's 1000, so a width of 300 needs a delta of 300 - 1000 =
  // -700.
  EXPECT_FLOAT_EQ(rt->sizeDelta().x, -700);

  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 30, 120);
  auto c = rt->GetWorldCorners();
  EXPECT_NEAR(c[1].y, 220, 1e-3f) << "top edge 30 below the parent's top";
  EXPECT_NEAR(c[0].y, 100, 1e-3f) << "120 tall";
}

TEST_F(RectTransformTest, ChildrenFollowAResizedParentAndKeepTheirAnchoredPosition) {
  RectTransform* root = Root();
  RectTransform* corner = MakeRect("Corner", root, {10, 20}, {100, 50}, {0, 0}, {0, 0}, {0, 0});
  RectTransform* fill = MakeRect("Fill", root, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  root->SetSizeDelta({2000, 1000});
  // The root's bottom-left corner is now (-1000, -500); adding (10, 20) gives (-990, -480).
  ExpectNear(corner->GetWorldCorners()[0], {-990, -480, 0}, "corner moved with the parent's corner");
  EXPECT_EQ(corner->anchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(fill->rect().size(), Vector2(2000, 1000));

  // Pivot changes keep the anchored position: the rectangle moves around its pivot.
  corner->SetPivot({1, 1});
  ExpectNear(corner->GetWorldCorners()[2], {-990, -480, 0}, "top-right now at the anchored position");
}

TEST_F(RectTransformTest, DirectMovesOfTheTransformAreAdoptedAsTheAnchoredPosition) {
  RectTransform* root = Root();
  RectTransform* rt = MakeRect("Moved", root, {0, 0}, {100, 100}, {0, 0}, {0, 0});
  rt->SetLocalPosition({-400, -200, 0});  // as a tween or a script moving localPosition would
  // The anchor is the root's bottom-left corner, (-500, -250), so the local position (-400, -200)
  // lies (100, 50) from it.
  EXPECT_EQ(rt->anchoredPosition(), Vector2(100, 50));
  root->SetSizeDelta({1200, 500});  // the parent's left edge moves 100 further out
  EXPECT_NEAR(rt->localPosition().x, -500, 1e-3f);
  EXPECT_EQ(rt->anchoredPosition(), Vector2(100, 50));

  // Re-parenting with the world pose kept: the new place becomes the anchored position.
  RectTransform* other = MakeRect("Other", root, {200, 0}, {300, 300});
  Vector3 before = rt->position();
  rt->SetParent(other, true);
  rt->ApplyLayout();
  // Had the old (100, 50) been kept, ApplyLayout() would put the pivot at (150, -100), measured
  // from the new parent's corner at (50, -150).
  ExpectNear(rt->position(), before, "world place kept");
}

TEST_F(RectTransformTest, AScreenCanvasCoversTheReferenceScreen) {
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->transform()->SetPosition({5, 5, 5});  // a screen canvas ignores its own placement
  RectTransform* badge = MakeRect("Badge", canvas->transform(), {-20, -20}, {100, 100}, {1, 1}, {1, 1}, {1, 1});
  Step();
  auto c = canvas->rectTransform()->GetWorldCorners();
  ExpectNear(c[0], {0, 0, 0}, "canvas bottom-left");
  ExpectNear(c[2], {1080, 1920, 0}, "canvas top-right");
  // The anchor and pivot are both top-right: 1080 - 20 = 1060 and 1920 - 20 = 1900.
  ExpectNear(badge->GetWorldCorners()[2], {1060, 1900, 0}, "badge in the top-right corner");
}

}  // namespace
}  // namespace eng::test

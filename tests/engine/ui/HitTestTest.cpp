/*
 * Checks which graphic lies under a point and what lets the pointer pass through: canvas order,
 * sibling order, groups, masks and switched-off objects. Most tests stack overlapping images
 * around one shared point, change one setting and ask HitAt again, with no frame in between. The
 * last test goes through the EventSystem instead, so there the pointer is moved and a frame
 * stepped before the question.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

class HitTestTest : public UiFixture {};

const Vector2 kMid{540, 960};

// Front is made first, so it wins at the start through its order of 5 against 1 alone. Once both
// are 5, the place in the scene decides, and moving Back to the front of the sibling list puts it
// underneath.
TEST_F(HitTestTest, HigherSortOrderWinsThenLaterInTheHierarchy) {
  Canvas* front = MakeCanvas("Front", 5);
  Canvas* back = MakeCanvas("Back", 1);  // made later, but sorted below
  Image* a = MakeImage("A", front->transform(), kMid, {400, 400});
  Image* b = MakeImage("B", back->transform(), kMid, {400, 400});
  EXPECT_EQ(HitAt(kMid), a->gameObject());

  back->SetSortingOrder(5);  // equal orders: the canvas later in the scene is on top
  EXPECT_EQ(HitAt(kMid), b->gameObject());
  back->transform()->SetAsFirstSibling();
  EXPECT_EQ(HitAt(kMid), a->gameObject());
  EXPECT_EQ(HitAt({10, 10}), nullptr) << "nothing there";
}

TEST_F(HitTestTest, LaterSiblingIsOnTopAndSiblingOrderCanChange) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* a = MakeImage("A", canvas->transform(), kMid, {400, 400});
  // A spans x 340 to 740 and B 440 to 840. Both cover the middle, while x 390 belongs to A alone.
  Image* b = MakeImage("B", canvas->transform(), kMid + Vector2(100, 0), {400, 400});
  // A child position of (0, 0) is A's corner at (340, 760), so this image spans 315 to 365 by 735
  // to 785. The probe at (350, 770) is inside both it and A.
  Image* child = MakeImage("ChildOfA", a->transform(), {0, 0}, {50, 50});
  EXPECT_EQ(HitAt(kMid), b->gameObject());
  EXPECT_EQ(HitAt(kMid - Vector2(150, 0)), a->gameObject()) << "only A there";
  b->transform()->SetAsFirstSibling();
  EXPECT_EQ(HitAt(kMid), a->gameObject());
  // A's child is drawn after A, so it is on top of it (its rect sits at A's bottom-left corner).
  EXPECT_EQ(HitAt(kMid - Vector2(190, 190)), child->gameObject());
}

// Two images share one rectangle. Anything that takes the upper one out of the hit test must
// reveal the lower one, not return nothing.
TEST_F(HitTestTest, SkippedTargetsLetThePointerThrough) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* below = MakeImage("Below", canvas->transform(), kMid, {400, 400});
  Image* above = MakeImage("Above", canvas->transform(), kMid, {400, 400});
  struct Case {
    const char* name;
    std::function<void()> off, on;
  };
  CanvasGroup* group = above->gameObject()->AddComponent<CanvasGroup>();
  const Case cases[] = {
      {"inactive object", [&] { above->gameObject()->SetActive(false); }, [&] { above->gameObject()->SetActive(true); }},
      {"disabled graphic", [&] { above->SetEnabled(false); }, [&] { above->SetEnabled(true); }},
      {"not a raycast target", [&] { above->SetRaycastTarget(false); }, [&] { above->SetRaycastTarget(true); }},
      {"group does not block", [&] { group->SetBlocksRaycasts(false); }, [&] { group->SetBlocksRaycasts(true); }},
  };
  for (const Case& c : cases) {
    // Checked before each change, this also proves that the previous case was undone.
    EXPECT_EQ(HitAt(kMid), above->gameObject()) << c.name;
    c.off();
    EXPECT_EQ(HitAt(kMid), below->gameObject()) << c.name;
    c.on();
  }
  // A transparent group still blocks: alpha only fades.
  group->SetAlpha(0);
  EXPECT_EQ(HitAt(kMid), above->gameObject());
  canvas->SetEnabled(false);
  EXPECT_EQ(HitAt(kMid), nullptr) << "a disabled canvas takes no hits";
}

// Follows alpha, blocking and interactability through two nested groups, then through the same
// pair with the inner one cut off from the outer.
TEST_F(HitTestTest, NestedGroupsCombineUnlessOneIgnoresItsParents) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* below = MakeImage("Below", canvas->transform(), kMid, {400, 400});
  // Stretched over the whole canvas but without a graphic, so the panel itself can take no hit and
  // serves just to carry the outer group.
  RectTransform* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
  CanvasGroup* outer = panel->gameObject()->AddComponent<CanvasGroup>();
  Image* item = MakeImage("Item", panel, kMid, {200, 200});
  CanvasGroup* inner = item->gameObject()->AddComponent<CanvasGroup>();
  outer->SetAlpha(0.5f);
  inner->SetAlpha(0.5f);
  // The item list is read directly here, so it has to be brought up to date first.
  UISystem::Get().Refresh();
  for (const auto& it : UISystem::Get().items())
    if (it.graphic == item) {
      // The alphas of the two groups multiply: 0.5 * 0.5 = 0.25.
      EXPECT_FLOAT_EQ(it.alpha, 0.25f);
    }

  outer->SetBlocksRaycasts(false);
  EXPECT_EQ(HitAt(kMid), below->gameObject()) << "the outer group lets hits through its children";
  // Nothing on the inner group itself was switched off, so once the parents are ignored the item
  // takes hits again.
  inner->SetIgnoreParentGroups(true);
  EXPECT_EQ(HitAt(kMid), item->gameObject()) << "an ignoring group starts afresh";
  outer->SetInteractable(false);
  EXPECT_TRUE(CanvasGroup::EffectOn(item).interactable) << "the inner group ignores the outer one";
  inner->SetIgnoreParentGroups(false);
  EXPECT_FALSE(CanvasGroup::EffectOn(item).interactable);
}

TEST_F(HitTestTest, MasksClipHitsAndOverridingCanvasesSortThemselves) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* view = MakeRect("View", canvas->transform(), kMid, {200, 200}, {0, 0}, {0, 0});
  view->gameObject()->AddComponent<RectMask2D>();
  Image* wide = MakeRect("Wide", view, {0, 0}, {800, 100})->gameObject()->AddComponent<Image>();  // sticks out
  EXPECT_EQ(HitAt(kMid), wide->gameObject());
  // The image reaches x 940 and the view ends at 640, so the point at x 840 is on the image but
  // outside the mask.
  EXPECT_EQ(HitAt(kMid + Vector2(300, 0)), nullptr) << "clipped away";

  // A popup canvas nested early in the tree but sorted above everything.
  RectTransform* popupRoot = MakeRect("Popup", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
  // As first sibling the popup lies below the view, so its dialog loses to the wide image until
  // the canvas sorts on its own.
  popupRoot->SetAsFirstSibling();
  Canvas* popup = popupRoot->gameObject()->AddComponent<Canvas>();
  Image* dialog = MakeImage("Dialog", popupRoot, kMid, {100, 100});
  EXPECT_EQ(HitAt(kMid), wide->gameObject()) << "without override it draws in hierarchy order";
  popup->SetOverrideSorting(true);
  popup->SetSortingOrder(10);
  EXPECT_EQ(HitAt(kMid), dialog->gameObject());
}

// Asks about the mouse both without an id and with -1, which must agree. Fingers have ids from 0.
TEST_F(HitTestTest, PointerOverUiFollowsThePointer) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* button = MakeImage("Button", canvas->transform(), kMid, {200, 200});
  EventSystem& es = EventSystem::current();
  Move(kMid);
  Step();
  EXPECT_TRUE(es.IsPointerOverGameObject());
  EXPECT_TRUE(es.IsPointerOverGameObject(-1));
  EXPECT_EQ(es.currentPointerObject(), button->gameObject());
  // The mouse is parked off the button, so a hit reported later for finger 0 cannot come from it.
  Move({100, 100});
  Step();
  EXPECT_FALSE(es.IsPointerOverGameObject());

  // A finger counts only while it touches.
  Down(kMid, true);
  Step();
  EXPECT_TRUE(es.IsPointerOverGameObject(0));
  Up(kMid, true);
  Step();
  // Steps past the frame in which the finger lifted before finger 0 has to be gone.
  Step();
  EXPECT_FALSE(es.IsPointerOverGameObject(0)) << "the finger lifted";
  EXPECT_FALSE(es.IsPointerOverGameObject(3)) << "no such finger";
}

}  // namespace
}  // namespace eng::test

/*
 * Plays pointer input through the UI and checks what a Button makes of it: clicks, tint and
 * listener calls. The fixture puts one button on a canvas and counts its clicks in a shared
 * counter. Most tests queue input with Down, Move and Up, then call Step so that a frame takes it
 * in, and only then check. Listener handling is tested without a pointer, by calling Press
 * directly, and the last test nests a second button in a scroll view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

class ButtonTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = MakeCanvas("Canvas");
    image = MakeImage("Play", canvas->transform(), kCenter, {300, 120});
    button = image->gameObject()->AddComponent<Button>();
    // Tests that press more than once in one fixture either reset this counter first or expect the
    // running total.
    button->onClick.AddListener([this] { ++clicks; });
  }

  // The image spans x 390 to 690 and y 340 to 460 around this point, so a slide by (100, 20) to
  // (640, 420) is still on the button, while kOutside is far above it.
  static constexpr Vector2 kCenter{540, 400};
  static constexpr Vector2 kOutside{540, 1500};
  Canvas* canvas = nullptr;
  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

struct PointerStep {
  enum Kind { Down, Move, Up } kind;
  Vector2 at;
};

// Runs pointer scripts one step per frame, first as mouse and then as touch, on the same button.
// The pair "leave and come back" and "press outside, release inside" pins the rule: where the
// press began and where it ended decide the click, not the path between.
TEST_F(ButtonTest, ClickNeedsPressAndReleaseOverTheButton) {
  using S = PointerStep;
  struct Case {
    const char* name;
    std::vector<PointerStep> steps;
    int clicks;
  };
  const Case cases[] = {
      {"press and release inside", {{S::Down, kCenter}, {S::Up, kCenter}}, 1},
      {"slide within the button", {{S::Down, kCenter}, {S::Move, kCenter + Vector2(100, 20)}, {S::Up, kCenter + Vector2(100, 20)}}, 1},
      {"release outside", {{S::Down, kCenter}, {S::Move, kOutside}, {S::Up, kOutside}}, 0},
      {"leave and come back", {{S::Down, kCenter}, {S::Move, kOutside}, {S::Move, kCenter}, {S::Up, kCenter}}, 1},
      {"press outside, release inside", {{S::Down, kOutside}, {S::Move, kCenter}, {S::Up, kCenter}}, 0},
  };
  for (bool touch : {false, true})
    for (const Case& c : cases) {
      // The button is shared by ten runs, so the count starts afresh for each.
      clicks = 0;
      for (const PointerStep& s : c.steps) {
        if (s.kind == S::Down) Down(s.at, touch);
        if (s.kind == S::Move) Move(s.at, touch);
        if (s.kind == S::Up) Up(s.at, touch);
        Step();
      }
      Step();
      EXPECT_EQ(clicks, c.clicks) << c.name << (touch ? " (touch)" : " (mouse)");
    }
}

// Both events are queued before the first Step, so a press and its release arrive in one frame.
// Neither may be lost, and the extra Step shows that no second click trails behind.
TEST_F(ButtonTest, ATapWithinOneFrameClicksOnce) {
  Down(kCenter);
  Up(kCenter);
  Step();
  Step();
  EXPECT_EQ(clicks, 1);
}

// Each case switches the button off in one way, presses, expects nothing, and undoes the change so
// that the next case tests its own cause alone.
TEST_F(ButtonTest, NoClickWhenSwitchedOffOrCovered) {
  struct Case {
    const char* name;
    std::function<void()> off, on;
  };
  // The group sits on the canvas object, so it reaches the button as an ancestor's setting.
  CanvasGroup* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  // Made after the button under the same parent, so it lies on top once active. It starts
  // inactive, or it would block the press in the earlier cases and hide what they test.
  Image* cover = MakeImage("Cover", canvas->transform(), kCenter, {100, 100});
  cover->gameObject()->SetActive(false);
  const Case cases[] = {
      {"not interactable", [&] { button->SetInteractable(false); }, [&] { button->SetInteractable(true); }},
      {"group not interactable", [&] { group->SetInteractable(false); }, [&] { group->SetInteractable(true); }},
      {"button disabled", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
      {"covered by a later image", [&] { cover->gameObject()->SetActive(true); }, [&] { cover->gameObject()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    c.off();
    clicks = 0;
    Down(kCenter);
    Step();
    Up(kCenter);
    Step();
    EXPECT_EQ(clicks, 0) << c.name;
    c.on();
  }
  // Without this last click the zeros above would prove little: a button left dead by one case
  // would pass the rest too.
  Down(kCenter);
  Step();
  Up(kCenter);
  Step();
  EXPECT_EQ(clicks, 1) << "back on";
}

TEST_F(ButtonTest, TintFollowsTheState) {
  ColorBlock colors;
  // With no fade the tint reaches its target within one Step. A longer fade would leave a blend of
  // two colours at the checks.
  colors.fadeDuration = 0;
  button->SetColors(colors);
  Move(kOutside);
  Step();
  EXPECT_EQ(image->tint(), colors.normalColor);
  Move(kCenter);
  Step();
  EXPECT_EQ(image->tint(), colors.highlightedColor);
  Down(kCenter);
  Step();
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(image->tint(), colors.pressedColor);
  Up(kCenter);
  Step();
  // The pointer still rests on the button here, so the check shows that disabled wins over
  // highlighted.
  button->SetInteractable(false);
  Step();
  EXPECT_EQ(image->tint(), colors.disabledColor);
  EXPECT_EQ(image->color(), Color::white()) << "the colour itself is untouched";
}

// The throwing listener sits between two counting ones, so whichever way the list is walked, one
// of them runs after the exception. The exception must end up in the log instead of leaving Press.
TEST_F(ButtonTest, ListenersCanBeRemovedAndAThrowingOneDoesNotStopTheOthers) {
  int second = 0;
  int id = button->onClick.AddListener([] { throw std::runtime_error("boom"); });
  button->onClick.AddListener([&] { ++second; });
  button->Press();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(log.Contains(LogType::Exception, "boom")) << log.Dump();
  button->onClick.RemoveListener(id);
  button->Press();
  EXPECT_EQ(second, 2);
}

// The view spans y 800 to 1200. The content hangs from its top edge and is 1200 high, which leaves
// 800 to scroll, so a drag of 150 stays clear of the limit.
TEST_F(ButtonTest, DraggingAScrollViewDoesNotClickTheButtonInside) {
  RectTransform* view = MakeRect("Scroll", canvas->transform(), {540, 1000}, {600, 400}, {0, 0}, {0, 0});
  view->gameObject()->AddComponent<Image>();  // catches drags between items
  ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
  RectTransform* content = MakeRect("Content", view, {0, 0}, {0, 1200}, {0, 1}, {1, 1}, {0.5f, 1});
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  Image* item = MakeRect("Item", content, {0, -100}, {200, 100}, {0.5f, 1}, {0.5f, 1})->gameObject()->AddComponent<Image>();
  Button* itemButton = item->gameObject()->AddComponent<Button>();
  int itemClicks = 0;
  itemButton->onClick.AddListener([&] { ++itemClicks; });

  Vector2 at(540, 1100);  // the item: 100 below the top of the view
  EXPECT_EQ(HitAt(at), item->gameObject());
  Down(at);
  Step();
  // The item travels up with the pointer and stays under it, so the release is over the pressed
  // button. It is the scrolling that must cancel the click, not a release outside.
  for (int i = 1; i <= 5; ++i) {
    Move(at + Vector2(0, 30.0f * i));
    Step();
  }
  Up(at + Vector2(0, 150));
  Step();
  EXPECT_EQ(itemClicks, 0);
  EXPECT_NEAR(content->anchoredPosition().y, 150, 1e-3f) << "the content followed the pointer";

  // The item's centre is now at y 1250, above the view's top edge at 1200. It can still be hit
  // because the view has no mask.
  Down(at + Vector2(0, 150));  // the item moved up with the content
  Step();
  Up(at + Vector2(0, 150));
  Step();
  EXPECT_EQ(itemClicks, 1) << "a tap still clicks";
}

}  // namespace
}  // namespace eng::test

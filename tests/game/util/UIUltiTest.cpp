/*
 * Puts a 400 by 400 image on a canvas, then presses, drags and lifts a pointer over it as mouse
 * and as finger, checking that the over-UI query follows.
 */
#include "engine/ui/Image.h"
#include "game/util/UIUlti.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

class UIUltiTest : public UiFixture {};

TEST_F(UIUltiTest, PointerOverAnImageCountsForMouseAndFinger) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("Panel", canvas->transform(), {540, 960}, {400, 400});
  for (bool touch : {false, true}) {
    Down({540, 960}, touch);
    Step(1);
    EXPECT_TRUE(UIUlti::IsPointerOverUIObject()) << (touch ? "finger" : "mouse") << " over the panel";
    Move({100, 100}, touch);
    Step(1);
    EXPECT_FALSE(UIUlti::IsPointerOverUIObject()) << (touch ? "finger" : "mouse") << " beside it";
    // Lifting the pointer ends this pass, so the finger does not start while the mouse is still
    // down.
    Up({100, 100}, touch);
    Step(1);
  }
}

}  // namespace
}  // namespace eng::test

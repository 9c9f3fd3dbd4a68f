/*
 * Builds a remaining-time label from a small inline scene and checks how SetLayout turns seconds
 * into text and colour, and that ActiveUI(true) resets the colour.
 */
#include "engine/serialize/SceneFile.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/UiRemainTimeToPlay.h"
#include "tests/support/EngineFixture.h"

namespace stretchy::test {
namespace {

using RemainTimeTest = eng::test::EngineFixture;

TEST_F(RemainTimeTest, ShowsMinutesAndSecondsAndHurriesInTheLastFive) {
  std::string error;
  // The reference to id 2 ties txtTime to the Text on the child "Time", the same one the test
  // reads.
  auto roots = eng::LoadObjectsText(R"({"objects": [{"name": "Remain", "transform": {"type": "RectTransform"},
      "components": [{"type": "UiRemainTimeToPlay", "txtTime": {"ref": 2, "component": "Text"}}],
      "children": [{"id": 2, "name": "Time", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]}]})",
                                    "remain", error);
  ASSERT_EQ(roots.size(), 1u) << error;
  auto* label = roots[0]->GetComponent<UiRemainTimeToPlay>();
  auto* text = roots[0]->transform()->Find("Time")->gameObject()->GetComponent<eng::Text>();
  label->ActiveUI(true);
  struct Case {
    float time;
    const char* shown;
    bool red;
  };
  // Time is rounded to the nearest second and the colour follows the rounded value: 4.6 becomes 5
  // and stays white, 4.4 becomes 4 and turns red.
  const Case cases[] = {{75.4f, "01:15", false}, {5.0f, "00:05", false}, {4.6f, "00:05", false},
                        {4.4f, "00:04", true},   {-3.0f, "00:00", true}};
  for (const Case& c : cases) {
    label->SetLayout(c.time);
    EXPECT_EQ(text->text(), c.shown) << c.time;
    // A green channel below one half stands for red, since white has it at 1.
    EXPECT_EQ(text->color().g < 0.5f, c.red) << c.time;
  }
  EXPECT_FLOAT_EQ(label->TimeRemain(), 0.0f) << "a negative time counts as zero";
  label->ActiveUI(true);
  EXPECT_FLOAT_EQ(text->color().g, 1.0f) << "showing again resets the colour to white";
}

}  // namespace
}  // namespace stretchy::test

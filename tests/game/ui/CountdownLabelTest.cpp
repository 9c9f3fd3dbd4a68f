/*
 * Runs a countdown label frame by frame and reads its text, checking the rounding, the stop at
 * zero, the freeze when a level is decided and the restart on enabling.
 */
#include <memory>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/levelplay/LevelManagerImp.h"
#include "game/ui/CountdownLabel.h"
#include "tests/support/EngineFixture.h"

namespace stretchy::test {
namespace {

class CountdownLabelTest : public eng::test::EngineFixture {
 protected:
  CountdownLabel* Label(float seconds) {
    eng::GameObject* go = eng::GameObject::Create("Time", nullptr, std::make_unique<eng::RectTransform>());
    text = go->AddComponent<eng::Text>();
    // Inactive while the fields are filled, because enabling already writes the text from them.
    go->SetActive(false);
    auto* label = go->AddComponent<CountdownLabel>();
    label->label = text;
    label->time = seconds;
    go->SetActive(true);
    return label;
  }
  // At 60 frames a second; the added half makes the cast round to the nearest frame.
  void StepSeconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
  eng::Text* text = nullptr;
};

TEST_F(CountdownLabelTest, ShowsWholeSecondsRoundedUpAndStopsAtZero) {
  Label(75.0f);
  EXPECT_EQ(text->text(), "1:15") << "shown as soon as it is enabled";
  Label(3.0f);
  StepSeconds(0.5f);
  EXPECT_EQ(text->text(), "0:03") << "2.5 seconds left still read as 3";
  StepSeconds(1.0f);
  EXPECT_EQ(text->text(), "0:02");
  StepSeconds(3.0f);
  EXPECT_EQ(text->text(), "0:00") << "never below zero";
}

TEST_F(CountdownLabelTest, FreezesOnceTheLevelIsDecidedAndRestartsWhenEnabledAgain) {
  auto* level = eng::GameObject::Create("Level")->AddComponent<LevelManagerImp>();
  CountdownLabel* label = Label(5.0f);
  StepSeconds(1.5f);
  level->GameLose();
  StepSeconds(2.0f);
  // 3.5 seconds were left at the loss and read as 4; a clock still running would show 0:02.
  EXPECT_EQ(text->text(), "0:04");
  label->gameObject()->SetActive(false);
  label->gameObject()->SetActive(true);
  EXPECT_EQ(text->text(), "0:05");
}

}  // namespace
}  // namespace stretchy::test

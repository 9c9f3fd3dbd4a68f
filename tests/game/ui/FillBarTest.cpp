/*
 * Checks two components that drive an image's fill. UIImageFill moves to a clamped value, at once
 * or over a given time, while UISimpleEvent adds increments to a target that the image follows
 * later. The tests set a value, step frames and compare the fill with the target.
 */
#include <cmath>
#include <limits>

#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIImageFill.h"
#include "game/ui/UISimpleEvent.h"
#include "tests/support/EngineFixture.h"

namespace stretchy::test {
namespace {

class FillBarTest : public eng::test::EngineFixture {
 protected:
  eng::Image* Bar(float fill) {
    eng::GameObject* go = eng::GameObject::Create("Bar", nullptr, std::make_unique<eng::RectTransform>());
    auto* image = go->AddComponent<eng::Image>();
    image->SetFillAmount(fill);
    return image;
  }
  void StepSeconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(FillBarTest, SetValueClampsAndSetsAtOnceWithoutAChangeTime) {
  struct Case {
    float percent;
    float expected;
  };
  for (const Case& c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}}) {
    SCOPED_TRACE(c.percent);
    // Starts at 0.7, which none of the cases expects, so an ignored call would show.
    eng::Image* image = Bar(0.7f);
    auto* fill = image->gameObject()->AddComponent<UIImageFill>();
    fill->image = image;
    fill->SetValue(c.percent, 0.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), c.expected) << "no frame needed";
  }
}

TEST_F(FillBarTest, SetValueEasesThereAndANewValueReplacesTheOneStillMoving) {
  eng::Image* image = Bar(0.0f);
  auto* fill = image->gameObject()->AddComponent<UIImageFill>();
  fill->image = image;
  fill->SetValue(1.0f, 1.0f);
  StepSeconds(0.5f);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 0.05f) << "in-out cubic is half way at half time";
  fill->SetValue(0.2f, 0.5f);
  // By now 1.5 s have passed since the first call, so its one-second tween would have ended at 1.0
  // had it kept running.
  StepSeconds(1.0f);
  EXPECT_NEAR(image->fillAmount(), 0.2f, 1e-4f) << "the first tween no longer pulls it up";
}

TEST_F(FillBarTest, SimpleEventTargetsAddUpUnclampedWhileTheShownFillLags) {
  eng::Image* image = Bar(0.25f);
  image->gameObject()->SetActive(false);  // fields first, then creation, as a level file does
  auto* bar = image->gameObject()->AddComponent<UISimpleEvent>();
  bar->image = image;
  image->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(bar->currFillValue, 0.25f) << "starts at the image's fill";
  bar->IncImageFillValue(0.5f);
  bar->IncImageFillValue(0.5f);
  EXPECT_FLOAT_EQ(bar->currFillValue, 1.25f) << "the target is not clamped";
  EXPECT_LT(bar->GetImageFillAmount(), 0.3f) << "what it shows lags";
  StepSeconds(1.1f);
  // The target is 1.25, but the image's own fill stops at 1.
  EXPECT_FLOAT_EQ(bar->GetImageFillAmount(), 1.0f);
  bar->IncImageFillValue(-0.6f);
  StepSeconds(1.1f);
  // Counted from the unclamped target: 1.25 - 0.6 = 0.65. A target cut to 1 would give 0.4.
  EXPECT_NEAR(bar->GetImageFillAmount(), 0.65f, 1e-4f) << "negative values drain";
}

TEST_F(FillBarTest, ABarWithoutItsImageSaysSoAndKeepsCounting) {
  auto* bar = eng::GameObject::Create("Bar")->AddComponent<UISimpleEvent>();
  auto* fill = bar->gameObject()->AddComponent<UIImageFill>();
  bar->IncImageFillValue(0.5f);
  fill->SetValue(0.5f, 1.0f);
  EXPECT_FLOAT_EQ(bar->currFillValue, 0.5f);
  EXPECT_FLOAT_EQ(bar->GetImageFillAmount(), 0.0f);
  // Two calls without an image, two warnings; neither call fails, and the target still rises from
  // 0 to 0.5.
  EXPECT_EQ(log.Count(eng::LogType::Warning), 2) << log.Dump();
}

}  // namespace
}  // namespace stretchy::test

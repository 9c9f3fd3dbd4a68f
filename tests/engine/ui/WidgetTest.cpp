/*
 * Checks the slider and the UI tweens through the values they leave on their targets. The slider
 * test reads the fill rectangle's size and anchors right after each setter, while the tween test
 * steps frames and looks halfway, at the end and after the target is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

class WidgetTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = MakeCanvas("Canvas");
  }
  Canvas* canvas = nullptr;
};

TEST_F(WidgetTest, SliderShowsItsValueThroughTheFillAnchors) {
  RectTransform* bar = MakeRect("Bar", canvas->transform(), {540, 960}, {500, 40}, {0, 0}, {0, 0});
  // Stretched with no size delta, so its width is exactly the share of the bar that its anchors
  // span.
  RectTransform* fill = MakeRect("Fill", bar, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  Slider* slider = bar->gameObject()->AddComponent<Slider>();
  slider->SetFillRect(fill);
  slider->SetMinValue(10);
  slider->SetMaxValue(20);
  float reported = -1;
  slider->onValueChanged.AddListener([&](float v) { reported = v; });
  slider->SetValue(12.5f);
  EXPECT_FLOAT_EQ(reported, 12.5f);
  // (12.5 - 10) / (20 - 10) = 0.25 of 500.
  EXPECT_FLOAT_EQ(fill->rect().width, 125);
  slider->SetValue(99);
  EXPECT_FLOAT_EQ(slider->value(), 20) << "clamped";
  EXPECT_FLOAT_EQ(fill->rect().width, 500);
  slider->SetDirection(Slider::Direction::RightToLeft);
  slider->SetValueWithoutNotify(15);
  EXPECT_FLOAT_EQ(reported, 20) << "no report";
  // Filling from the right, half full means the left anchor sits at 1 - 0.5.
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.5f);
  slider->SetWholeNumbers(true);
  slider->SetValue(13.6f);
  EXPECT_FLOAT_EQ(slider->value(), 14);
}

TEST_F(WidgetTest, UiTweensMoveFadeAndFillAndDieWithTheirTarget) {
  Image* icon = MakeImage("Icon", canvas->transform(), {540, 960}, {100, 100});
  icon->SetType(Image::Type::Filled);
  icon->SetFillAmount(0);
  CanvasGroup* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  auto* rt = static_cast<RectTransform*>(icon->transform());
  DOFillAmount(icon, 1.0f, 1.0f).SetEase(Ease::Linear);
  DOFade(icon, 0.0f, 1.0f).SetEase(Ease::Linear);
  DOColor(icon, Color(1, 0, 0, 1), 1.0f).SetEase(Ease::Linear);
  DOFade(group, 0.5f, 1.0f).SetEase(Ease::Linear);
  DOAnchorPos(rt, {540, 1500}, 1.0f).SetEase(Ease::Linear);
  Step(30);
  // Thirty frames are about half of the one-second tweens. The tolerances allow for a frame or so
  // of difference.
  EXPECT_NEAR(icon->fillAmount(), 0.5f, 0.03f);
  EXPECT_NEAR(group->alpha(), 0.75f, 0.02f);
  // Halfway from 960 to 1500.
  EXPECT_NEAR(rt->anchoredPosition().y, 1230, 20);
  Step(40);
  EXPECT_FLOAT_EQ(icon->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  EXPECT_EQ(rt->anchoredPosition(), Vector2(540, 1500));
  EXPECT_EQ(icon->color().r, 1.0f);
  EXPECT_EQ(icon->color().g, 0.0f);

  Step();
  // The extra Step() above gives completed tweens a frame to be removed.
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0) << "finished tweens are gone";
  DOFillAmount(icon, 0.0f, 1.0f);
  EXPECT_TRUE(DOTween::IsTweening(icon));
  Object::Destroy(icon->gameObject());
  Step(3);
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0) << "killed with its image";
  // The cast picks the Graphic overload, as a bare nullptr would also match the CanvasGroup one.
  EXPECT_FALSE(DOFade(static_cast<Graphic*>(nullptr), 1, 1).IsActive());
  EXPECT_TRUE(log.Contains(LogType::Error, "UI: DOFade on a null target")) << log.Dump();
}

}  // namespace
}  // namespace eng::test

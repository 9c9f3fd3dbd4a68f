/*
 * Fills a liquid in equal steps and reads the result back from the shader's _FillAmount, which
 * falls as the container fills. Starting the component sets the empty value, and LiquidFill() then
 * lowers it without a stop at full. A second test drops the renderer and checks that the pour
 * sound and the full state still work.
 */
#include "game/level_components/pouring/IncFillAmountShaderLiquid.h"

#include "tests/game/level_components/pouring/PouringFixture.h"

namespace stretchy::test {
namespace {

class IncFillAmountShaderLiquidTest : public PouringFixture {};

TEST_F(IncFillAmountShaderLiquidTest, StepsLowerTheShaderValueUntilFullAndKeepGoingPastIt) {
  eng::MeshRenderer* r = LiquidRenderer();
  auto* fill = r->gameObject()->AddComponent<IncFillAmountShaderLiquid>();
  fill->rend = r;
  fill->percentFillAmout = 25;  // four steps from 1 to -1
  fill->emptyValue = 1;
  fill->fullFillValue = -1;
  // A stray value, so the 1 read after the step must have been written by the component.
  r->material()->SetFloat("_FillAmount", 0.3f);
  Step();
  EXPECT_FLOAT_EQ(Fill(r), 1.0f) << "start shows the empty container";
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(fill->isFullFill()) << "step " << i;
    fill->LiquidFill();
  }
  EXPECT_NEAR(Fill(r), -1.0f, 1e-5f);
  fill->LiquidFill();
  EXPECT_TRUE(fill->isFullFill()) << "full once below fullFillValue";
  EXPECT_NEAR(Fill(r), -1.5f, 1e-5f) << "not clamped";
}

TEST_F(IncFillAmountShaderLiquidTest, EachStepSoundsTheContinuousPourAndARendererlessOneStillCounts) {
  MakeManagers();
  Sustain(&SoundData::AudioPourLiquid);
  sound->EnableCollisionSound();
  auto* fill = eng::GameObject::Create("Glass")->AddComponent<IncFillAmountShaderLiquid>();
  fill->percentFillAmout = 50;
  Step();
  fill->LiquidFill();
  EXPECT_TRUE(sound->FxContinuousCollide()->isPlaying());
  fill->LiquidFill();
  // Two steps of 50 % only reach full; the third goes past it.
  fill->LiquidFill();
  EXPECT_TRUE(fill->isFullFill());
}

}  // namespace
}  // namespace stretchy::test

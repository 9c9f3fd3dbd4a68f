/*
 * Start() derives the signed step from the range; LiquidFill() adds it and pushes the value to the
 * material. Start() has to come first, since it resets the level to emptyValue.
 */
#include "game/level_components/pouring/IncFillAmountShaderLiquid.h"

#include "engine/render/Material.h"
#include "game/level_components/events/EventSound.h"

void IncFillAmountShaderLiquid::Start() {
  fillRange = fullFillValue - emptyValue;
  // With the defaults the range is -1 - 1 = -2 and the step -2 * 5 / 100 = -0.1, so 20 steps bring
  // 1 to about -1.
  fillAmout = fillRange * percentFillAmout / 100.0f;
  currFillValue = emptyValue;
  Apply();
}

void IncFillAmountShaderLiquid::LiquidFill() {
  currFillValue += fillAmout;
  Apply();
  PlayEventSound(IngameCollisionSound::AudioPourLiquid);
}

void IncFillAmountShaderLiquid::Apply() {
  eng::Renderer* r = rend.Get();
  if (!r) return;  // a level without its renderer still counts its steps
  if (auto mat = r->material()) mat->SetFloat("_FillAmount", currFillValue);
}

ENG_REGISTER(IncFillAmountShaderLiquid);

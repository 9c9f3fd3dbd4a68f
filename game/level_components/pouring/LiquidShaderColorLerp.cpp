/*
 * Start() paints the first tint and a white top; each DoLerp() then advances the blend and
 * repaints the tint.
 */
#include "game/level_components/pouring/LiquidShaderColorLerp.h"

#include "engine/render/Material.h"

void LiquidShaderColorLerp::Start() {
  SetTint(colorBegin);
  if (eng::Renderer* r = rd.Get())
    if (auto mat = r->material()) mat->SetColor("_TopColor", eng::Color::white());
}

void LiquidShaderColorLerp::DoLerp() {
  // The amount is not clamped and keeps growing past 1; the default 0.1 completes the blend in
  // about ten steps.
  currLerpAmount += lerpAmount;
  SetTint(eng::Color::Lerp(colorBegin, colorEnd, currLerpAmount));
  if (currLerpAmount >= 1.0f) endLerpEvent.Invoke();
}

void LiquidShaderColorLerp::SetTint(const eng::Color& tint) {
  if (eng::Renderer* r = rd.Get())
    if (auto mat = r->material()) mat->SetColor("_Tint", tint);
}

ENG_REGISTER(LiquidShaderColorLerp);

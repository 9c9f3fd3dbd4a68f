/*
 * Passes each report to the liquid, then asks whether it is full and hands the first yes to the
 * virtual OnFull().
 */
#include "game/level_components/particles/LiquidShaderOnParticle.h"

#include "game/level_components/events/LevelOutcome.h"

void LiquidShaderOnParticle::InvokeEvent() {
  IncFillAmountShaderLiquid* liquid = shaderLiquid.Get();
  if (!liquid) {
    eng::Debug::LogWarning("PARTICLES: " + gameObject()->name() + " has no shaderLiquid to fill");
    return;
  }
  liquid->LiquidFill();
  if (check || !liquid->isFullFill()) return;
  // Set before OnFull(), so a report raised from inside it cannot run it twice.
  check = true;
  OnFull();
}

void LiquidShaderOnParticle::OnFull() { CountSuccess(*gameObject(), "PARTICLES"); }

ENG_REGISTER(LiquidShaderOnParticle);

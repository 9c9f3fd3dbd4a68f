#pragma once
// The liquid level of a receiving container, drawn by the "Stretchy/Liquid" shader. The shader's
// "_FillAmount" runs downward as the container fills: designers set emptyValue above
// fullFillValue, so one step (fillAmout) is negative and the container is full once the value
// has dropped below fullFillValue. Steps past full are not clamped.
#include "engine/render/Renderer.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class IncFillAmountShaderLiquid : public eng::MonoBehaviour {
  ENG_REFLECT(IncFillAmountShaderLiquid, eng::MonoBehaviour,
              FIELDS(rend, percentFillAmout, emptyValue, fullFillValue, fillRange, fillAmout, currFillValue),
              METHODS(LiquidFill));

 public:
  void Start() override;
  // One fill step, with the pouring sound.
  void LiquidFill();
  bool isFullFill() const { return currFillValue < fullFillValue; }
  float CurrentFillValue() const { return currFillValue; }

  eng::Ref<eng::Renderer> rend;  // its material carries the liquid shader
  float percentFillAmout = 5;    // one step, in percent of the whole range
  float emptyValue = 1;
  float fullFillValue = -1;

 private:
  void Apply();

  float fillRange = 0;
  float fillAmout = 0;
  float currFillValue = 0;
};

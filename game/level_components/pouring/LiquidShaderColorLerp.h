#pragma once
// A liquid that changes colour step by step (from colorBegin to colorEnd); once the blend is
// complete every further step runs endLerpEvent.
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/EventList.h"
#include "engine/serialize/Reflect.h"

class LiquidShaderColorLerp : public eng::MonoBehaviour {
  ENG_REFLECT(LiquidShaderColorLerp, eng::MonoBehaviour,
              FIELDS(colorBegin, colorEnd, rd, lerpAmount, endLerpEvent, currLerpAmount), METHODS(DoLerp));

 public:
  void Start() override;
  void DoLerp();
  float CurrentLerp() const { return currLerpAmount; }

  eng::Color colorBegin = eng::Color::white();
  eng::Color colorEnd = eng::Color::white();
  eng::Ref<eng::Renderer> rd;
  float lerpAmount = 0.1f;
  eng::EventList endLerpEvent;

 private:
  void SetTint(const eng::Color& tint);

  float currLerpAmount = 0;
};

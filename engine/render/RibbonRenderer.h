#pragma once
// What lines and trails share: a camera-facing ribbon whose width and colour blend from its
// start to its end.
#include "engine/math/Color.h"
#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"

namespace eng {

class RibbonRenderer : public Renderer {
  ENG_REFLECT(RibbonRenderer, Renderer, FIELDS(startWidth_, endWidth_, widthMultiplier_, startColor_, endColor_));

 public:
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  void SetEndWidth(float w) { endWidth_ = w; }
  void SetWidth(float w) { startWidth_ = endWidth_ = w; }
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  void SetEndColor(Color c) { endColor_ = c; }
  void SetColor(Color c) { startColor_ = endColor_ = c; }

 protected:
  RibbonRenderer(float startWidth, float endWidth, Color startColor, Color endColor)
      : startWidth_(startWidth), endWidth_(endWidth), startColor_(startColor), endColor_(endColor) {}

  // t runs from 0 at the start to 1 at the end.
  float WidthAt(float t) const { return Mathf::Lerp(startWidth_, endWidth_, t) * widthMultiplier_; }
  Color ColorAt(float t) const { return Color::Lerp(startColor_, endColor_, t); }
  float widest() const { return std::max(startWidth_, endWidth_) * widthMultiplier_; }

 private:
  float startWidth_, endWidth_, widthMultiplier_ = 1.0f;
  Color startColor_, endColor_;
};

}  // namespace eng

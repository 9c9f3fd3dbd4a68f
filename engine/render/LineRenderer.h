#pragma once
// A ribbon through a list of points, facing the camera. Widths and colours blend from start to
// end. Points are in world space unless useWorldSpace is off (then in this object's space).
// Without a material it draws unlit in its colours.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
  ENG_REFLECT(LineRenderer, Renderer,
              FIELDS(positions_, startWidth_, endWidth_, widthMultiplier_, startColor_, endColor_, useWorldSpace_,
                     loop_));

 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  // An index outside 0..positionCount-1 is an error and changes nothing.
  void SetPosition(int index, const Vector3& position);
  void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
  const std::vector<Vector3>& positions() const { return positions_; }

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
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  Bounds bounds() const override;
  void Submit(DrawList& list) const override;

 private:
  Vector3 WorldPoint(int index) const;

  std::vector<Vector3> positions_{Vector3::zero(), Vector3::forward()};
  float startWidth_ = 0.1f, endWidth_ = 0.1f, widthMultiplier_ = 1.0f;
  Color startColor_ = Color::white(), endColor_ = Color::white();
  bool useWorldSpace_ = true;
  bool loop_ = false;
};

}  // namespace eng

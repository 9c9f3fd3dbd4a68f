#pragma once
// A ribbon through a list of points, facing the camera. Widths and colours blend from start to
// end. Points are in world space unless useWorldSpace is off (then in this object's space).
// Without a material it draws unlit in its colours.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/RibbonRenderer.h"

namespace eng {

class LineRenderer : public RibbonRenderer {
  ENG_REFLECT(LineRenderer, RibbonRenderer,
              FIELDS(positions_, useWorldSpace_, loop_));

 public:
  LineRenderer() : RibbonRenderer(0.1f, 0.1f, Color::white(), Color::white()) {}
  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  // An index outside 0..positionCount-1 is an error and changes nothing.
  void SetPosition(int index, const Vector3& position);
  void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
  const std::vector<Vector3>& positions() const { return positions_; }

  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  Bounds bounds() const override;
  void Submit(DrawList& list) const override;

 private:
  Vector3 WorldPoint(int index) const;

  std::vector<Vector3> positions_{Vector3::zero(), Vector3::forward()};
  bool useWorldSpace_ = true;
  bool loop_ = false;
};

}  // namespace eng

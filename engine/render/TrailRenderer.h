#pragma once
// A ribbon left behind a moving object: a point is recorded whenever the object has moved
// minVertexDistance since the last one, and points fade out after `time` seconds. Width and
// colour run from start (at the object) to end (the oldest point). Clear() forgets the path.
#include <algorithm>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/RibbonRenderer.h"

namespace eng {

class TrailRenderer : public RibbonRenderer {
  ENG_REFLECT(TrailRenderer, RibbonRenderer,
              FIELDS(time_, minVertexDistance_, emitting_));

 public:
  TrailRenderer() : RibbonRenderer(0.2f, 0.0f, Color::white(), Color(1, 1, 1, 0)) {}
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
  bool emitting() const { return emitting_; }
  void SetEmitting(bool e) { emitting_ = e; }

  // Recorded points, oldest first (the object's current position is not among them).
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;
  void Clear() { points_.clear(); }
  // Room for this many points, so an object that flies again and again (a pooled bullet)
  // records its path without growing the list mid-flight.
  void Reserve(int points) { points_.reserve(static_cast<size_t>(std::max(points, 0))); }

  Bounds bounds() const override;
  void Submit(DrawList& list) const override;
  void PrepareFrame() override;

 private:
  struct Sample {
    Vector3 position;
    double time;
  };
  std::vector<Sample> points_;
  float time_ = 5.0f;
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
};

}  // namespace eng

#pragma once
// A ribbon left behind a moving object: a point is recorded whenever the object has moved
// minVertexDistance since the last one, and points fade out after `time` seconds. Width and
// colour run from start (at the object) to end (the oldest point). Clear() forgets the path.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace eng {

class TrailRenderer : public Renderer {
  ENG_REFLECT(TrailRenderer, Renderer,
              FIELDS(time_, startWidth_, endWidth_, widthMultiplier_, startColor_, endColor_, minVertexDistance_,
                     emitting_));

 public:
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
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
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
  bool emitting() const { return emitting_; }
  void SetEmitting(bool e) { emitting_ = e; }

  // Recorded points, oldest first (the object's current position is not among them).
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;
  void Clear() { points_.clear(); }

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
  float startWidth_ = 0.2f, endWidth_ = 0.0f, widthMultiplier_ = 1.0f;
  Color startColor_ = Color::white(), endColor_ = Color(1, 1, 1, 0);
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
};

}  // namespace eng

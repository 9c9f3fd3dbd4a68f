/*
 * Records an object's path and turns it into a fading ribbon. PrepareFrame drops expired samples
 * and adds new ones; the const Submit then converts what is left into points with width and colour
 * by age.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/LineGeometry.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace eng {

namespace {
const Material& DefaultTrailMaterial() {
  static const Material m(Shader::Unlit(), "Default-Trail");
  return m;
}
}  // namespace

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::PrepareFrame() {
  const double now = Time::timeAsDouble();
  // Runs even when not emitting, so an existing trail still fades out. Order is kept, leaving the
  // newest sample at the back.
  std::erase_if(points_, [&](const Sample& s) { return now - s.time > time_; });
  if (!emitting_) return;
  Vector3 here = transform()->position();
  if (points_.empty() || (here - points_.back().position).magnitude() >= minVertexDistance_)
    points_.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
  Bounds b(transform()->position(), Vector3::zero());
  for (auto& s : points_) b.Encapsulate(s.position);
  b.Expand(widest());
  return b;
}

void TrailRenderer::Submit(DrawList& list) const {
  if (points_.empty() || time_ <= 0.0f) return;
  const double now = Time::timeAsDouble();
  // Scratch kept between frames (drawing runs on the main thread only).
  static std::vector<LineGeometry::Point> pts;
  pts.clear();
  auto add = [&](Vector3 p, double t) {
    // 0 at the object, 1 at the end of the trail's life.
    float age = std::clamp(static_cast<float>((now - t) / time_), 0.0f, 1.0f);
    pts.push_back({p, WidthAt(age),
                   ColorAt(age), age});
  };
  for (auto& s : points_) add(s.position, s.time);
  // Joins the ribbon to the object between recorded samples.
  if (emitting_) add(transform()->position(), now);
  SubmitRibbon(list, pts, false, DefaultTrailMaterial());
}

}  // namespace eng

ENG_REGISTER(eng::TrailRenderer);

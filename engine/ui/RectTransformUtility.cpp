/*
 * Casts a ray from a screen point and meets it with the rectangle's plane. RayFor chooses the ray
 * by canvas kind, the world-point function intersects, the local-point function converts the hit,
 * and the containment test compares it with rect(). A failure at an early step is passed up as
 * false, with the caller's output left unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/runtime/ReferenceScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// The ray a screen point casts at the canvas the rectangle belongs to.
bool RayFor(const RectTransform* rect, Vector2 screen, const Camera* camera, Ray& ray) {
  Canvas* canvas = Canvas::Of(rect);
  // A rectangle outside any canvas is treated as screen space too.
  if (!canvas || canvas->rootCanvas()->isScreenSpace()) {
    // Screen-space canvas space is the reference screen at z = 0, seen straight on.
    Vector2 ref = ReferenceScreen::ScreenToReference(screen);
    // Starting far back at z = -1e5 keeps rectangles at ordinary depths in front of the origin, so
    // t stays positive.
    ray = Ray(Vector3(ref.x, ref.y, -1e5f), Vector3::forward());
    return true;
  }
  if (!camera) camera = canvas->rootCanvas()->worldCamera();
  if (!camera) return false;
  ray = camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0.0f));
  return true;
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                             const Camera* camera, Vector3& worldPoint) {
  Ray ray;
  if (!rect || !RayFor(rect, screenPoint, camera, ray)) return false;
  Vector3 n = rect->forward();
  float denom = Vector3::Dot(ray.direction, n);
  if (std::abs(denom) < 1e-6f) return false;  // seen edge-on
  // Distance along the normal over the ray's speed along it: 10 at 0.5 gives t = 20. Flipping the
  // normal flips both signs, so a rectangle is hit from behind as well.
  float t = Vector3::Dot(rect->position() - ray.origin, n) / denom;
  if (t < 0.0f) return false;  // behind the camera
  worldPoint = ray.GetPoint(t);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                             const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  Vector3 local = rect->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                       const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  Rect r = rect->rect();
  // All four edges count as inside, so a point on the shared edge of two touching rectangles is in
  // both.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
  // Without a camera the point is taken as canvas space in reference pixels, and its z is dropped.
  if (!camera) return ReferenceScreen::ReferenceToScreen({worldPoint.x, worldPoint.y});
  Vector3 s = camera->WorldToScreenPoint(worldPoint);
  return {s.x, s.y};
}

}  // namespace eng

/*
 * Keeps the list of enabled cameras and turns a camera's settings and transform into matrices, a
 * pixel rectangle, point conversions and rays. World and screen points meet in viewport space, so
 * the screen methods are built by chaining the viewport ones. The projection's aspect and the
 * screen conversions both rest on pixelRect, which keeps picking in line with drawing. Nothing
 * derived is stored; each call works from the current transform, settings and game area.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Debug.h"
#include "engine/runtime/ReferenceScreen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace eng {

// Built on first call, so it exists whatever order static objects are set up in. The pointers are
// not owned; OnEnable and OnDisable keep the list in step.
std::vector<Camera*>& Camera::Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

Camera* Camera::main() {
  for (Camera* c : Enabled())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

// The lower bound is far below the 1 degree that CorrectFieldOfView accepts: 0.5 set here stays
// until that check runs, which turns it into 60.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 0.00001f, 179.0f); }

// A file's field of view of 0 or 1e30 draws nothing useful and points every screen ray nowhere.
void Camera::Awake() { CorrectFieldOfView(); }

void Camera::CorrectFieldOfView() {
  if (std::isfinite(fieldOfView_) && fieldOfView_ >= kMinFieldOfView && fieldOfView_ <= kMaxFieldOfView) return;
  Debug::LogWarning("RENDER: camera '" + gameObject()->name() + "': field of view " + std::to_string(fieldOfView_) +
                    " is outside " + std::to_string(static_cast<int>(kMinFieldOfView)) + ".." +
                    std::to_string(static_cast<int>(kMaxFieldOfView)) + " degrees; using 60");
  fieldOfView_ = 60.0f;
}

// ============================================================ matrices

Rect Camera::pixelRect() const {
  Rect g = ReferenceScreen::GameRect();
  Rect r = rect_;
  // Edges are clamped, not the size: x edges of -0.5 and 0.5 become 0 and 0.5, so in a game area
  // 800 wide starting at 100 the result starts at 100 and is 400 wide.
  float x0 = std::clamp(r.xMin(), 0.0f, 1.0f), x1 = std::clamp(r.xMax(), 0.0f, 1.0f);
  float y0 = std::clamp(r.yMin(), 0.0f, 1.0f), y1 = std::clamp(r.yMax(), 0.0f, 1.0f);
  // At least one pixel each way, so aspect and ScreenToViewportPoint have no zero to divide by.
  return {g.x + x0 * g.width, g.y + y0 * g.height, std::max(1.0f, (x1 - x0) * g.width),
          std::max(1.0f, (y1 - y0) * g.height)};
}

float Camera::aspect() const {
  Rect p = pixelRect();
  return p.width / p.height;
}

Matrix4x4 Camera::projectionMatrix() const {
  if (orthographic_) {
    // Size 5 at aspect 2 spans -10..10 across and -5..5 up.
    float h = orthographicSize_, w = h * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane_, farClipPlane_);
  }
  return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // The camera's pose without scale, inverted, then z flipped: OpenGL looks down -z.
  Matrix4x4 pose = Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
  return Matrix4x4::Scale({1, 1, -1}) * pose.inverse();
}

// ============================================================ points

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector4 clip = viewProjectionMatrix() * Vector4(world, 1.0f);
  // Measured along forward, not straight to the point, so ViewportToWorldPoint can undo it. It is
  // negative behind a perspective camera, where x and y come out mirrored, so callers should test
  // z first.
  float depth = Vector3::Dot(world - transform()->position(), transform()->forward());
  if (std::fabs(clip.w) < 1e-12f) return {0.5f, 0.5f, depth};
  return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, depth};
}

// Undoes the projection by scaling -1..1 to the half extents at that depth. At 60 degrees and
// depth 10, the top edge is tan(30) * 10, about 5.77 up.
Vector3 Camera::ViewportToCameraSpace(const Vector3& v) const {
  float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
  if (orthographic_) return {nx * orthographicSize_ * aspect(), ny * orthographicSize_, v.z};
  float t = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  return {nx * t * aspect() * v.z, ny * t * v.z, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  Vector3 local = ViewportToCameraSpace(viewport);
  return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  Rect p = pixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  Rect p = pixelRect();
  return {(s.x - p.x) / p.width, (s.y - p.y) / p.height, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_});
  if (orthographic_) return Ray(onNear, transform()->forward());
  // The direction runs from the eye through the near-plane point, so a perspective camera needs a
  // near distance above zero.
  return Ray(onNear, onNear - transform()->position());
}

// The screen point's z has no effect: the near distance replaces it.
Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace eng

ENG_REGISTER(eng::Camera);

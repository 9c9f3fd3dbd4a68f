#pragma once
// A view into the world. Cameras draw in order of depth (lower first) into their rect of the
// letterboxed game area (ReferenceScreen::GameRect). The world is left-handed and a camera looks
// along its transform's +z; the flip to OpenGL's clip space happens in worldToCameraMatrix.
//
// Point conversions:
//   viewport: x, y in 0..1 across the camera's rect (origin bottom-left), z = distance in front
//             of the camera along its forward, in world units;
//   screen:   window pixels, origin bottom-left, z as above.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
ENG_ENUM(CameraClearFlags, Skybox, SolidColor, Depth, Nothing);

class Camera : public Behaviour {
  ENG_REFLECT(Camera, Behaviour,
              FIELDS(fieldOfView_, orthographic_, orthographicSize_, nearClipPlane_, farClipPlane_, backgroundColor_,
                     clearFlags_, depth_, cullingMask_));

 public:
  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // Enabled cameras of active objects, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  // ---- settings ----
  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees);
  // A field of view from a file outside 1..179 degrees is replaced by 60, with a warning. Runs
  // at Awake; callers that read the camera before its Awake (set-up copies) call it first.
  void CorrectFieldOfView();
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool ortho) { orthographic_ = ortho; }
  float orthographicSize() const { return orthographicSize_; }  // half the view height
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float nearClipPlane() const { return nearClipPlane_; }
  float farClipPlane() const { return farClipPlane_; }
  void SetNearClipPlane(float d) { nearClipPlane_ = d; }
  void SetFarClipPlane(float d) { farClipPlane_ = d; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color c) { backgroundColor_ = c; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  // Normalised viewport rectangle inside the game area.
  const Rect& rect() const { return rect_; }
  void SetRect(const Rect& r) { rect_ = r; }
  // Layers drawn (bit per layer).
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }

  // ---- derived ----
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const;
  Matrix4x4 projectionMatrix() const;     // OpenGL clip space
  Matrix4x4 worldToCameraMatrix() const;  // right-handed camera space looking down -z
  Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<Camera*>& Enabled();
  // Camera-space point (x right, y up, z forward) at the viewport point and depth.
  Vector3 ViewportToCameraSpace(const Vector3& viewport) const;

  static constexpr float kMinFieldOfView = 1.0f, kMaxFieldOfView = 179.0f;
  float fieldOfView_ = 60.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  Color backgroundColor_ = Color(0.19f, 0.3f, 0.47f, 1.0f);
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  float depth_ = 0.0f;
  Rect rect_ = Rect(0, 0, 1, 1);
  int cullingMask_ = -1;
};

}  // namespace eng

/*
 * Turns mouse events into a target point that the physics step chases. The press stores the grab
 * and the first target, dragging refreshes the target, and FixedUpdate moves the body by one of
 * three ways. held gates both dragging and the step; it is set once the press has found a body and
 * a point on the plane.
 */
#include "game/level_components/reactions/PointerDrag.h"

#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"

void PointerDrag::Awake() {
  if (!body) body = GetComponent<eng::Rigidbody>();
  // A normal shorter than 0.0001 gives no usable plane direction, so forward takes its place.
  if (planeNormal.sqrMagnitude() < 1e-8f) planeNormal = eng::Vector3::forward();
}

bool PointerDrag::PointerOnPlane(const eng::Vector3& through, eng::Vector3& out) const {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return false;
  eng::Ray ray = cam->ScreenPointToRay(eng::Input::mousePosition());
  eng::Plane plane(planeNormal, through);
  float enter = 0.0f;
  if (!plane.Raycast(ray, enter)) return false;
  out = ray.GetPoint(enter);
  return true;
}

void PointerDrag::OnMouseDown() {
  eng::Rigidbody* rb = body.Get();
  if (!rb) return;
  planePoint = rb->position();
  eng::Vector3 at;
  if (!PointerOnPlane(planePoint, at)) return;
  // Keeps the body from jumping to the pointer: a body at x 2 pressed at x 2.5 stores -0.5, so a
  // pointer at x 4 aims it at 3.5.
  grabOffset = planePoint - at;
  localGrab = rb->transform()->InverseTransformPoint(at);
  target = pullAtGrabPoint ? at : planePoint;
  held = true;
}

void PointerDrag::OnMouseDrag() {
  eng::Vector3 at;
  if (held && PointerOnPlane(planePoint, at)) target = pullAtGrabPoint ? at : at + grabOffset;
}

void PointerDrag::OnMouseUp() {
  if (!held) return;
  held = false;
  eng::Rigidbody* rb = body.Get();
  if (!rb || rb->isKinematic()) return;
  eng::Vector3 v = rb->velocity();
  if (v.magnitude() > maxThrowSpeed) rb->SetVelocity(v.normalized() * maxThrowSpeed);
}

void PointerDrag::FixedUpdate() {
  eng::Rigidbody* rb = body.Get();
  if (!held || !rb) return;
  if (rb->isKinematic()) {
    const float dt = eng::Time::fixedDeltaTime();
    // At 14 m/s and a 0.02 s step the body moves at most 0.28; a nearer target is reached in one
    // step.
    rb->MovePosition(rb->position() + eng::Vector3::ClampMagnitude(target - rb->position(), maxSpeed * dt));
  } else if (pullAtGrabPoint) {
    Pull(*rb);
  } else {
    Carry(*rb);
  }
}

void PointerDrag::Carry(eng::Rigidbody& rb) {
  // Speed grows with the gap up to the cap: by default a gap of 0.5 gives 7, and a gap of 1 or
  // more gives 14.
  rb.SetVelocity(eng::Vector3::ClampMagnitude((target - rb.position()) * followSpeed, maxSpeed));
  rb.SetAngularVelocity(rb.angularVelocity() * 0.8f);  // held things turn lazily, not spin
}

// A share of the missing point velocity each step: an impulse at a point off the centre of mass
// also turns the body, so a full correction would overshoot.
void PointerDrag::Pull(eng::Rigidbody& rb) {
  constexpr float kShare = 0.3f;
  // Worked out anew each step, because the grabbed point moves and turns with the body.
  eng::Vector3 grab = rb.transform()->TransformPoint(localGrab);
  eng::Vector3 wanted = eng::Vector3::ClampMagnitude((target - grab) * followSpeed, maxSpeed);
  eng::Vector3 missing = wanted - rb.GetPointVelocity(grab);
  rb.AddForceAtPosition(missing * (rb.mass() * kShare), grab, eng::ForceMode::Impulse);
}

ENG_REGISTER(PointerDrag);

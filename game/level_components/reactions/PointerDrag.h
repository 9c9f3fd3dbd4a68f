#pragma once
// Lets a person pick a body up with the pointer: a press on one of its colliders grabs it, the
// body then follows the pointer across a plane through the grab point (the level's play plane),
// and on release a moving body keeps its speed, so a quick flick throws it. A dynamic body is
// steered by its velocity, so it still collides and pushes; a kinematic one is moved there.
// With pullAtGrabPoint the body is pulled by the point that was pressed instead of being
// carried, which is what a body on a hinge (a lever, a hammer) needs to swing.
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class PointerDrag : public eng::MonoBehaviour {
  ENG_REFLECT(PointerDrag, eng::MonoBehaviour, FIELDS(body, planeNormal, followSpeed, maxSpeed, maxThrowSpeed, pullAtGrabPoint));

 public:
  void Awake() override;
  void OnDisable() override { held = false; }
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
  void FixedUpdate() override;

  bool IsHeld() const { return held; }
  const eng::Vector3& Target() const { return target; }

  // The dragged body; the one on this object when left unset.
  eng::Ref<eng::Rigidbody> body;
  // Normal of the plane the body moves in; world z keeps it at its depth in a side view.
  eng::Vector3 planeNormal = eng::Vector3::forward();
  // How fast the body closes the gap to the pointer (per second) and its speed limits (m/s).
  float followSpeed = 14.0f;
  float maxSpeed = 14.0f;
  float maxThrowSpeed = 9.0f;
  bool pullAtGrabPoint = false;

 private:
  // Where the pointer's ray meets the plane through `through`; false when it misses it.
  bool PointerOnPlane(const eng::Vector3& through, eng::Vector3& out) const;

  void Carry(eng::Rigidbody& rb);
  void Pull(eng::Rigidbody& rb);

  bool held = false;
  eng::Vector3 grabOffset;
  eng::Vector3 localGrab;  // the pressed point in the body's transform space
  eng::Vector3 planePoint;
  eng::Vector3 target;
};

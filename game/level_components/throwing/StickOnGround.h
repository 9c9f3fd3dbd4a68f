#pragma once
// What both thrown kinds do on landing: on an object tagged "Ground" the body turns kinematic
// and the thrower joins the parent of what it hit, so it stays stuck there as that moves.
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

inline constexpr const char* kGroundTag = "Ground";
inline constexpr const char* kProjectileTag = "Projectile";

inline bool StickOnGround(eng::GameObject& thrower, eng::Rigidbody* body, eng::Collision& collision) {
  eng::GameObject* hit = collision.gameObject();
  if (!hit || !hit->CompareTag(kGroundTag)) return false;
  if (body) body->SetIsKinematic(true);
  thrower.transform()->SetParent(hit->transform()->parent(), true);
  return true;
}

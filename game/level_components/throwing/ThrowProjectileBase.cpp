/*
 * Measures the object's own x speed each frame and releases it once that exceeds forceIsThrow.
 * Start puts it in the held state, kinematic and with spin off; Throw reverses both and sets the
 * flag that stops Update from measuring. A landing turns the spin off but leaves the flag set, so
 * one Start allows one throw.
 */
#include "game/level_components/throwing/ThrowProjectileBase.h"

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/serialize/TypeRegistry.h"
#include "game/level_components/throwing/StickOnGround.h"

namespace {

// The object's SpinObject, found by its registered name so this does not depend on the movers.
eng::Behaviour* FindSpinObject(const eng::GameObject& go) {
  const eng::TypeInfo* spin = eng::TypeRegistry::Find("SpinObject");
  // With no such type registered the result is null, and SetSpin then does nothing.
  if (!spin || !spin->isInstance) return nullptr;
  for (const auto& c : go.components())
    if (spin->isInstance(c.get()) && !c->IsDestroying()) return dynamic_cast<eng::Behaviour*>(c.get());
  return nullptr;
}

}  // namespace

void ThrowProjectileBase::Start() {
  projectileRb = gameObject()->GetComponent<eng::Rigidbody>();
  if (eng::Rigidbody* rb = projectileRb.Get()) rb->SetIsKinematic(true);
  spObject = FindSpinObject(*gameObject());
  SetSpin(false);
  Thrown() = false;
  // Without this the first Update would measure a jump from a stale x and could throw at once.
  oldX = transform()->position().x;
}

void ThrowProjectileBase::Update() {
  if (Thrown()) return;
  const float x = transform()->position().x;
  const float dt = eng::Time::deltaTime();
  // Moving 0.1 in 0.016 s is 6.25 units a second, above the default 5. A zero dt is skipped
  // because it cannot be divided by.
  if (dt > 0.0f && std::fabs(x - oldX) / dt > forceIsThrow) Throw();
  oldX = x;
}

void ThrowProjectileBase::Throw() {
  if (eng::Rigidbody* rb = projectileRb.Get()) {
    rb->SetIsKinematic(false);
    rb->SetUseGravity(true);
    eng::Transform* point = throwPoint.Get();
    rb->SetVelocity((point ? point->right() : transform()->right()) * throwForce);
  }
  // Detached so that the hand's further movement no longer carries the projectile.
  transform()->SetParent(nullptr, true);
  SetSpin(true);
  Thrown() = true;
  initRotate = transform()->rotation();
}

void ThrowProjectileBase::SetSpin(bool on) {
  if (eng::Behaviour* spin = spObject.Get()) spin->SetEnabled(on);
}

void ThrowProjectileBase::OnCollisionEnter(eng::Collision& collision) {
  if (StickOnGround(*gameObject(), projectileRb.Get(), collision)) SetSpin(false);
}

ENG_REGISTER(ThrowProjectileBase);

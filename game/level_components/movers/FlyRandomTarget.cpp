/*
 * Adds up frame time in tiempo and launches at intervalo; any time beyond the interval is dropped.
 */
#include "game/level_components/movers/FlyRandomTarget.h"

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"

void FlyRandomTarget::Update() {
  tiempo += eng::Time::deltaTime();
  if (tiempo < intervalo) return;
  Launch();
  tiempo = 0.0f;
}

void FlyRandomTarget::Launch() {
  eng::GameObject* go = fruta.Get();
  auto* rb = go ? go->GetComponent<eng::Rigidbody>() : nullptr;
  // Without a body nothing is thrown, yet the timer still restarts.
  if (!rb) return;
  rb->SetUseGravity(true);
  const int r = eng::Random::Range(-5, 5);
  rb->AddForce({static_cast<float>(r), fuerza, 0.0f}, eng::ForceMode::Impulse);
}

ENG_REGISTER(FlyRandomTarget);

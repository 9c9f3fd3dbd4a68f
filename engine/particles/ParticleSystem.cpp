/*
 * Emits, moves, collides and retires the particles of one component. ParticleWorld calls Simulate
 * in each fixed step, then DeliverHits and FinishIfDone. Simulate emits before it moves, so a
 * newborn particle already travels in its first step, and it gathers the colliders hit for
 * DeliverHits to report. Play, Pause and Stop mainly set flags that the next Simulate reads. The
 * particle order is not stable, because a dead particle is replaced by the last one.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Guarded.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"

namespace eng {
namespace {

constexpr int kMostParticles = 100000;

// Walks by index and rereads the size, so a callback may add components. A std::exception from one
// script is logged and the next script still runs.
template <typename Fn>
void ForEachScript(GameObject* go, Fn&& fn) {
  const auto& comps = go->components();
  for (size_t i = 0; i < comps.size(); ++i) {
    auto* mb = dynamic_cast<MonoBehaviour*>(comps[i].get());
    if (!mb || !mb->isActiveAndEnabled() || mb->IsDestroying()) continue;
    try {
      fn(mb);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
  // Find is used because the world may already be gone at teardown; it then gives null and there
  // is nothing to leave.
  if (registered_)
    if (ParticleWorld* w = ParticleWorld::Find()) w->Unregister(this);
}

// ============================================================ lifecycle

void ParticleSystem::Awake() {
  rng_ = randomSeed_ != 0 ? randomSeed_ : 0x9E3779B9u ^ static_cast<uint32_t>(GetInstanceID() * 2654435761u);
  // Zero is a fixed point of the generator in Uniform: each draw would be 0, and the sphere loop
  // in EmitOne would retry (-1, -1, -1) for ever.
  if (rng_ == 0) rng_ = 1;
  if (main_.maxParticles < 0 || main_.maxParticles > kMostParticles) {
    Debug::LogError("PHYSICS: particle cap " + std::to_string(main_.maxParticles) + " of '" + gameObject()->name() +
                    "' is outside 0.." + std::to_string(kMostParticles) + "; clamped");
    main_.maxParticles = std::clamp(main_.maxParticles, 0, kMostParticles);
  }
}

void ParticleSystem::OnEnable() {
  ParticleWorld::Get().Register(this);
  registered_ = true;
  if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  if (ParticleWorld* w = ParticleWorld::Find()) w->Unregister(this);
  registered_ = false;
  particles_.clear();
  hits_.clear();
  playing_ = paused_ = false;
  stopNotified_ = true;  // switched off, not stopped: no stop action
}

// ============================================================ playback

void ParticleSystem::Play(bool withChildren) {
  if (withChildren)
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>())
      if (child != this) child->Play(false);
  // Resuming keeps the clock, the rate carry and the burst counts, so the run goes on where it
  // paused.
  if (paused_) {
    paused_ = false;
    return;
  }
  // A run that is still emitting is left alone. One that has used up its duration restarts, even
  // with old particles alive.
  if (playing_ && !finished_) return;
  Reserve();
  playing_ = true;
  finished_ = false;
  stopNotified_ = false;
  time_ = 0.0f;
  rateCarry_ = 0.0f;
  delayLeft_ = std::max(0.0f, main_.startDelay);
  burstsDone_.assign(emission_.bursts.size(), 0);
}

void ParticleSystem::Pause(bool withChildren) {
  if (withChildren)
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>())
      if (child != this) child->Pause(false);
  // A stopped system cannot be paused, so its remaining particles go on living out their time.
  if (playing_) paused_ = true;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  if (withChildren)
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>())
      if (child != this) child->Stop(false, behavior);
  // stopNotified_ stays as it is, so FinishIfDone can still run the stop action once the remaining
  // particles have died.
  playing_ = false;
  paused_ = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Clear(bool withChildren) {
  if (withChildren)
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>())
      if (child != this) child->Clear(false);
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  Reserve();
  // Particles beyond the cap are dropped, not put off to a later step.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < main_.maxParticles; ++i) EmitOne();
}

void ParticleSystem::Reserve() {
  const size_t cap = static_cast<size_t>(std::clamp(main_.maxParticles, 0, kMostParticles));
  if (particles_.capacity() < cap) particles_.reserve(cap);
  if (hits_.capacity() < 16) hits_.reserve(16);
}

// ============================================================ emission

float ParticleSystem::Uniform() {
  // One step of a 32-bit xorshift; the state must not be zero.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the result lies in [0, 1): the largest is 16777215 /
  // 16777216.
  return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

// Each draw advances rng_, so the order of the draws is part of what a fixed randomSeed_
// reproduces.
void ParticleSystem::EmitOne() {
  Vector3 position = Vector3::zero(), direction = Vector3::forward();
  if (shape_.enabled) {
    switch (shape_.shapeType) {
      case ParticleSystemShapeType::Cone: {
        // The square root spreads points evenly over the disc: a draw of 0.25 gives r = 0.5, so a
        // quarter of them fall in the inner half, which has a quarter of the area.
        const float a = Uniform() * 2.0f * Mathf::PI, r = std::sqrt(Uniform());
        const float cx = std::cos(a) * r, cy = std::sin(a) * r;
        const float spread = std::sin(std::clamp(shape_.angle, 0.0f, 90.0f) * Mathf::Deg2Rad);
        position = {cx * shape_.radius, cy * shape_.radius, 0.0f};
        // The tilt grows from the centre to the rim. With angle 25 the spread is 0.423: at r = 1
        // the direction leans 25 degrees, at r = 0.5 about 12, at the centre not at all.
        direction = Vector3(cx * spread, cy * spread, std::sqrt(std::max(0.0f, 1.0f - spread * spread * r * r))).normalized();
        break;
      }
      case ParticleSystemShapeType::Sphere: {
        Vector3 d;
        // Draws from the cube until a point falls inside the unit ball, which keeps the density
        // even. Points almost at the centre are refused because they give no usable direction.
        do d = {Uniform() * 2.0f - 1.0f, Uniform() * 2.0f - 1.0f, Uniform() * 2.0f - 1.0f};
        while (d.sqrMagnitude() > 1.0f || d.sqrMagnitude() < 1e-6f);
        position = d * shape_.radius;
        direction = d.normalized();
        break;
      }
      case ParticleSystemShapeType::Box:
        position = Vector3::Scale({Uniform() - 0.5f, Uniform() - 0.5f, Uniform() - 0.5f}, shape_.scale);
        break;
    }
  }
  const float life = std::max(1e-4f, Draw(main_.startLifetime));
  Particle p;
  p.size = Draw(main_.startSize);
  // One draw serves the whole colour, so the result lies on the line between the two colours.
  p.color = Color::Lerp(main_.startColor, main_.startColorMax, Uniform());
  p.remainingLifetime = p.startLifetime = life;
  const float speed = Draw(main_.startSpeed);
  // World particles are placed once, at birth; later moves of the object do not carry them along.
  if (main_.simulationSpace == ParticleSystemSimulationSpace::World) {
    Transform* t = transform();
    position = t->TransformPoint(position);
    direction = t->TransformDirection(direction);
  }
  p.position = position;
  p.velocity = direction * speed;
  particles_.push_back(p);
}

void ParticleSystem::Emission(float dt) {
  // The step that uses up the delay emits nothing: a delay of 0.05 at dt 0.02 takes three steps,
  // and emission starts in the fourth.
  if (delayLeft_ > 0.0f) {
    delayLeft_ -= dt;
    return;
  }
  time_ += dt;
  if (emission_.enabled) {
    // The fraction is carried over: a rate of 75 at dt 0.02 adds 1.5 a step, so one and two
    // particles alternate.
    rateCarry_ += std::max(0.0f, emission_.rateOverTime) * dt;
    const int n = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(n);
    Emit(n);
    if (burstsDone_.size() != emission_.bursts.size()) burstsDone_.assign(emission_.bursts.size(), 0);
    for (size_t k = 0; k < emission_.bursts.size(); ++k) {
      const Burst& b = emission_.bursts[k];
      // A loop, since several cycles can fall due in one step: with time 0, interval 0.01 and
      // three cycles, a first step of 0.02 fires all three. The small margin absorbs rounding in
      // time_.
      while (burstsDone_[k] < b.cycles && time_ + 1e-6f >= b.time + static_cast<float>(burstsDone_[k]) * b.interval) {
        Emit(b.count);
        ++burstsDone_[k];
      }
    }
  }
  if (time_ + 1e-6f < main_.duration) return;
  if (main_.loop && main_.duration > 0.0f) {
    // Subtracting keeps the overshoot: 5.01 in a loop of 5 goes on at 0.01.
    time_ -= main_.duration;
    std::fill(burstsDone_.begin(), burstsDone_.end(), 0);
  } else {
    // Ends emission only; playing_ stays true until Simulate finds the last particle gone.
    finished_ = true;
  }
}

// ============================================================ simulation

void ParticleSystem::Simulate(float dt) {
  // Cleared ahead of the early return, or a paused system would report its last hits again at each
  // step.
  hits_.clear();
  if (paused_ || (!playing_ && particles_.empty())) return;
  if (playing_ && !finished_) Emission(dt);
  Transform* t = transform();
  const bool local = main_.simulationSpace == ParticleSystemSimulationSpace::Local;
  PhysicsWorld* physics = PhysicsWorld::Find();
  Vector3 g = (physics ? physics->gravity() : Vector3(0.0f, -9.81f, 0.0f)) * main_.gravityModifier;
  if (local) g = t->InverseTransformDirection(g);
  const bool collide = collision_.enabled && physics;
  if (collide) {
    // The references are resolved once per step rather than once per particle.
    ignoreScratch_.clear();
    for (const Ref<Collider>& r : collision_.ignore)
      if (Collider* c = r.Get()) ignoreScratch_.push_back(c);
  }
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.remainingLifetime -= dt;
    if (p.remainingLifetime > 0.0f) {
      p.velocity += g * dt;
      const Vector3 from = p.position;
      p.position += p.velocity * dt;
      if (collide) Collide(p, from, dt);
    }
    // Tested apart from the check above because Collide may have used up the lifetime.
    if (p.remainingLifetime <= 0.0f) {
      // The last particle moves into this slot and has not been stepped yet, so i must not
      // advance.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    ++i;
  }
  if (playing_ && finished_ && particles_.empty()) playing_ = false;
}

// Casts along the path travelled in this step, in world space, so a fast particle does not skip a
// thin collider. On a hit it rests on the surface, bounces and loses lifetime.
void ParticleSystem::Collide(Particle& p, const Vector3& from, float) {
  Transform* t = transform();
  const bool local = main_.simulationSpace == ParticleSystemSimulationSpace::Local;
  const Vector3 a = local ? t->TransformPoint(from) : from;
  const Vector3 b = local ? t->TransformPoint(p.position) : p.position;
  const Vector3 move = b - a;
  const float length = move.magnitude();
  if (length < 1e-7f) return;
  const Vector3 dir = move / length;
  const float radius = std::max(0.0f, p.size * 0.5f * collision_.radiusScale);
  RaycastHit hit;
  // The line reaches one radius further, so the front of the particle counts and not just its
  // centre.
  if (!PhysicsWorld::Find()->Linecast(a, b + dir * radius, collision_.collidesWith, ignoreScratch_, hit)) return;
  Vector3 v = local ? t->TransformDirection(p.velocity) : p.velocity;
  const float into = Vector3::Dot(v, hit.normal);
  if (into < 0.0f) {
    const Vector3 normalPart = hit.normal * into;
    // With v (3, -4, 0), normal (0, 1, 0), bounce 0.5 and dampen 0.5, the slide part (3, 0, 0)
    // gains 2 upwards, and halving gives (1.5, 1, 0).
    v = (v - normalPart - normalPart * collision_.bounce) * (1.0f - std::clamp(collision_.dampen, 0.0f, 1.0f));
  }
  const Vector3 rest = hit.point + hit.normal * radius;
  p.position = local ? t->InverseTransformPoint(rest) : rest;
  p.velocity = local ? t->InverseTransformDirection(v) : v;
  p.remainingLifetime -= p.startLifetime * std::max(0.0f, collision_.lifetimeLoss);
  NoteHit(hit.collider);
}

void ParticleSystem::NoteHit(Collider* c) {
  for (const Ref<Collider>& r : hits_)
    if (r.Get() == c) return;
  hits_.push_back(c);
}

// ============================================================ reports

void ParticleSystem::DeliverHits() {
  if (!collision_.sendCollisionMessages) return;
  GameObject* self = gameObject();
  // The size is reread in each pass: a report that disables this system empties hits_ through
  // OnDisable and so ends the loop.
  for (size_t i = 0; i < hits_.size(); ++i) {
    Collider* c = hits_[i].Get();
    if (!c || !c->isActiveAndEnabled()) continue;  // switched off by an earlier report
    GameObject* other = c->gameObject();
    c->scripts_.ForEach(other, [&](MonoBehaviour* mb) { Guarded([&] { mb->OnParticleCollision(*self); }); });
    scripts_.ForEach(self, [&](MonoBehaviour* mb) { Guarded([&] { mb->OnParticleCollision(*other); }); });
  }
}

void ParticleSystem::FinishIfDone() {
  if (stopNotified_ || playing_ || !particles_.empty()) return;
  // Set before the action runs, because a callback may call Play, which clears the flag for the
  // new run.
  stopNotified_ = true;
  switch (main_.stopAction) {
    case ParticleSystemStopAction::None: break;
    case ParticleSystemStopAction::Disable: gameObject()->SetActive(false); break;
    case ParticleSystemStopAction::Destroy: Object::Destroy(gameObject()); break;
    case ParticleSystemStopAction::Callback:
      ForEachScript(gameObject(), [](MonoBehaviour* mb) { mb->OnParticleSystemStopped(); });
      break;
  }
}

}  // namespace eng

ENG_REGISTER(eng::ParticleSystem::MinMax);
ENG_REGISTER(eng::ParticleSystem::MainModule);
ENG_REGISTER(eng::ParticleSystem::Burst);
ENG_REGISTER(eng::ParticleSystem::EmissionModule);
ENG_REGISTER(eng::ParticleSystem::ShapeModule);
ENG_REGISTER(eng::ParticleSystem::CollisionModule);
ENG_REGISTER(eng::ParticleSystem);

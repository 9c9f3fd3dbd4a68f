#pragma once
// A particle emitter simulated in fixed steps (headless as well as drawn): emission by rate
// and bursts from a cone, sphere or box; lifetime, speed, size and colour at birth; gravity;
// local or world simulation; collision with the physics world. Collisions are reported at most
// once per system and collider per fixed step: OnParticleCollision(this system's object) to the
// hit collider's object, and OnParticleCollision(hit object) to this system's object.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/Particle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ScriptCache.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Reflect.h"

namespace eng {

enum class ParticleSystemSimulationSpace { Local, World };
ENG_ENUM(ParticleSystemSimulationSpace, Local, World);
enum class ParticleSystemShapeType { Cone, Sphere, Box };
ENG_ENUM(ParticleSystemShapeType, Cone, Sphere, Box);
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
ENG_ENUM(ParticleSystemStopBehavior, StopEmittingAndClear, StopEmitting);
// What happens once the system has stopped and its last particle has died.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
ENG_ENUM(ParticleSystemStopAction, None, Disable, Destroy, Callback);

class ParticleSystem : public Component {
 public:
  // A value drawn uniformly between min and max at each particle's birth (equal: a constant).
  struct MinMax {
    ENG_REFLECT(MinMax, void, FIELDS(min, max));
    float min = 0.0f;
    float max = 0.0f;
  };
  struct MainModule {
    ENG_REFLECT(MainModule, void,
                FIELDS(duration, loop, playOnAwake, startDelay, startLifetime, startSpeed, startSize, startColor,
                       startColorMax, gravityModifier, simulationSpace, maxParticles, stopAction));
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    MinMax startLifetime{5.0f, 5.0f};
    MinMax startSpeed{5.0f, 5.0f};
    MinMax startSize{1.0f, 1.0f};
    Color startColor = Color::white();
    Color startColorMax = Color::white();  // colours are drawn between the two
    float gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
  };
  struct Burst {
    ENG_REFLECT(Burst, void, FIELDS(time, count, cycles, interval));
    float time = 0.0f;  // seconds into each loop
    int count = 30;
    int cycles = 1;
    float interval = 0.01f;
  };
  struct EmissionModule {
    ENG_REFLECT(EmissionModule, void, FIELDS(enabled, rateOverTime, bursts));
    bool enabled = true;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
  };
  // Shapes emit in the system's local frame: a cone from a disc at the origin along +z,
  // opening by `angle` degrees at its rim; a sphere outwards from inside it; a box along +z.
  struct ShapeModule {
    ENG_REFLECT(ShapeModule, void, FIELDS(enabled, shapeType, angle, radius, scale));
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25.0f;
    float radius = 1.0f;
    Vector3 scale = Vector3::one();
  };
  struct CollisionModule {
    ENG_REFLECT(CollisionModule, void,
                FIELDS(enabled, bounce, dampen, lifetimeLoss, radiusScale, collidesWith, ignore,
                       sendCollisionMessages));
    bool enabled = false;
    float bounce = 1.0f;        // share of the speed into the surface sent back out
    float dampen = 0.0f;        // share of the speed lost at each hit
    float lifetimeLoss = 0.0f;  // share of its start lifetime a particle loses at each hit
    float radiusScale = 1.0f;   // particles collide as spheres of size × radiusScale / 2
    int collidesWith = -1;      // layer mask
    std::vector<Ref<Collider>> ignore;
    bool sendCollisionMessages = true;
  };

  ParticleSystem();
  ~ParticleSystem() override;

  // ---- modules (edit them in place; read at each step) ----
  MainModule& main() { return main_; }
  EmissionModule& emission() { return emission_; }
  ShapeModule& shape() { return shape_; }
  CollisionModule& collision() { return collision_; }
  const MainModule& main() const { return main_; }
  const EmissionModule& emission() const { return emission_; }
  const ShapeModule& shape() const { return shape_; }
  const CollisionModule& collision() const { return collision_; }

  // ---- playback ----
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Emits at once, whether playing or not (within the particle cap).
  void Emit(int count);
  bool isPlaying() const { return playing_ && !paused_; }
  bool isEmitting() const { return playing_ && !paused_ && !finished_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  // Playing, or stopped with particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current loop.
  float time() const { return time_; }
  std::span<const Particle> particles() const { return particles_; }

  // ---- for the particle system's world ----
  void Simulate(float dt);
  // Colliders hit during the last Simulate, once each.
  std::span<const Ref<Collider>> hitsThisStep() const { return hits_; }
  void DeliverHits();
  // The stopped notification, when due (after the last particle of a stopped system died).
  void FinishIfDone();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENG_REFLECT(ParticleSystem, eng::Component, FIELDS(main_, emission_, shape_, collision_, randomSeed_));

  float Uniform();
  float Draw(const MinMax& m) { return m.min + (m.max - m.min) * Uniform(); }
  void EmitOne();
  void Emission(float dt);
  void Collide(Particle& p, const Vector3& from, float dt);
  void Reserve();
  void NoteHit(Collider* c);

  MainModule main_;
  EmissionModule emission_;
  ShapeModule shape_;
  CollisionModule collision_;
  uint32_t randomSeed_ = 0;  // 0: seeded from the instance id

  std::vector<Particle> particles_;
  std::vector<Ref<Collider>> hits_;
  std::vector<Collider*> ignoreScratch_;
  uint32_t rng_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool finished_ = false;       // a non-looping run has used up its duration
  bool stopNotified_ = true;    // the stopped action ran for the last run
  bool registered_ = false;
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  float rateCarry_ = 0.0f;
  std::vector<int> burstsDone_;  // cycles fired per burst in the current loop
  ScriptCache scripts_;          // this object's scripts, for the reports
};

}  // namespace eng

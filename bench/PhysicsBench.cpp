// Physics overhead against raw Bullet, and a colliding particle stream.
//
// BM_BoxesEngine and BM_BoxesRawBullet drop the same 500 boxes onto the same ground for 600
// fixed steps (12 s of game time: they fall, pile up and come to rest). The engine run goes
// through objects, transforms, the frame loop and contact reports to a script on every box;
// the raw run is Bullet alone with the same shapes, masses, friction, damping and solver.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPump.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

namespace {

constexpr int kBoxes = 500;
constexpr int kSteps = 600;
constexpr float kStep = 0.02f;
constexpr float kHalf = 0.25f;  // boxes of 0.5 m

// Bullet allocates through its own hook; counted alongside operator new.
std::atomic<uint64_t> g_bulletAllocations{0};
void* CountedBulletAlloc(size_t size) {
  g_bulletAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
uint64_t Allocations() { return bench::AllocationCount() + g_bulletAllocations.load(std::memory_order_relaxed); }

// The shared starting layout: a 10 x 10 grid, 5 layers, each box turned a little.
struct Placement {
  float x, y, z, yaw, pitch;
};
std::vector<Placement> Layout() {
  std::vector<Placement> out;
  for (int i = 0; i < kBoxes; ++i) {
    const int gx = i % 10, gz = (i / 10) % 10, layer = i / 100;
    out.push_back({(gx - 4.5f) * 0.8f + 0.1f * layer, 1.0f + layer * 0.9f, (gz - 4.5f) * 0.8f - 0.07f * layer,
                   static_cast<float>((i * 37) % 90), static_cast<float>((i * 11) % 30)});
  }
  return out;
}

// Contact manifolds holding points: a check that both runs end in a like state (the piles
// differ in detail, as any two runs with other pair orders do).
int TouchingManifolds(btDispatcher& dispatcher) {
  int touching = 0;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
    touching += dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0 ? 1 : 0;
  return touching;
}

// The engine's default angular drag (0.05 per second) in Bullet's terms.
float EngineAngularDamping() { return 1.0f - std::pow(1.0f / (1.0f + 0.05f * kStep), 1.0f / kStep); }

class ContactCounter : public eng::MonoBehaviour {
 public:
  static inline uint64_t reports = 0;
  void OnCollisionEnter(eng::Collision&) override { ++reports; }
  void OnCollisionStay(eng::Collision& c) override { reports += c.contactCount() > 0 ? 1 : 0; }
  void OnCollisionExit(eng::Collision&) override { ++reports; }
};

std::vector<eng::Rigidbody*> g_engineBoxes;

void BuildEngineScene() {
  eng::World::Reset();
  g_engineBoxes.clear();
  eng::GameObject* ground = eng::GameObject::Create("Ground");
  ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
  ground->AddComponent<eng::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
  for (const Placement& p : Layout()) {
    eng::GameObject* box = eng::GameObject::Create("Box");
    box->transform()->SetPositionAndRotation({p.x, p.y, p.z}, eng::Quaternion::Euler(p.pitch, p.yaw, 0.0f));
    box->AddComponent<eng::BoxCollider>()->SetSize({2 * kHalf, 2 * kHalf, 2 * kHalf});
    // No spin cap: raw Bullet has none, and the two runs must simulate the same motion.
    g_engineBoxes.push_back(box->AddComponent<eng::Rigidbody>());
    g_engineBoxes.back()->SetMaxAngularVelocity(1e4f);
    box->AddComponent<ContactCounter>();
  }
  eng::World::Get().Frame(0.0f);  // Start runs; no fixed step yet
}

void BM_BoxesEngine(benchmark::State& state) {
  constexpr int kSettled = 100;  // the last steps: every box at rest, pairs all known
  uint64_t allocations = 0, settledAllocations = 0, reports = 0, steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BuildEngineScene();
    ContactCounter::reports = 0;
    btAlignedAllocSetCustom(&CountedBulletAlloc, &std::free);
    const uint64_t before = Allocations();
    state.ResumeTiming();
    for (int i = 0; i < kSteps - kSettled; ++i) eng::World::Get().Frame(kStep);
    const uint64_t settling = Allocations();

    for (int i = 0; i < kSettled; ++i) eng::World::Get().Frame(kStep);
    state.PauseTiming();
    allocations += Allocations() - before;
    settledAllocations += Allocations() - settling;
    btAlignedAllocSetCustom(nullptr, nullptr);
    reports += ContactCounter::reports;
    int asleep = 0;
    for (eng::Rigidbody* rb : g_engineBoxes) asleep += rb->IsSleeping() ? 1 : 0;
    state.counters["asleep_at_end"] = asleep;
    state.counters["touching_at_end"] = TouchingManifolds(*eng::PhysicsWorld::Get().dynamics().getDispatcher());
    // One physics step per frame, as in the raw run.
    state.counters["physics_steps"] = static_cast<double>(eng::PhysicsWorld::Get().stepCount());
    steps += kSteps;
    eng::World::Reset();
    state.ResumeTiming();
  }
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
  state.counters["allocs_last100"] = static_cast<double>(settledAllocations) / static_cast<double>(state.iterations());
  state.counters["reports_per_step"] = static_cast<double>(reports) / static_cast<double>(steps);
}
BENCHMARK(BM_BoxesEngine)->Unit(benchmark::kMillisecond);

// The engine's pool sizes (PhysicsWorld.cpp), so both runs have the same Bullet set-up.
btDefaultCollisionConstructionInfo EnginePools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 8192;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 8192;
  return info;
}

struct RawWorld {
  btDefaultCollisionConfiguration config{EnginePools()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btBoxShape groundShape{btVector3(50.0f, 0.5f, 50.0f)};
  btBoxShape boxShape{btVector3(kHalf, kHalf, kHalf)};
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  RawWorld() {
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Bullet multiplies the two frictions; sqrt(0.6) each gives the engine's combined 0.6.
    const float friction = std::sqrt(0.6f);
    btRigidBody::btRigidBodyConstructionInfo groundInfo(0.0f, nullptr, &groundShape);
    groundInfo.m_startWorldTransform.setOrigin(btVector3(0.0f, -0.5f, 0.0f));
    groundInfo.m_friction = friction;
    bodies.push_back(std::make_unique<btRigidBody>(groundInfo));
    world.addRigidBody(bodies.back().get());
    btVector3 inertia;
    boxShape.calculateLocalInertia(1.0f, inertia);
    for (const Placement& p : Layout()) {
      btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &boxShape, inertia);
      btQuaternion q;
      q.setEulerZYX(0.0f, p.yaw * SIMD_RADS_PER_DEG, p.pitch * SIMD_RADS_PER_DEG);
      info.m_startWorldTransform = btTransform(q, btVector3(p.x, p.y, p.z));
      info.m_friction = friction;
      info.m_angularDamping = EngineAngularDamping();
      bodies.push_back(std::make_unique<btRigidBody>(info));
      world.addRigidBody(bodies.back().get());
    }
  }
  ~RawWorld() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
};

void BM_BoxesRawBullet(benchmark::State& state) {
  uint64_t allocations = 0, settledAllocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto raw = std::make_unique<RawWorld>();
    btAlignedAllocSetCustom(&CountedBulletAlloc, &std::free);
    const uint64_t before = Allocations();
    state.ResumeTiming();
    for (int i = 0; i < kSteps - 100; ++i) raw->world.stepSimulation(kStep, 0, kStep);
    const uint64_t settling = Allocations();
    for (int i = 0; i < 100; ++i) raw->world.stepSimulation(kStep, 0, kStep);
    state.PauseTiming();
    allocations += Allocations() - before;
    settledAllocations += Allocations() - settling;
    btAlignedAllocSetCustom(nullptr, nullptr);
    int asleep = 0;
    for (auto& b : raw->bodies) asleep += b->getActivationState() == ISLAND_SLEEPING && b->getInvMass() > 0 ? 1 : 0;
    state.counters["asleep_at_end"] = asleep;
    state.counters["touching_at_end"] = TouchingManifolds(raw->dispatcher);
    state.counters["physics_steps"] = kSteps;
    raw.reset();
    state.ResumeTiming();
  }
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations() * kSteps);
  state.counters["allocs_last100"] = static_cast<double>(settledAllocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BoxesRawBullet)->Unit(benchmark::kMillisecond);

// ---- particles --------------------------------------------------------------------------

class ParticleHits : public eng::MonoBehaviour {
 public:
  static inline uint64_t reports = 0;
  void OnParticleCollision(eng::GameObject&) override { ++reports; }
};

// One fixed step of a stream of about 1,000 live particles raining onto 50 static tiles.
void BM_ParticlesCollide(benchmark::State& state) {
  eng::World::Reset();
  for (int i = 0; i < 50; ++i) {
    eng::GameObject* tile = eng::GameObject::Create("Tile");
    tile->transform()->SetPosition({(i % 10) - 4.5f, -1.0f, (i / 10) - 2.0f});
    tile->AddComponent<eng::BoxCollider>()->SetSize({0.95f, 0.5f, 0.95f});
    tile->AddComponent<ParticleHits>();
  }
  eng::GameObject* rain = eng::GameObject::Create("Rain");
  rain->transform()->SetPositionAndRotation({0.0f, 2.0f, 0.0f}, eng::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  auto* ps = rain->AddComponent<eng::ParticleSystem>();
  ps->main().startLifetime = {1.0f, 1.0f};
  ps->main().startSpeed = {4.0f, 4.0f};
  ps->main().gravityModifier = 1.0f;
  ps->shape().shapeType = eng::ParticleSystemShapeType::Box;
  ps->shape().scale = {9.0f, 4.0f, 0.1f};
  ps->emission().rateOverTime = 1000.0f;
  ps->collision().enabled = true;
  ps->collision().bounce = 0.3f;
  for (int i = 0; i < 100; ++i) eng::World::Get().Frame(kStep);  // the stream fills up
  eng::PhysicsWorld& physics = eng::PhysicsWorld::Get();
  eng::ParticleWorld& particles = eng::ParticleWorld::Get();
  ParticleHits::reports = 0;
  uint64_t live = 0, steps = 0;
  btAlignedAllocSetCustom(&CountedBulletAlloc, &std::free);
  const uint64_t before = Allocations();
  for (auto _ : state) {
    physics.OnFixedStep(kStep);
    particles.OnAfterFixedStep(kStep);
    live += static_cast<uint64_t>(ps->particleCount());
    ++steps;
  }
  const uint64_t allocations = Allocations() - before;
  btAlignedAllocSetCustom(nullptr, nullptr);
  state.counters["live_particles"] = static_cast<double>(live) / static_cast<double>(steps);
  state.counters["reports_per_step"] = static_cast<double>(ParticleHits::reports) / static_cast<double>(steps);
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
  eng::World::Reset();
}
BENCHMARK(BM_ParticlesCollide)->Unit(benchmark::kMicrosecond);

// A level designer's pile: N boxes dropped into one spot, all overlapping, run as a window runs
// its frames: each frame's delta is the time the previous frame took, at least 1/60 s (the engine
// caps it).
// Reports wall time per frame and fixed steps per frame over the first frames of the pile, and
// (untimed) the seconds that tearing the world down takes afterwards.
void BM_PiledBodiesWindowLoop(benchmark::State& state) {
  const int bodies = static_cast<int>(state.range(0));
  const bool budget = state.range(1) != 0;  // 0: steps run without a wall-time budget
  constexpr int kFrames = 20;
  double steps = 0, frames = 0, teardown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    eng::World::Reset();
    eng::GameObject* ground = eng::GameObject::Create("Ground");
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<eng::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
    for (int i = 0; i < bodies; ++i) {
      eng::GameObject* box = eng::GameObject::Create("Box");
      box->transform()->SetPosition({0.01f * static_cast<float>(i % 7), 1.0f + 0.001f * static_cast<float>(i), 0.0f});
      box->AddComponent<eng::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
      box->AddComponent<eng::Rigidbody>();
    }
    eng::Time::SetFixedStepsBudget(budget ? 0.1 : 0.0);  // as a window sets it, or none
    eng::World::Get().Frame(0.0f);
    const int64_t before = eng::PhysicsWorld::Get().stepCount();
    state.ResumeTiming();
    float delta = 1.0f / 60.0f;
    for (int f = 0; f < kFrames; ++f) {
      auto start = std::chrono::steady_clock::now();
      eng::World::Get().Frame(delta);
      // A vsynced window never runs faster than 60 Hz.
      delta = std::max(1.0f / 60.0f, std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
    }
    state.PauseTiming();
    steps += static_cast<double>(eng::PhysicsWorld::Get().stepCount() - before);
    frames += kFrames;
    auto resetStart = std::chrono::steady_clock::now();
    eng::World::Reset();  // what leaving the level costs
    teardown += std::chrono::duration<double>(std::chrono::steady_clock::now() - resetStart).count();
    state.ResumeTiming();
  }
  state.counters["ms_per_frame"] =
      benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["steps_per_frame"] = steps / frames;
  state.counters["teardown_s"] = teardown / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PiledBodiesWindowLoop)->ArgsProduct({{500, 2000}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

// Emission, lifetime, shapes, spaces, collisions and their reports, the stopped callback.
#include <map>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {
namespace {

// Fifty steps make one second, which is how the step counts below turn into times.
constexpr float kStep = 0.02f;

class Particles : public EngineFixture {
 protected:
  void Steps(int n) { Step(n, kStep); }
  // A system that does nothing until told: no emission, no playing on awake.
  ParticleSystem* Quiet(const std::string& name = "Fx") {
    GameObject* go = GameObject::Create(name);
    // Inactive while the component is added and set up, so the system wakes on reactivation with
    // playOnAwake already off.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main().playOnAwake = false;
    ps->emission().rateOverTime = 0.0f;
    ps->main().startSpeed = {0.0f, 0.0f};
    go->SetActive(true);
    return ps;
  }
  // The position is the centre and the size the full extent: a wall at y = -1 with height 1 has
  // its top at -0.5.
  GameObject* Wall(const std::string& name, Vector3 position, Vector3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }
};

TEST_F(Particles, RateAndBurstsEmitTheirCountsWithinTheCap) {
  ParticleSystem* ps = Quiet();
  ps->emission().rateOverTime = 50.0f;
  // 30 particles at 0.5 s, repeated once after 0.1 s: 60 in the first second on top of the 50 from
  // the rate. The 10 s lifetime keeps all of them alive for the count.
  ps->emission().bursts = {{0.5f, 30, 2, 0.1f}};
  ps->main().startLifetime = {10.0f, 10.0f};
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  Steps(50);  // one second
  EXPECT_NEAR(ps->particleCount(), 50 + 60, 1);
  // About 110 are alive, so only some ten more fit, although the rate would add 50 in the next
  // second.
  ps->main().maxParticles = 120;
  Steps(50);
  EXPECT_EQ(ps->particleCount(), 120) << "the cap holds";
}

TEST_F(Particles, StopEmittingLetsParticlesLiveStopAndClearRemovesThem) {
  ParticleSystem* ps = Quiet();
  ps->emission().rateOverTime = 100.0f;
  ps->main().startLifetime = {0.5f, 0.5f};
  ps->main().stopAction = ParticleSystemStopAction::Callback;
  struct Stopped : MonoBehaviour {
    int calls = 0;
    void OnParticleSystemStopped() override { ++calls; }
  };
  auto* stopped = ps->gameObject()->AddComponent<Stopped>();
  ps->Play();
  // 0.4 s at 100 per second gives about 40 particles, none of them yet at the end of its 0.5 s
  // life.
  Steps(20);
  const int alive = ps->particleCount();
  ASSERT_GT(alive, 20);
  // Stopping ends playing and emitting at once, but the system stays alive while particles remain,
  // and the callback waits for the last one.
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->IsAlive());
  Steps(5);
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_LE(ps->particleCount(), alive) << "no new particles";
  EXPECT_EQ(stopped->calls, 0);
  // 0.6 s is longer than a whole lifetime, so even the youngest particle has died.
  Steps(30);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_EQ(stopped->calls, 1) << "once, after the last particle died";
  Steps(10);
  EXPECT_EQ(stopped->calls, 1);

  ps->Play();
  Steps(10);
  ASSERT_GT(ps->particleCount(), 0);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  // Clearing empties the system immediately; the stopped callback is given one step to arrive.
  Steps(1);
  EXPECT_EQ(stopped->calls, 2);
}

TEST_F(Particles, NonLoopingSystemEndsAfterItsDurationAndLastLifetime) {
  ParticleSystem* ps = Quiet();
  ps->main().loop = false;
  ps->main().duration = 0.4f;
  ps->main().startLifetime = {0.3f, 0.3f};
  ps->main().stopAction = ParticleSystemStopAction::Disable;
  ps->emission().rateOverTime = 50.0f;
  ps->Play();
  Steps(20);
  EXPECT_FALSE(ps->isEmitting()) << "its 0.4 s are up";
  EXPECT_GT(ps->particleCount(), 0);
  // Particles born just before 0.4 s live until about 0.7 s; these steps take the clock to 0.8 s.
  Steps(20);
  EXPECT_FALSE(ps->gameObject()->activeSelf()) << "stopped and empty: the stop action switched it off";
}

TEST_F(Particles, GravityModifierAndSpeedMoveParticles) {
  ParticleSystem* ps = Quiet();
  ps->main().gravityModifier = 0.5f;
  ps->main().startLifetime = {5.0f, 5.0f};
  ps->shape().enabled = false;  // from the origin along +z
  ps->main().startSpeed = {2.0f, 2.0f};
  // Emitted without Play: particles that were put in by hand are still simulated.
  ps->Emit(1);
  Steps(50);
  const Particle& p = ps->particles()[0];
  EXPECT_NEAR(p.position.z, 2.0f, 1e-3f);
  // Half gravity for one second falls 0.5 * 4.905 = 2.45. Moving in 0.02 s steps can add about
  // 4.905 * 0.01 = 0.05, which the tolerance covers; the velocity has no such error.
  EXPECT_NEAR(p.position.y, -0.5f * 9.81f * 0.5f, 0.06f);
  EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3f);
}

TEST_F(Particles, LocalParticlesMoveWithTheSystemWorldOnesStay) {
  ParticleSystem* local = Quiet("Local");
  ParticleSystem* world = Quiet("World");
  world->main().simulationSpace = ParticleSystemSimulationSpace::World;
  for (ParticleSystem* ps : {local, world}) {
    ps->shape().enabled = false;
    // Emitting has to come before the move: both particles start at the origin, and only then does
    // it matter which space their coordinates belong to.
    ps->Emit(1);
    ps->transform()->SetPosition({3.0f, 0.0f, 0.0f});
  }
  Steps(1);
  EXPECT_EQ(local->particles()[0].position, Vector3::zero()) << "local coordinates: it moved along";
  EXPECT_EQ(world->particles()[0].position, Vector3::zero()) << "world coordinates: left behind at the origin";
  EXPECT_EQ(local->transform()->TransformPoint(local->particles()[0].position), Vector3(3.0f, 0.0f, 0.0f));
}

TEST_F(Particles, ShapesPlaceAndAimParticles) {
  ParticleSystem* ps = Quiet();
  ps->main().startLifetime = {10.0f, 10.0f};
  ps->main().startSpeed = {1.0f, 1.0f};
  ps->shape().angle = 30.0f;
  ps->shape().radius = 0.5f;
  ps->Emit(200);
  // Checked straight after Emit, with no step in between, so positions and velocities are still
  // the ones the shape gave. The angle is measured from +z and gets half a degree of slack.
  for (const Particle& p : ps->particles()) {
    EXPECT_LE(Vector3::Angle(Vector3::forward(), p.velocity), 30.5f);
    EXPECT_LE(Vector3(p.position.x, p.position.y, 0.0f).magnitude(), 0.5001f);
    EXPECT_EQ(p.position.z, 0.0f);
  }
  // Emit adds to what is there, so the particles of the previous shape have to go first.
  ps->Clear();
  ps->shape().shapeType = ParticleSystemShapeType::Sphere;
  ps->Emit(200);
  for (const Particle& p : ps->particles()) {
    EXPECT_LE(p.position.magnitude(), 0.5001f);
    EXPECT_GT(Vector3::Dot(p.position, p.velocity), 0.0f) << "outwards";
  }
  ps->Clear();
  ps->shape().shapeType = ParticleSystemShapeType::Box;
  ps->shape().scale = {2.0f, 1.0f, 4.0f};
  ps->Emit(200);
  for (const Particle& p : ps->particles()) {
    // The scale is the full edge length, so positions reach half of it to each side: 1 in x and 2
    // in z.
    EXPECT_LE(std::fabs(p.position.x), 1.0f);
    EXPECT_LE(std::fabs(p.position.z), 2.0f);
    EXPECT_EQ(p.velocity, Vector3::forward());
  }
}

TEST_F(Particles, CollisionBouncesLosesLifetimeAndHonoursLayersAndIgnores) {
  GameObject* floor = Wall("Floor", {0.0f, -1.0f, 0.0f}, {10.0f, 1.0f, 10.0f});  // top at -0.5
  ParticleSystem* ps = Quiet();
  ps->shape().enabled = false;
  ps->main().startLifetime = {10.0f, 10.0f};
  ps->main().gravityModifier = 1.0f;
  ps->main().startSize = {0.2f, 0.2f};
  ps->collision().enabled = true;
  ps->collision().bounce = 0.5f;
  ps->Emit(1);
  float lowest = 0.0f;
  bool rose = false;
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    lowest = std::min(lowest, ps->particles()[0].position.y);
    // A fall of 0.4 arrives at about 2.8 per second, and a bounce of 0.5 sends it back at about
    // 1.4, well above this threshold.
    rose = rose || ps->particles()[0].velocity.y > 0.5f;
  }
  // A size of 0.2 means a radius of 0.1, so the centre stops at -0.5 + 0.1 = -0.4.
  EXPECT_GE(lowest, -0.4f - 1e-3f) << "rests on the floor at its radius";
  EXPECT_TRUE(rose) << "bounced";

  // Losing half its lifetime at each hit, a particle is gone after its second hit.
  ps->Clear();
  ps->collision().lifetimeLoss = 0.5f;
  ps->Emit(1);
  // 3 s is well short of the 10 s lifetime, so only the loss at the two hits can have removed the
  // particle.
  Steps(150);
  EXPECT_EQ(ps->particleCount(), 0);

  // Masked layers and ignored colliders are passed through.
  for (int pass = 0; pass < 2; ++pass) {
    ps->collision().lifetimeLoss = 0.0f;
    // Pass 0 clears bit 8 in the mask and puts the floor on layer 8. Pass 1 accepts every layer
    // and relies on the ignore list alone.
    ps->collision().collidesWith = pass == 0 ? ~(1 << 8) : -1;
    ps->collision().ignore = pass == 0 ? std::vector<Ref<Collider>>{} : std::vector<Ref<Collider>>{floor->GetComponent<Collider>()};
    floor->SetLayer(pass == 0 ? 8 : 0);
    ps->Clear();
    ps->Emit(1);
    // 0.8 s of free fall is about 3.1 units, while a particle held by the floor would stay above
    // about -0.4.
    Steps(40);
    EXPECT_LT(ps->particles()[0].position.y, -2.0f) << "pass " << pass;
  }
}

// Counts reports by receiver and argument, per fixed step.
class ParticleTally : public MonoBehaviour {
 public:
  // Not owned; it has to be set before the first collision because the callback dereferences it
  // unchecked.
  std::map<std::string, int>* counts = nullptr;
  void OnParticleCollision(GameObject& other) override { ++(*counts)[gameObject()->name() + "<-" + other.name()]; }
};

TEST_F(Particles, ReportsComeOncePerSystemColliderAndStepToBothSides) {
  std::map<std::string, int> counts;
  GameObject* left = Wall("Left", {-1.0f, -1.0f, 0.0f}, {2.0f, 1.0f, 4.0f});
  GameObject* right = Wall("Right", {1.0f, -1.0f, 0.0f}, {2.0f, 1.0f, 4.0f});
  std::vector<ParticleSystem*> systems = {Quiet("Hose"), Quiet("Tap")};
  // Walls and systems alike get a tally, so both directions of a report are recorded. The pointer
  // is set before any system plays.
  for (GameObject* go : {left, right, systems[0]->gameObject(), systems[1]->gameObject()})
    go->AddComponent<ParticleTally>()->counts = &counts;
  for (ParticleSystem* ps : systems) {
    ps->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));  // +z points down
    ps->main().startSpeed = {20.0f, 20.0f};
    ps->main().startLifetime = {0.2f, 0.2f};
    ps->shape().angle = 60.0f;
    ps->shape().radius = 1.0f;
    ps->emission().rateOverTime = 5000.0f;
    ps->collision().enabled = true;
    ps->collision().bounce = 0.0f;
    ps->Play();
  }
  // Lets the spray reach the walls and settle, so that the 25 counted steps after the clear are
  // all full ones.
  Steps(10);
  counts.clear();
  Steps(25);
  // Hundreds of particles hit each wall each step; each system reports each wall once a step.
  for (const char* key : {"Left<-Hose", "Left<-Tap", "Right<-Hose", "Right<-Tap", "Hose<-Left", "Hose<-Right",
                          "Tap<-Left", "Tap<-Right"})
    EXPECT_EQ(counts[key], 25) << key;
  // Two walls, two systems and two directions make eight keys; a report between any other pair
  // would add a ninth.
  EXPECT_EQ(counts.size(), 8u);

  // A report that switches a collider off stops the rest of that step's reports to it.
  struct OffOnHit : MonoBehaviour {
    void OnParticleCollision(GameObject&) override { GetComponent<Collider>()->SetEnabled(false); }
  };
  left->AddComponent<OffOnHit>();
  counts.clear();
  Steps(5);
  // The sum is checked because either system may report first. The switched-off collider also gets
  // nothing in the later steps, while the right wall goes on counting one per step.
  EXPECT_EQ(counts["Left<-Hose"] + counts["Left<-Tap"], 1) << "only the first report got through";
  EXPECT_EQ(counts["Right<-Tap"], 5);
}

}  // namespace
}  // namespace eng::test

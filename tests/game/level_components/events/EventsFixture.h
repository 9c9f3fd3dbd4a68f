#pragma once
// A tiny physics world for the contact components: a floor, balls dropped or placed by hand, a
// trigger box, and the sound corner of the main scene on demand (real Bullet, real mixer).
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/levelplay/LevelManagerImp.h"
#include "tests/game/audio/AudioTestWorld.h"

namespace stretchy::test {

// A level that needs many successes, so a test can read how many were counted.
class TallyLevel : public LevelManagerImp {
 public:
  void Awake() override {
    winCondition = kNeeded;
    LevelManagerImp::Awake();
  }
  int Counted() const { return kNeeded - WinCondition(); }
  static constexpr int kNeeded = 1000;
};

class EventsFixture : public audio_test::AudioWorld {
 protected:
  // A fresh world inside a test, for tables of cases.
  void Fresh() {
    eng::World::Reset();
    Quiet();
    AudioGameLink::Reset();
    platform::VibrationDevice::ClearRequests();
  }

  // The top face at y = 0.
  eng::GameObject* Floor() {
    eng::GameObject* go = eng::GameObject::Create("Floor");
    go->transform()->SetPosition({0, -0.5f, 0});
    go->transform()->SetLocalScale({20, 1, 20});
    go->AddComponent<eng::BoxCollider>();
    return go;
  }
  // A ball of radius 0.5 with a body.
  eng::GameObject* Ball(eng::Vector3 at, const std::string& tag = "Untagged", bool gravity = true) {
    eng::GameObject* go = eng::GameObject::Create("Ball");
    go->SetTag(tag);
    go->transform()->SetPosition(at);
    go->AddComponent<eng::SphereCollider>();
    go->AddComponent<eng::Rigidbody>()->SetUseGravity(gravity);
    return go;
  }
  // A ball whose lowest point is `height` above the floor.
  eng::GameObject* DropBall(float x, float height, const std::string& tag = "Untagged") {
    return Ball({x, 0.5f + height, 0}, tag);
  }
  // A 2 m trigger box around the origin, with no body of its own.
  eng::GameObject* TriggerBox() {
    eng::GameObject* go = eng::GameObject::Create("Trigger");
    go->transform()->SetLocalScale({2, 2, 2});
    go->AddComponent<eng::BoxCollider>()->SetIsTrigger(true);
    return go;
  }
  // Balls that float, parked far from the trigger until moved in.
  eng::GameObject* ParkedBall(float z, const std::string& tag = "Untagged") { return Ball({6, 0, z}, tag, false); }
  static void MoveTo(eng::GameObject* ball, eng::Vector3 at) {
    auto* rb = ball->GetComponent<eng::Rigidbody>();
    rb->SetPosition(at);
    rb->SetVelocity({0, 0, 0});
  }

  // A clip that outlasts the test, so whether it plays does not depend on the audio device's pace.
  void Sustain(std::shared_ptr<eng::AudioClip> SoundData::*clip) {
    sound->GetSoundData()->*clip = audio_test::Level(0.3f, 5.0f);
  }

  TallyLevel* Tally() { return eng::GameObject::Create("Level")->AddComponent<TallyLevel>(); }
  LevelManagerImp* Level() { return eng::GameObject::Create("Level")->AddComponent<LevelManagerImp>(); }
  static float Now() { return eng::Time::time(); }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace stretchy::test

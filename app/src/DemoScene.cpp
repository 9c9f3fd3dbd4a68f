/*
 * Builds a scene whose spawner drops balls that bounce on a floor at height zero, then reports
 * what happened. Build must run first; the balls add to a shared bounce count while frames run,
 * and Summary reads it.
 */
#include "app/src/DemoScene.h"

#include "engine/math/Random.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"

namespace app {
namespace {

// Counts the bounces of all balls together.
int g_bounces = 0;

// A ball that falls, bounces off the floor and loses a little height each time.
class BouncingBall : public eng::MonoBehaviour {
 public:
  void Start() override { velocity_ = eng::Random::Range(-1.0f, 1.0f); }
  void FixedUpdate() override {
    // Velocity changes before position, so each step moves with the new speed.
    velocity_ -= 9.81f * eng::Time::deltaTime();
    eng::Vector3 p = transform()->position();
    p.y += velocity_ * eng::Time::deltaTime();
    if (p.y < 0.0f) {
      // Puts the ball back on the floor, so a weak rebound can't leave it below and count again.
      p.y = 0.0f;
      velocity_ = -velocity_ * 0.8f;
      ++g_bounces;
    }
    transform()->SetPosition(p);
  }

 private:
  float velocity_ = 0.0f;
};

// Spawns a ball every half second with a coroutine, as level spawners do.
class Spawner : public eng::MonoBehaviour {
 public:
  void Start() override { StartCoroutine(SpawnLoop()); }

 private:
  eng::Routine SpawnLoop() {
    for (int i = 0; i < 8; ++i) {
      auto* ball = eng::GameObject::Create("Ball", transform());
      ball->transform()->SetLocalPosition({eng::Random::Range(-2.0f, 2.0f), 3.0f, 0.0f});
      ball->AddComponent<BouncingBall>();
      // Eight balls with a wait after each: the last appears about 3.5 seconds after the first.
      co_await eng::WaitForSeconds{0.5f};
    }
  }
};

}  // namespace

void DemoScene::Build() {
  // The counter outlives a scene, so a second Build has to clear it.
  g_bounces = 0;
  eng::SceneManager::CreateScene("Demo");
  eng::GameObject::Create("Spawner")->AddComponent<Spawner>();
}

size_t DemoScene::ObjectCount() {
  size_t n = 0;
  // Counts every loaded scene, not just Demo.
  for (eng::Scene* s : eng::World::Get().loadedScenes()) n += s->objectCount();
  return n;
}

std::string DemoScene::Summary() {
  return "demo finished: " + std::to_string(ObjectCount()) + " objects, " + std::to_string(g_bounces) + " bounces";
}

}  // namespace app

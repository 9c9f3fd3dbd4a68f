/*
 * Gives physics tests a common way to build scenes and to see which contacts were reported.
 * PhysicsFixture makes boxes and bodies and steps the world; Recorder turns the callbacks it gets
 * into text lines, and ReportLog keeps them for counting and searching. Record connects the two by
 * pointing the recorder at the fixture's log.
 */
#pragma once
// Small scenes for the physics tests: boxes, a ground, and a script that writes down every
// contact report it receives.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {

struct ReportLog {
  std::vector<std::string> lines;
  bool Has(const std::string& line) const {
    for (auto& l : lines)
      if (l == line) return true;
    return false;
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (auto& l : lines) n += l == line ? 1 : 0;
    return n;
  }
  std::string Joined() const {
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
  }
};

// Writes "<own object>:<Kind>(<other object>)" for every report.
class Recorder : public MonoBehaviour {
 public:
  // Write goes straight through this pointer, so it has to be set before the first report, as
  // Record does.
  ReportLog* log = nullptr;
  // Holds the latest Enter or Stay collision; an Exit or a trigger report leaves it as it was.
  Collision last;
  void Write(const char* kind, const std::string& other) { log->lines.push_back(gameObject()->name() + ":" + kind + "(" + other + ")"); }
  void OnCollisionEnter(Collision& c) override { last = c; Write("Enter", c.gameObject()->name()); }
  void OnCollisionStay(Collision& c) override { last = c; Write("Stay", c.gameObject()->name()); }
  void OnCollisionExit(Collision& c) override { Write("Exit", c.gameObject()->name()); }
  void OnTriggerEnter(Collider& c) override { Write("TriggerEnter", c.gameObject()->name()); }
  void OnTriggerStay(Collider& c) override { Write("TriggerStay", c.gameObject()->name()); }
  void OnTriggerExit(Collider& c) override { Write("TriggerExit", c.gameObject()->name()); }
};

class PhysicsFixture : public EngineFixture {
 protected:
  static constexpr float kStep = 0.02f;
  // One fixed step per frame keeps step counting simple.
  void Steps(int n) { Step(n, kStep); }

  GameObject* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one(), Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    // The position is in world space, so a parented box still lands where it is asked to.
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }
  GameObject* Ground() { return Box("Ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}); }
  Rigidbody* Body(GameObject* go) { return go->AddComponent<Rigidbody>(); }
  Recorder* Record(GameObject* go) {
    auto* r = go->AddComponent<Recorder>();
    r->log = &reports;
    return r;
  }
  // Shared by the recorders that Record makes, so lines from different objects keep the order they
  // came in.
  ReportLog reports;
};

}  // namespace eng::test

#pragma once
// The touch reactions' world: the events fixture (real Bullet, the sound corner on demand, a
// tallying level) plus walls and bodies moving at a set speed, gravity off.
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "tests/game/level_components/events/EventsFixture.h"

namespace stretchy::test {

class ContactWorld : public EventsFixture {
 protected:
  // A static 1 m box, its faces half a metre around `at`.
  eng::GameObject* Wall(eng::Vector3 at, const std::string& tag = "Untagged") {
    eng::GameObject* go = eng::GameObject::Create("Wall");
    go->SetTag(tag);
    go->transform()->SetPosition(at);
    go->AddComponent<eng::BoxCollider>();
    return go;
  }
  // A floating 1 m box with a body, parked far away until launched.
  eng::GameObject* Crate(const std::string& tag = "Untagged") {
    eng::GameObject* go = eng::GameObject::Create("Crate");
    go->SetTag(tag);
    go->transform()->SetPosition({20, 20, 0});
    go->AddComponent<eng::BoxCollider>();
    go->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
    return go;
  }
  // Puts a body at `at` moving at `velocity`: it reaches what is in its way within frames.
  static void Launch(eng::GameObject* go, eng::Vector3 at, eng::Vector3 velocity) {
    auto* rb = go->GetComponent<eng::Rigidbody>();
    rb->SetPosition(at);
    rb->SetVelocity(velocity);
  }
  // Builds `setUp` on an inactive object, then activates it: fields before Awake and OnEnable,
  // as a level file sets them.
  template <typename T, typename SetUp>
  static T* AddConfigured(eng::GameObject* go, SetUp&& setUp) {
    const bool was = go->activeSelf();
    go->SetActive(false);
    T* c = go->AddComponent<T>();
    setUp(*c);
    go->SetActive(was);
    return c;
  }
};

}  // namespace stretchy::test

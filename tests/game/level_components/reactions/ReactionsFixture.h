#pragma once
// A side view for pointer-driven level components: a main camera 10 m in front of the plane
// z = 0, pointer input in reference pixels aimed at world points, and bodies built in code.
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/ReferenceScreen.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/EngineFixture.h"

namespace stretchy::test {

class ReactionsFixture : public eng::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    eng::Screen::SetSize(540, 960);
    eng::GameObject* camGo = eng::GameObject::Create("Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    cam = camGo->AddComponent<eng::Camera>();
    eng::EventSystem::current();  // presses on colliders are routed by the UI's event system
  }

  eng::Vector2 RefOf(eng::Vector3 world) const {
    eng::Vector3 s = cam->WorldToScreenPoint(world);
    return eng::ReferenceScreen::ScreenToReference({s.x, s.y});
  }
  void Pointer(eng::PointerEventType type, eng::Vector3 world) {
    eng::Input::QueuePointer(type, eng::ReferenceScreen::ReferenceToScreen(RefOf(world)));
  }
  void Down(eng::Vector3 w) { Pointer(eng::PointerEventType::Down, w); }
  void Up(eng::Vector3 w) { Pointer(eng::PointerEventType::Up, w); }
  // Moves the held pointer from `from` to `to` in `frames` steps, one frame each.
  void MoveOver(eng::Vector3 from, eng::Vector3 to, int frames) {
    for (int i = 1; i <= frames; ++i) {
      Pointer(eng::PointerEventType::Move, from + (to - from) * (static_cast<float>(i) / frames));
      Step();
    }
  }

  // A ball of diameter 1 with a body; gravity off unless asked, so only the pointer moves it.
  eng::GameObject* Ball(eng::Vector3 at, bool gravity = false, bool kinematic = false) {
    eng::GameObject* go = eng::GameObject::Create("Ball");
    go->transform()->SetPosition(at);
    go->AddComponent<eng::SphereCollider>();
    auto* rb = go->AddComponent<eng::Rigidbody>();
    rb->SetUseGravity(gravity);
    rb->SetIsKinematic(kinematic);
    return go;
  }

  eng::Camera* cam = nullptr;
};

}  // namespace stretchy::test

/*
 * Checks two components in a running world: one that turns a person into a limp ragdoll when a
 * tagged body hits it, and one that turns a camera with an on-screen stick. The person comes from
 * scene text that LoadPerson parses, keeping pointers to the parts under test, while the camera
 * set-up is built in code. Both tests apply an input, step the simulation and compare positions or
 * angles with worked values.
 */
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/serialize/SceneFile.h"
#include "engine/ui/RectTransform.h"
#include "game/control/body/IKManager.h"
#include "game/level_components/crowd/EnableRagdoll.h"
#include "game/level_components/crowd/Rotatecam.h"
#include "platform/joystick/VirtualJoystick.h"
#include "platform/ragdoll/RagdollController.h"
#include "tests/game/level_components/events/EventsFixture.h"

namespace stretchy::test {
namespace {

using eng::Vector3;

// A two-box person on the floor (pelvis and chest), EnableRagdoll on the chest flinging it up
// and along +z, and a ball tagged "Hand" rolling at the chest.
std::string PersonScene(bool armed) {
  // The chest pivot is at height 0.6 + 0.4 = 1.0 and its box centre 0.3 higher, level with the
  // ball at 1.3. The near face is at z = 2 - 0.15 = 1.85 and the ball's front at 0.7, so at speed
  // 6 the ball arrives after about 0.19 s.
  return std::string(R"({"objects": [
    {"name": "Floor", "transform": {"position": [0, -0.5, 0], "scale": [20, 1, 20]}, "components": [{"type": "BoxCollider"}]},
    {"id": 1, "name": "Person", "components": [{"type": "RagdollController", "bones": [
        {"bone": {"ref": 2, "component": "Transform"}, "size": [0.4, 0.3, 0.3]},
        {"bone": {"ref": 3, "component": "Transform"}, "parent": 0, "center": [0, 0.3, 0], "size": [0.5, 0.6, 0.3]}]}],
     "children": [{"id": 2, "name": "body_d", "transform": {"position": [0, 0.6, 2]}, "children": [
       {"id": 3, "name": "body_u", "transform": {"position": [0, 0.4, 0]}, "components": [
         {"type": "BoxCollider", "center": [0, 0.3, 0], "size": [0.5, 0.6, 0.3]},
         {"type": "Rigidbody", "mass": 2},
         {"type": "EnableRagdoll", "ragdoll": {"ref": 1, "component": "RagdollController"}, "triggerTag": "Hand",
          "bodyTarget": {"ref": 3, "component": "Rigidbody"}, "forceDir": {"ref": 4, "component": "Transform"},
          "forcePower": 12, "isInteractable": )") +
         (armed ? "true" : "false") + R"(}]}]}]},
    {"id": 4, "name": "Dir", "transform": {"rotation": [-20, 0, 0]}},
    {"id": 5, "name": "Ball", "tag": "Hand", "transform": {"position": [0, 1.3, 0.5]},
     "components": [{"type": "SphereCollider", "radius": 0.2}, {"type": "Rigidbody", "useGravity": false}]}]})";
}

class CrowdTest : public EventsFixture {
 protected:
  void LoadPerson(bool armed) {
    std::string error;
    roots = eng::LoadObjectsText(PersonScene(armed), "person.json", error);
    ASSERT_FALSE(roots.empty()) << error;
    // Roots follow the order of the scene text: 0 floor, 1 person, 2 direction, 3 ball. Adding an
    // object before these would shift the indexes.
    ragdoll = roots[1]->GetComponent<plat::RagdollController>();
    chest = roots[1]->transform()->Find("body_d/body_u");
    ball = roots[3]->GetComponent<eng::Rigidbody>();
  }

  std::vector<eng::GameObject*> roots;
  plat::RagdollController* ragdoll = nullptr;
  eng::Transform* chest = nullptr;
  eng::Rigidbody* ball = nullptr;
};

TEST_F(CrowdTest, AnArmedPersonHitByTheTagGoesLimpAndIsFlungAnUnarmedOneIgnoresIt) {
  for (bool armed : {false, true}) {
    SCOPED_TRACE(armed ? "armed" : "unarmed");
    Fresh();
    MakeManagers();
    LoadPerson(armed);
    // The chest already has a Rigidbody in the scene, and EnableRagdoll pushes that same one. If
    // the ragdoll made its own body for the bone, the push would miss the simulated chest.
    EXPECT_EQ(ragdoll->BodyOf(1), chest->gameObject()->GetComponent<eng::Rigidbody>()) << "the authored body is kept";
    ball->SetVelocity({0, 0, 6});
    StepSeconds(0.6f);
    if (!armed) {
      EXPECT_EQ(ragdoll->state(), plat::RagdollState::Alive);
      EXPECT_NEAR(chest->position().z, 2.0f, 1e-3f) << "untouched";
      continue;
    }
    EXPECT_EQ(ragdoll->state(), plat::RagdollState::Dead);
    // The chest starts at z = 2 and has roughly 0.4 s left after the hit, so passing 2.8 takes a
    // real push.
    EXPECT_GT(chest->position().z, 2.8f) << "flung along forceDir";
  }
}

TEST_F(CrowdTest, TheStickPitchesWithinLimitsYawsFreelyAndHidesWhileAHandleIsDragged) {
  eng::GameObject* camGo = eng::GameObject::Create("Camera");
  camGo->transform()->SetEulerAngles({10, 0, 0});
  eng::GameObject* ui = eng::GameObject::Create("Stick", nullptr, std::make_unique<eng::RectTransform>());
  auto* stick = ui->AddComponent<plat::VirtualJoystick>();
  eng::GameObject* go = eng::GameObject::Create("Rotate");
  // The object stays inactive until its fields are filled, so the component is not enabled with a
  // missing camera or stick.
  go->SetActive(false);
  auto* rotate = go->AddComponent<Rotatecam>();
  rotate->cam = camGo->transform();
  rotate->joystick = stick;
  rotate->ultimateCanvas = ui;
  go->SetActive(true);
  struct Case {
    eng::Vector2 axes;
    float seconds;
    Vector3 euler;  // from (10, 0, 0), speeds 60 and 90 degrees per second, pitch -10..45
  };
  // Pitch needs the vertical deflection to be the larger one, otherwise the stick yaws. So 0.5 *
  // 90 * 1 gives -45, 0.9 * 90 * 3 gives -243 with the pitch left at 10, and 60 * 10 runs far past
  // either pitch limit.
  const Case cases[] = {
      {{0.5f, 0.5f}, 1.0f, {10, -45, 0}},   // equal deflection: yaw only
      {{0.0f, 1.0f}, 10.0f, {45, 0, 0}},    // held up: stops at the top limit
      {{0.0f, -1.0f}, 10.0f, {-10, 0, 0}},  // held down: stops at the bottom limit
      {{0.9f, 0.2f}, 3.0f, {10, -243, 0}},  // yaw has no limit
  };
  for (const Case& c : cases) {
    // Switching the component off and on makes it start from the camera's reset angles, where it
    // would otherwise carry on from the previous case.
    rotate->SetEnabled(false);
    camGo->transform()->SetEulerAngles({10, 0, 0});
    rotate->SetEnabled(true);
    stick->SetAxes(c.axes);
    StepSeconds(c.seconds);
    // The component's own angles are read because a rotation of -243 degrees is the same as one of
    // 117, so the transform could not tell them apart.
    const Vector3 e = rotate->LastEulerAngles();
    EXPECT_NEAR(e.x, c.euler.x, 0.6f) << c.axes.x << ", " << c.axes.y;
    EXPECT_NEAR(e.y, c.euler.y, 0.6f) << c.axes.x << ", " << c.axes.y;
  }
  stick->SetAxes({0, 0});
  const Vector3 still = rotate->LastEulerAngles();
  Step(10);
  EXPECT_TRUE(rotate->LastEulerAngles() == still) << "a centred stick turns nothing";

  // While a handle is dragged the stick is hidden and turns nothing; after, it comes back.
  IKManager* ik = eng::GameObject::Create("IK")->AddComponent<IKManager>();
  ik->isDrag = true;
  // The stick is fully deflected, so angles that stay still can only be due to the drag.
  stick->SetAxes({1, 0});
  Step(10);
  EXPECT_FALSE(ui->activeSelf());
  EXPECT_TRUE(rotate->LastEulerAngles() == still);
  ik->isDrag = false;
  Step();
  EXPECT_TRUE(ui->activeSelf());
}

}  // namespace
}  // namespace stretchy::test

#pragma once
// The throwing world: the contact world (real Bullet, a tallying level) plus bullet templates,
// guns' muzzles and a way to find every live copy of a template.
#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Transform.h"
#include "tests/game/level_components/reactions/ContactWorld.h"

namespace stretchy::test {

class ThrowingFixture : public ContactWorld {
 protected:
  // An inactive template: a small ball with a body, gravity off, tagged "Projectile".
  eng::GameObject* BulletTemplate(const std::string& name = "Bullet") {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->SetTag("Projectile");
    go->AddComponent<eng::SphereCollider>()->SetRadius(0.1f);
    go->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
    go->SetActive(false);
    return go;
  }
  eng::Transform* Point(const std::string& name, eng::Vector3 at, float zDegrees = 0.0f) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(eng::Quaternion::Euler(0, 0, zDegrees));
    return go->transform();
  }
  static void ExpectNear(eng::Vector3 got, eng::Vector3 want, float tol, const char* what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
  }
};

}  // namespace stretchy::test

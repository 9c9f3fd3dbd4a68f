#pragma once
// Containers, streams and receivers built in code, with the sound corner of the main scene.
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tests/game/level_components/events/EventsFixture.h"

namespace stretchy::test {

class PouringFixture : public EventsFixture {
 protected:
  // A renderer with its own liquid material.
  eng::MeshRenderer* LiquidRenderer() {
    eng::GameObject* go = eng::GameObject::Create("Liquid");
    auto* r = go->AddComponent<eng::MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<eng::Material>(eng::Shader::Liquid(), "milk"));
    return r;
  }
  static float Fill(eng::Renderer* r) { return r->material()->GetFloat("_FillAmount"); }
  // A container rotated by `tilt` degrees about z.
  static eng::GameObject* Container(float tilt) {
    eng::GameObject* go = eng::GameObject::Create("Container");
    go->transform()->SetEulerAngles({0, 0, tilt});
    return go;
  }
};

}  // namespace stretchy::test

/*
 * Wraps the engine's per-test setup so that rendering tests start from the same screen and
 * settings, whatever ran before. The screen size and render settings are global, so they are set
 * before each test and put back after it. The static helpers create objects in the current world
 * and return plain pointers to components, which the world's objects own.
 */
#pragma once
// A headless world with a 540x960 screen, default render settings and helpers that build
// cameras and mesh objects in a line or two.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {

class RenderFixture : public EngineFixture {
 protected:
  // The base setup runs first, so the values below are the ones the test sees.
  void SetUp() override {
    EngineFixture::SetUp();
    Application::SetHeadless(true);
    Screen::SetSize(540, 960);
    RenderSettings::Reset();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    Screen::SetSize(540, 960);
    RenderSettings::Reset();
  }

  // With main set to false the camera gets no tag, which lets a test add a second camera beside
  // the main one.
  static Camera* MakeCamera(Vector3 position, Vector3 euler, float fov = 60.0f, bool main = true) {
    GameObject* go = GameObject::Create("Camera");
    if (main) go->SetTag("MainCamera");
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    auto* cam = go->AddComponent<Camera>();
    cam->SetFieldOfView(fov);
    return cam;
  }

  static MeshRenderer* MakeMesh(const std::string& name, const std::string& mesh,
                                std::shared_ptr<Material> material, Vector3 position,
                                Vector3 scale = Vector3::one(), Vector3 euler = Vector3::zero()) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    go->transform()->SetEulerAngles(euler);
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin(mesh));
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    return r;
  }

  // Sets only the base colour and leaves other properties at the shader's defaults.
  static std::shared_ptr<Material> Lit(Color c) {
    auto m = Material::Create("Stretchy/Lit");
    m->SetColor("_BaseColor", c);
    return m;
  }
};

}  // namespace eng::test

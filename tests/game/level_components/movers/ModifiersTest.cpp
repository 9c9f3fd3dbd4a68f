// Rotators by the second and by the frame, pose resets, presets and the material animators.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "game/level_components/movers/AutoScrollUV.h"
#include "game/level_components/movers/FlyRandomTarget.h"
#include "game/level_components/movers/LookAtCamera.h"
#include "game/level_components/movers/MaterialModifier.h"
#include "game/level_components/movers/MaterialValueModifier.h"
#include "game/level_components/movers/PipeInit.h"
#include "game/level_components/movers/PresetPositioner.h"
#include "game/level_components/movers/ResetChildRotation.h"
#include "game/level_components/movers/SpinObjectOld.h"
#include "game/level_components/movers/Spinner.h"
#include "tests/game/level_components/reactions/ContactWorld.h"

namespace stretchy::test {
namespace {

// Fixture for components that turn, place or recolour objects. The material tests keep hold of the
// shared material as well as the renderer's own, because an animator may change only what its own
// object shows.
class ModifiersTest : public ContactWorld {
 protected:
  // An object drawn with its own lit material holding `property` = `value`.
  eng::GameObject* Painted(const std::string& property, float value, std::shared_ptr<eng::Material>* shared = nullptr) {
    // A new material for each call keeps one painted object's values out of another's.
    auto material = eng::Material::Create("Stretchy/Lit");
    material->SetFloat(property, value);
    eng::GameObject* go = eng::GameObject::Create("Painted");
    go->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material);
    // Hands back the original material so a test can check afterwards that it kept its values.
    if (shared) *shared = material;
    return go;
  }
  // Reads through material(), the renderer's own view, which can differ from the shared material
  // once an animator has run.
  static float Own(eng::GameObject* go, const std::string& property) {
    return go->GetComponent<eng::MeshRenderer>()->material()->GetFloat(property);
  }
};

// Per second turns the same at any frame rate; per frame turns with the frame count.
TEST_F(ModifiersTest, SpinnerTurnsPerSecondAndSpinObjectPerFrame) {
  for (float fps : {30.0f, 60.0f}) {
    SCOPED_TRACE(fps);
    Fresh();
    eng::GameObject* spinner = eng::GameObject::Create("Spinner");
    spinner->AddComponent<Spinner>();  // 120 degrees per second about y by default
    eng::GameObject* spin = eng::GameObject::Create("Spin");
    spin->AddComponent<SpinObjectOld>()->yR = 1.0f;
    // Half a second is 15 frames at 30 fps and 30 at 60. The spinner reaches 60 degrees in both
    // runs, while the per-frame object reaches 15 and then 30.
    const int frames = static_cast<int>(fps * 0.5f);
    Step(frames, 1.0f / fps);
    EXPECT_NEAR(spinner->transform()->eulerAngles().y, 60.0f, 0.01f);
    EXPECT_NEAR(spin->transform()->eulerAngles().y, static_cast<float>(frames), 0.01f);
  }
}

TEST_F(ModifiersTest, SpinnerKeepsGoingPastAFullTurn) {
  eng::GameObject* go = eng::GameObject::Create("Spinner");
  go->AddComponent<Spinner>();
  // The angle reads back within one turn, so 420 degrees shows as 60.
  Step(210);  // 3.5 s: 420 degrees
  EXPECT_NEAR(go->transform()->eulerAngles().y, 60.0f, 0.05f);
}

TEST_F(ModifiersTest, MaterialValueStepsBounceBetweenTheEnds) {
  struct Case {
    float start, min, max, speed;
    std::vector<float> values;  // after frames 1, 2, ...
  };
  // Speed is added once per frame, not per second. In the second row 0.8 + 0.3 is held at 1.0 and
  // the direction turns, giving 0.7 next; later 0.1 - 0.3 is held at 0.0 and 0.3 follows. In the
  // last row 0.5 - 0.5 lands exactly on 0.0, and the value stays there one more frame before it
  // climbs.
  const Case cases[] = {
      {0.0f, 0.0f, 1.0f, 0.1f, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 0.9f, 0.8f}},
      {0.5f, 0.0f, 1.0f, 0.3f, {0.8f, 1.0f, 0.7f, 0.4f, 0.1f, 0.0f, 0.3f}},
      // Above the range the end check flips the sign whichever way it was going, so it rests a frame.
      {2.0f, 0.0f, 1.0f, -0.5f, {1.0f, 1.0f, 0.5f, 0.0f, 0.0f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Fresh();
    std::shared_ptr<eng::Material> shared;
    eng::GameObject* go = Painted("_Glow", c.start, &shared);
    auto* m = AddConfigured<MaterialValueModifier>(go, [&](MaterialValueModifier& v) {
      v.propertyName = "_Glow";
      v.valueMin = c.min;
      v.valueMax = c.max;
      v.speed = c.speed;
    });
    for (size_t i = 0; i < c.values.size(); ++i) {
      Step(1);
      EXPECT_NEAR(m->Value(), c.values[i], 1e-5f) << "frame " << i + 1;
      // The component's value and the drawn material must agree on each frame, so a value that was
      // computed but never written would fail here.
      EXPECT_NEAR(Own(go, "_Glow"), c.values[i], 1e-5f);
    }
    EXPECT_FLOAT_EQ(shared->GetFloat("_Glow"), c.start) << "the shared material is untouched";
  }
}

TEST_F(ModifiersTest, MaterialAnimatorsWithoutTheSlotWarnAndIdle) {
  eng::GameObject* go = Painted("_Glow", 0.0f);
  // Slots count from zero and the renderer was given one material, so slot 2 does not exist.
  AddConfigured<MaterialValueModifier>(go, [](MaterialValueModifier& v) { v.targetMaterialSlot = 2; });
  // This object has no renderer at all, which must end in the same kind of warning rather than a
  // failure.
  AddConfigured<AutoScrollUV>(eng::GameObject::Create("Bare"), [](AutoScrollUV& a) { a.scrollSpeed = {1, 0}; });
  Step(3);
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "MaterialValueModifier on 'Painted' has no material in slot 2"))
      << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "AutoScrollUV on 'Bare' has no material in slot 0")) << log.Dump();
}

TEST_F(ModifiersTest, AutoScrollUVGrowsTheOffsetPerSecondWithoutWrapping) {
  std::shared_ptr<eng::Material> shared;
  eng::GameObject* go = Painted("_Unused", 0.0f, &shared);
  // Set before the scroller is added, because the scroll has to continue from the material's
  // offset instead of starting at zero.
  shared->SetTextureOffset("_MainTex", {0.25f, 0});
  auto* a = AddConfigured<AutoScrollUV>(go, [](AutoScrollUV& s) { s.scrollSpeed = {0.5f, -1.0f}; });
  // 180 frames are 3 s: x goes from 0.25 by 0.5 * 3 to 1.75, and y from 0 by -1 * 3 to -3.
  Step(180);
  EXPECT_NEAR(a->Offset().x, 0.25f + 1.5f, 1e-3f) << "past 1: no wrap";
  EXPECT_NEAR(a->Offset().y, -3.0f, 1e-3f);
  EXPECT_NEAR(go->GetComponent<eng::MeshRenderer>()->material()->GetTextureOffset("_MainTex").x, 1.75f, 1e-3f);
  EXPECT_FLOAT_EQ(shared->GetTextureOffset("_MainTex").x, 0.25f);
}

TEST_F(ModifiersTest, MaterialModifierTintsThroughAPropertyBlock) {
  for (bool random : {false, true}) {
    SCOPED_TRACE(random);
    Fresh();
    // A fixed seed makes the random tint the same on each run.
    eng::Random::InitState(7);
    std::shared_ptr<eng::Material> shared;
    eng::GameObject* go = Painted("_Unused", 0.0f, &shared);
    // Taken before the modifier is added, for the comparison at the end of the pass.
    const eng::Color before = shared->GetColor(MaterialModifier::kMainColor);
    AddConfigured<MaterialModifier>(go, [&](MaterialModifier& m) {
      m.isRandom = random;
      m.mainColor = eng::Color{0.2f, 0.4f, 0.6f, 0.5f};
    });
    eng::MaterialPropertyBlock block;
    // No frame is stepped before this read, so the tint has to be in the block as soon as the
    // component has been added.
    go->GetComponent<eng::MeshRenderer>()->GetPropertyBlock(block);
    const eng::Color tint = block.GetColor(MaterialModifier::kMainColor);
    // In random mode only the hue is free: saturation and value are constants and alpha is 1, even
    // though mainColor asks for 0.5. In fixed mode the given colour passes through with its alpha.
    if (random) {
      float h = 0, s = 0, v = 0;
      eng::Color::RGBToHSV(tint, h, s, v);
      EXPECT_NEAR(s, MaterialModifier::kSaturation, 1e-3f);
      EXPECT_NEAR(v, MaterialModifier::kValue, 1e-3f);
      EXPECT_FLOAT_EQ(tint.a, 1.0f);
    } else {
      EXPECT_FLOAT_EQ(tint.g, 0.4f);
      EXPECT_FLOAT_EQ(tint.a, 0.5f);
    }
    EXPECT_EQ(shared->GetColor(MaterialModifier::kMainColor), before) << "the shared material is untouched";
  }
}

TEST_F(ModifiersTest, ResetChildRotationResetsOnePartPerCollisionFromTheLast) {
  Wall({0, 0, 0});
  eng::GameObject* crate = Crate();
  std::vector<eng::Ref<eng::Transform>> refs, parts;
  for (int i = 0; i < 3; ++i) {
    auto* ref = eng::GameObject::Create("Pose")->transform();
    // The poses are 10, 20 and 30 degrees about z while the parts start at 90 about y, so no part
    // matches its pose before a collision resets it.
    ref->SetLocalEulerAngles({0, 0, 10.0f * static_cast<float>(i + 1)});
    auto* part = eng::GameObject::Create("Part")->transform();
    part->SetLocalEulerAngles({0, 90, 0});
    refs.emplace_back(ref);
    parts.emplace_back(part);
  }
  AddConfigured<ResetChildRotation>(crate, [&](ResetChildRotation& r) {
    r.initChild = refs;
    r.currChild = parts;
  });
  // Counts the parts that have reached their own pose, with a small tolerance for rounding in the
  // rotations.
  auto resetCount = [&] {
    int n = 0;
    for (size_t i = 0; i < parts.size(); ++i)
      n += eng::Quaternion::Angle(parts[i]->localRotation(), refs[i]->localRotation()) < 0.01f ? 1 : 0;
    return n;
  };
  // Two more hits than there are parts: after the third the count must stay at 3, and further
  // collisions must do no harm.
  for (int hit = 1; hit <= 5; ++hit) {
    SCOPED_TRACE(hit);
    // At 10 m/s the crate covers the 3 m to the wall in about 0.3 s, so the impact falls inside
    // the 30 frames. Each launch may reset one part only.
    Launch(crate, {-3, 0, 0}, {10, 0, 0});
    Step(30);
    EXPECT_EQ(resetCount(), std::min(hit, 3));
    // Hit 1 checks index 2 and hit 3 checks index 0. Without this guard, hit 4 would wrap the
    // unsigned index round to a huge number.
    if (hit <= 3) {
      EXPECT_LT(eng::Quaternion::Angle(parts[3 - static_cast<size_t>(hit)]->localRotation(),
                                       refs[3 - static_cast<size_t>(hit)]->localRotation()),
                0.01f)
          << "from the last to the first";
    }
  }
}

TEST_F(ModifiersTest, PresetPositionerStoresAndRestoresLocallyOrInTheWorld) {
  for (bool locally : {true, false}) {
    SCOPED_TRACE(locally);
    Fresh();
    eng::GameObject* parent = eng::GameObject::Create("Parent");
    parent->transform()->SetPosition({0, 5, 0});
    eng::GameObject* go = eng::GameObject::Create("Sign");
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition({1, 0, 0});
    go->transform()->SetLocalScale({2, 2, 2});
    auto* p = AddConfigured<PresetPositioner>(go, [&](PresetPositioner& c) { c.isLocally = locally; });
    // Despite its name this call stores the current pose; restoring happens when the object is
    // switched on again with canSet true.
    p->SetPosition();
    go->transform()->SetLocalPosition({9, 9, 9});
    go->transform()->SetLocalScale({1, 1, 1});
    // Moving the parent after storing tells the two modes apart. The stored world position is (1,
    // 5, 0), which under a parent at y = 7 is (1, -2, 0) locally, while local mode gives (1, 0, 0)
    // back.
    parent->transform()->SetPosition({0, 7, 0});
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localPosition(), eng::Vector3(9, 9, 9)) << "canSet off: left alone";
    p->canSet = true;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localPosition(), locally ? eng::Vector3(1, 0, 0) : eng::Vector3(1, -2, 0));
    // Scale comes back in both modes, not just position.
    EXPECT_EQ(go->transform()->localScale(), eng::Vector3(2, 2, 2));
  }
}

TEST_F(ModifiersTest, PipeInitOpensBothJointsApart) {
  auto* r1 = eng::GameObject::Create("Root1")->transform();
  auto* r2 = eng::GameObject::Create("Root2")->transform();
  AddConfigured<PipeInit>(eng::GameObject::Create("Pipe"), [&](PipeInit& p) {
    p.root1 = r1;
    p.root2 = r2;
  });
  // One frame is enough: the joints are set to their open angles rather than turned there
  // gradually.
  Step(1);
  EXPECT_LT(eng::Quaternion::Angle(r1->localRotation(), eng::Quaternion::Euler({90, 0, 0})), 0.01f);
  EXPECT_LT(eng::Quaternion::Angle(r2->localRotation(), eng::Quaternion::Euler({-90, 0, 0})), 0.01f);
}


TEST_F(ModifiersTest, FlyRandomTargetThrowsItsFruitUpEveryIntervalWithAWholeSidewaysKick) {
  eng::Random::InitState(5);
  eng::GameObject* fruit = Crate();
  auto* rb = fruit->GetComponent<eng::Rigidbody>();
  auto* f = AddConfigured<FlyRandomTarget>(eng::GameObject::Create("Tree"), [&](FlyRandomTarget& t) {
    t.fruta = fruit;
    t.intervalo = 0.5f;
    t.fuerza = 4.0f;
  });
  // 29 frames are 0.48 s, one frame short of the 0.5 s interval. Gravity switching on is the sign
  // of a launch, so the fruit has to start without it.
  Step(29);
  EXPECT_FALSE(rb->useGravity()) << "not before the interval";
  std::set<int> sideways;
  for (int launch = 0; launch < 8; ++launch) {
    SCOPED_TRACE(launch);
    // Clearing gravity and speed makes the next switch mark a new launch, and leaves that launch's
    // kick as the only source of the speed measured below.
    rb->SetUseGravity(false);
    rb->SetVelocity(eng::Vector3::zero());
    ASSERT_TRUE(StepUntil([&] { return rb->useGravity(); }, 31)) << "one every half second";
    Step(1);  // the kick lands with the next physics step
    const eng::Vector3 v = rb->velocity();
    // The tolerance leaves room for the gravity that acts in the same physics step, about 0.16
    // m/s.
    EXPECT_NEAR(v.y, 4.0f, 0.4f) << "fuerza on a 1 kg body";
    EXPECT_NEAR(v.x, std::round(v.x), 1e-3f) << "a whole sideways kick";
    // Whole kicks from -5 to 4 are allowed, both ends included, which makes ten possible values.
    EXPECT_GE(v.x, -5.0f);
    EXPECT_LE(v.x, 4.0f);
    sideways.insert(static_cast<int>(std::lround(v.x)));
  }
  // Eight draws from ten values may repeat, so the test asks only for more than two different
  // ones.
  EXPECT_GT(sideways.size(), 2u) << "drawn at random";
  (void)f;
}

TEST_F(ModifiersTest, LookAtCameraFacesTheWayTheMainCameraFaces) {
  eng::GameObject* cam = eng::GameObject::Create("Camera");
  // The tag is what marks this camera as the main one.
  cam->SetTag("MainCamera");
  cam->AddComponent<eng::Camera>();
  cam->transform()->SetEulerAngles({20, 30, 0});
  eng::GameObject* sign = eng::GameObject::Create("Sign");
  sign->transform()->SetPosition({3, 0, 5});
  sign->AddComponent<LookAtCamera>();
  Step(1);
  // A dot product above 0.9999 keeps the two directions within about 0.8 degrees. The sign stands
  // away from the camera, so turning to point at it would give another direction.
  EXPECT_GT(eng::Vector3::Dot(sign->transform()->forward(), cam->transform()->forward()), 0.9999f);
}

}  // namespace
}  // namespace stretchy::test

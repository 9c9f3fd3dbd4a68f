/*
 * Puts a four-bone ragdoll on the test biped and takes it from alive to dead, frozen and back,
 * checking bodies, bone parents and positions after stepped frames. While alive the bodies are
 * kinematic and the bones keep their normal parents; once dead they are simulated as siblings
 * under the character, and joints must hold them together. Returning to alive has to restore the
 * parents, the rest pose and the pose drivers.
 */
#include "platform/ragdoll/RagdollController.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/platform/ik/BipedRig.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Vector3;
using plat::RagdollState;

// The test biped with four ragdoll bones: pelvis, chest, and the left thigh and shin.
class RagdollControllerTest : public eng::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    rig = std::make_unique<plat::test::BipedRig>();
    eng::GameObject* floor = eng::GameObject::Create("Floor");
    // A unit box centred at -0.5 has its top at y = 0, the level the biped stands on.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->transform()->SetLocalScale({20, 1, 20});
    floor->AddComponent<eng::BoxCollider>();
    eng::GameObject* go = rig->root->gameObject();
    // Switched off while the controller is added and filled in, so that the bone list is complete
    // when the component first wakes.
    go->SetActive(false);
    ragdoll = go->AddComponent<plat::RagdollController>();
    auto bone = [](eng::Transform* t, int parent, Vector3 center, Vector3 size) {
      plat::RagdollBone b;
      b.bone = t;
      b.parent = parent;
      b.center = center;
      b.size = size;
      return b;
    };
    // The parent numbers index this same list, with -1 for the bone that has none: chest and thigh
    // hang on entry 0, the shin on entry 2.
    ragdoll->bones = {bone(rig->pelvis, -1, {0, 0, 0}, {0.4f, 0.2f, 0.25f}),
                      bone(rig->chest, 0, {0, 0.25f, 0}, {0.4f, 0.4f, 0.25f}),
                      bone(rig->ik->leftLeg.upper.Get(), 0, {0, -0.22f, 0}, {0.14f, 0.36f, 0.14f}),
                      bone(rig->ik->leftLeg.mid.Get(), 2, {0, -0.22f, 0}, {0.12f, 0.36f, 0.12f})};
    ragdoll->poseDrivers = {rig->ik};
    go->SetActive(true);
  }
  // Shows how far a joint has come apart. The caller must store anchor[child] in the parent's
  // local space while the pose is still intact; the test does so for children 1 and 3 only.
  float Gap(int child, int parent) const {
    // The joint keeps the child's origin on the parent body at the place it had.
    return Vector3::Distance(ragdoll->bones[child].bone->position(),
                             ragdoll->bones[parent].bone->TransformPoint(anchor[child]));
  }

  std::unique_ptr<plat::test::BipedRig> rig;
  plat::RagdollController* ragdoll = nullptr;
  Vector3 anchor[4];
};

TEST_F(RagdollControllerTest, AliveBodiesFollowThePoseDeadOnesFallLimpFrozenOnesHold) {
  for (size_t i = 0; i < 4; ++i) ASSERT_NE(ragdoll->BodyOf(i), nullptr) << i;
  EXPECT_TRUE(ragdoll->BodyOf(0)->isKinematic());
  // Half a second of frames, long enough for a body under gravity to drop visibly from y = 1.
  Step(30);
  EXPECT_TRUE(rig->pelvis->position() == Vector3(0, 1, 0)) << "alive: nothing falls";
  EXPECT_TRUE(rig->ik->enabled());

  // Taken before the switch to Dead, since the bones still have their undisturbed spacing here.
  anchor[1] = rig->pelvis->InverseTransformPoint(rig->chest->position());
  anchor[3] = rig->ik->leftLeg.upper->InverseTransformPoint(rig->ik->leftLeg.mid->position());
  ragdoll->SetState(RagdollState::Dead);
  EXPECT_EQ(ragdoll->state(), RagdollState::Dead);
  EXPECT_FALSE(rig->ik->enabled()) << "the pose drivers stop while limp";
  EXPECT_EQ(rig->chest->parent(), rig->root) << "bodies are siblings under the character";
  EXPECT_FALSE(ragdoll->BodyOf(0)->isKinematic());
  // 1.5 s for the fall; the pelvis starts at y = 1.
  Step(90);
  EXPECT_LT(rig->pelvis->position().y, 0.6f) << "it went down";
  EXPECT_LT(Gap(1, 0), 0.05f) << "the chest stays on the pelvis";
  EXPECT_LT(Gap(3, 2), 0.05f) << "the shin stays on the thigh";

  ragdoll->SetState(RagdollState::Frozen);
  const Vector3 held = rig->chest->position();
  // A push this strong would throw a simulated chest well away, so an unchanged position after a
  // second shows that the frozen body ignores forces.
  ragdoll->BodyOf(1)->AddForce({0, 50, 0}, eng::ForceMode::Impulse);
  Step(60);
  EXPECT_TRUE(rig->chest->position() == held) << "frozen holds the pose";

  ragdoll->SetState(RagdollState::Alive);
  Step();
  EXPECT_EQ(rig->chest->parent(), rig->pelvis);
  EXPECT_TRUE(rig->pelvis->localPosition() == Vector3(0, 1, 0)) << "back in the rest pose";
  EXPECT_TRUE(rig->ik->enabled());
}

TEST_F(RagdollControllerTest, AHitFlingsTheLimpBody) {
  ragdoll->SetState(RagdollState::Dead);
  // Pushes the chest along +z right after the switch; a kinematic body would not respond to the
  // impulse.
  ragdoll->BodyOf(1)->AddForce({0, 0, 6}, eng::ForceMode::Impulse);
  Step(20);
  EXPECT_GT(rig->chest->position().z, 0.3f) << "flung along the push";
}

TEST_F(RagdollControllerTest, ABoneWithoutATransformIsLeftOutWithAWarning) {
  eng::GameObject* go = eng::GameObject::Create("Broken");
  go->SetActive(false);
  auto* broken = go->AddComponent<plat::RagdollController>();
  // Bone 0 keeps an empty transform while bone 1 names it as its parent. This covers both the bone
  // that is left out and a child whose parent has no body.
  broken->bones.resize(2);
  broken->bones[1].bone = go->transform();
  broken->bones[1].parent = 0;
  go->SetActive(true);
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "RAGDOLL: bone 0 of 'Broken' names no transform")) << log.Dump();
  EXPECT_EQ(broken->BodyOf(0), nullptr);
  broken->SetState(RagdollState::Dead);
  Step(5);
  EXPECT_TRUE(go->transform()->position().IsFinite());
}

}  // namespace

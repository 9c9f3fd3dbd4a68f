/*
 * Exercises the tools that record the pose of a bone hierarchy and put it back. Most tests build a
 * skeleton with MakeSkeleton, pose it from a seed, save, pose it with another seed and load. Take
 * copies the transforms at each stage, and Near compares those copies within a small tolerance.
 * The remaining tests cover the name matching between hierarchies, the pose data's way through a
 * file, and the screenshot key counter.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/math/Quaternion.h"
#include "game/tools/EditLevelPoseData.h"
#include "game/tools/SaveLevelOnEditor.h"
#include "game/tools/SaveLoadPoseManager.h"
#include "game/tools/SaveScreenshot.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::GameObject;
using eng::Quaternion;
using eng::Vector3;

// A 20-bone hierarchy: a spine of 4, each spine bone with a finger chain of 4 (root excluded).
struct Skeleton {
  GameObject* root = nullptr;
  // Holds the 4 spine bones and 16 finger bones but not the root, so index i means the same bone
  // in every skeleton built here.
  std::vector<GameObject*> bones;  // walk order
};

// The suffix goes on every name, so a second skeleton can have the same shape under names that
// still match the first one's.
Skeleton MakeSkeleton(const std::string& suffix) {
  Skeleton s;
  s.root = GameObject::Create("Root" + suffix);
  eng::Transform* spine = s.root->transform();
  for (int i = 0; i < 4; ++i) {
    auto* bone = GameObject::Create("Spine" + std::to_string(i) + suffix, spine);
    s.bones.push_back(bone);
    eng::Transform* parent = bone->transform();
    for (int f = 0; f < 4; ++f) {
      auto* finger = GameObject::Create("Finger" + std::to_string(i) + std::to_string(f) + suffix, parent);
      s.bones.push_back(finger);
      // Each finger hangs under the one before it, making a chain of four and not four siblings.
      parent = finger->transform();
    }
    spine = bone->transform();
  }
  // Walk order is depth first; rebuild it the way the walk goes.
  s.bones.clear();
  // A std::function, because the lambda has to call itself and a lambda stored in auto cannot name
  // itself in its own body.
  std::function<void(eng::Transform*)> collect = [&](eng::Transform* t) {
    for (int i = 0; i < t->childCount(); ++i) {
      s.bones.push_back(t->GetChild(i)->gameObject());
      collect(t->GetChild(i));
    }
  };
  collect(s.root->transform());
  return s;
}

// Derives every transform from the seed, so two seeds give clearly different poses. With seed 1,
// bone 0 has k = 1 and sits at local (0.1, 0.2, -0.05); with seed 5 it sits at (0.5, 0.2, -0.25).
// The root moves and turns too, so a world-space check does not pass merely because the root
// stayed where it was.
void Pose(const Skeleton& s, float seed) {
  s.root->transform()->SetPosition({seed, 1, 0});
  s.root->transform()->SetRotation(Quaternion::Euler({0, seed * 10, 0}));
  for (size_t i = 0; i < s.bones.size(); ++i) {
    float k = seed + static_cast<float>(i);
    s.bones[i]->transform()->SetLocalPosition({0.1f * k, 0.2f, -0.05f * k});
    s.bones[i]->transform()->SetLocalRotation(Quaternion::Euler({k * 7, k * 3, k * 11}));
  }
}

// Keeps both spaces, because each transform type is checked in the space it records. The values
// are copies, so posing the bones again leaves an earlier snapshot as it was.
struct Snapshot {
  std::vector<Vector3> world, local;
  std::vector<Quaternion> worldRot, localRot;
};

Snapshot Take(const Skeleton& s) {
  Snapshot out;
  for (auto* b : s.bones) {
    out.world.push_back(b->transform()->position());
    out.local.push_back(b->transform()->localPosition());
    out.worldRot.push_back(b->transform()->rotation());
    out.localRot.push_back(b->transform()->localRotation());
  }
  return out;
}

bool Near(const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 1e-4f; }
// Rotations are compared by the angle between them and not by component, since q and -q describe
// the same turn.
bool Near(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b) < 0.05f; }

class PoseToolsTest : public eng::test::EngineFixture {
 protected:
  SaveLoadPoseManager* Manager() {
    auto* m = GameObject::Create("Tools")->AddComponent<SaveLoadPoseManager>();
    // The asset is handed a new, empty data object, so each manager starts without recorded
    // entries.
    m->poseData = eng::Asset<EditLevelPoseData>("data/test-pose.json", std::make_shared<EditLevelPoseData>());
    return m;
  }
};

TEST_F(PoseToolsTest, ATwentyBonePoseRoundTripsInPlaceInEveryTransformType) {
  struct Case {
    TransformType type;
    // The flags say which lists the type should fill and whether the comparison is made in world
    // or local space.
    bool positions, rotations, world;
  } cases[] = {
      {TransformType::WORLDSPACE, true, true, true},      {TransformType::LOCALSPACE, true, true, false},
      {TransformType::POSITION, true, false, true},       {TransformType::ROTATION, false, true, true},
      {TransformType::LOCAL_POSITION, true, false, false}, {TransformType::LOCAL_ROTATION, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Drops the skeleton and tools of the previous case, which carry the same names.
    eng::World::Reset();
    Skeleton s = MakeSkeleton("");
    ASSERT_EQ(s.bones.size(), 20u);
    auto* m = Manager();
    m->saveLoadRootObj = s.root;
    m->transformType = c.type;
    Pose(s, 1.0f);
    m->SavePoseTab3();
    // The list for a part the type does not record stays empty instead of holding placeholder
    // entries.
    EXPECT_EQ(m->poseData->position.size(), c.positions ? 20u : 0u);
    EXPECT_EQ(m->poseData->rotation.size(), c.rotations ? 20u : 0u);
    const Snapshot saved = Take(s);
    Pose(s, 5.0f);  // every bone moved and turned elsewhere
    const Snapshot moved = Take(s);
    m->LoadPoseTab3();
    const Snapshot back = Take(s);
    for (size_t i = 0; i < 20; ++i) {
      // Bones are applied parent first, so a world-space pose lands exactly; a local one too.
      if (c.positions) {
        EXPECT_TRUE(Near(c.world ? back.world[i] : back.local[i], c.world ? saved.world[i] : saved.local[i])) << i;
      } else {
        // Compared in local space even for world rotations: turning a parent swings its children
        // through the world although their own local positions are untouched.
        EXPECT_TRUE(Near(back.local[i], moved.local[i])) << "a rotation pose moves nothing: " << i;
      }
      if (c.rotations) {
        EXPECT_TRUE(Near(c.world ? back.worldRot[i] : back.localRot[i], c.world ? saved.worldRot[i] : saved.localRot[i])) << i;
      } else {
        EXPECT_TRUE(Near(back.localRot[i], moved.localRot[i])) << "a position pose turns nothing: " << i;
      }
    }
  }
}

TEST_F(PoseToolsTest, AHierarchyPoseGoesToTheNameMatchesOfAnotherHierarchy) {
  Skeleton source = MakeSkeleton("");
  Skeleton copy = MakeSkeleton(" L");  // "Spine0" matches "Spine0 L"
  Pose(source, 2.0f);
  // Another seed puts the copy elsewhere, so agreement afterwards can only come from loading.
  Pose(copy, 9.0f);
  auto* m = Manager();
  m->savePoseRootObj = source.root;
  for (auto* b : copy.bones) m->loadPoseObjs.push_back(b);
  m->SavePoseTab1();
  m->LoadPoseTab1();
  for (size_t i = 0; i < 20; ++i) EXPECT_TRUE(Near(copy.bones[i]->transform()->position(), source.bones[i]->transform()->position())) << i;
  // The index ends at 20, one for each bone of the hierarchy.
  EXPECT_EQ(m->currIndex, 20);
}

TEST_F(PoseToolsTest, NamesMatchAsAnExpressionFollowedByABlank) {
  auto* hand = GameObject::Create("Hand");
  struct Case {
    const char* candidate;
    bool matches;
  } cases[] = {{"Hand L", true}, {"HandL", false}, {"Left Hand R", true}, {"Hand", false}};
  // The second object's name plus a blank is looked for anywhere in the first: "Left Hand R"
  // contains "Hand ", while "Hand" has no blank after it.
  for (const Case& c : cases)
    EXPECT_EQ(SaveLoadPoseManager::CheckObjectName(*GameObject::Create(c.candidate), *hand), c.matches) << c.candidate;
  // A name that is no valid expression is looked for as text instead of failing.
  EXPECT_TRUE(SaveLoadPoseManager::CheckObjectName(*GameObject::Create("Bone[2 x"), *GameObject::Create("Bone[2")));
}

TEST_F(PoseToolsTest, ListPosesSkipWhatIsMissingOnEitherSide) {
  Skeleton s = MakeSkeleton("");
  Pose(s, 3.0f);
  auto* m = Manager();
  // The first five in walk order are Spine0 and its four fingers.
  for (int i = 0; i < 5; ++i) m->savePoseObjss.push_back(s.bones[i]);
  m->SavePoseTab2();
  ASSERT_EQ(m->poseData->position.size(), 5u);
  // Three receivers for five entries: the rest of the entries are unused, nothing breaks.
  std::vector<GameObject*> receivers = {GameObject::Create("A"), GameObject::Create("B"), GameObject::Create("C")};
  // The names A, B and C match no bone, so this load pairs entries with receivers by their place
  // in the list.
  for (auto* r : receivers) m->loadPoseObjss.push_back(r);
  m->LoadPoseTab2();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(receivers[i]->transform()->position(), s.bones[i]->transform()->position()));

  // A bigger hierarchy than recorded keeps its extra bones; the tool lists it the same way.
  auto* editor = GameObject::Create("Editor")->AddComponent<SaveLevelOnEditor>();
  editor->selfPoseData = eng::Asset<EditLevelPoseData>("data/self.json", std::make_shared<EditLevelPoseData>());
  editor->selfPose = s.root;
  editor->SaveSelfPose();
  // Cutting both lists to ten leaves entries for Spine0, Spine1 and their fingers, as if a smaller
  // hierarchy had been recorded.
  editor->selfPoseData->position.resize(10);
  editor->selfPoseData->rotation.resize(10);
  const Snapshot saved = Take(s);
  Pose(s, 8.0f);
  const Snapshot moved = Take(s);
  editor->LoadSelfPose();
  const Snapshot back = Take(s);
  // The walk counts every bone it visits, including the ten without an entry.
  EXPECT_EQ(editor->currLoadIndex, 20);
  for (size_t i = 0; i < 20; ++i) {
    if (i < 10) {
      EXPECT_TRUE(Near(back.world[i], saved.world[i])) << i;
    } else {
      // Local again: bone 10, Spine2, hangs under Spine1, which did go back, so its world position
      // changes although nothing was applied to it.
      EXPECT_TRUE(Near(back.local[i], moved.local[i])) << "beyond the recorded entries: " << i;
    }
  }
}

TEST_F(PoseToolsTest, APoseDataFileRoundTripsThroughItsAsset) {
  // The process id keeps test processes that run at the same time from sharing one file.
  const auto file = std::filesystem::temp_directory_path() / ("stretchy-pose-" + std::to_string(::getpid()) + ".json");
  auto data = std::make_shared<EditLevelPoseData>();
  data->ApendData({1, 2, 3}, Quaternion::Euler({10, 20, 30}));
  data->ApendData({-4, 5.5f, 0}, Quaternion::identity());
  std::string error;
  ASSERT_TRUE(eng::SaveAsset(eng::Asset<EditLevelPoseData>(file.string(), data), error)) << error;
  // The cache would hand back the same object; read the file as another run would.
  eng::World::Reset();
  auto loaded = eng::Asset<EditLevelPoseData>::Load(file.string() + "", error);
  // Removed before the assertions below, since a failing ASSERT leaves the test at once and would
  // leave the file behind.
  std::filesystem::remove(file);
  ASSERT_TRUE(loaded) << error;
  ASSERT_EQ(loaded->position.size(), 2u);
  EXPECT_TRUE(Near(loaded->position[1], {-4, 5.5f, 0}));
  EXPECT_TRUE(Near(loaded->rotation[0], Quaternion::Euler({10, 20, 30})));
}

TEST_F(PoseToolsTest, TheScreenshotHelperCountsPressesOfC) {
  auto* shot = GameObject::Create("Shot")->AddComponent<SaveScreenshot>();
  EXPECT_EQ(shot->screenFilePrefix, "screenshot_");
  Step();
  for (int i = 0; i < 2; ++i) {
    // Key down and key up each get a frame of their own, so the loop makes two separate presses
    // and not one long one.
    eng::Input::QueueKey(eng::KeyCode::C, true);
    Step();
    eng::Input::QueueKey(eng::KeyCode::C, false);
    Step();
  }
  EXPECT_EQ(shot->screenshotId, 2);
}

}  // namespace

// The arm wears what is equipped: the skin texture on every look mesh, the skin's own object,
// and the hat, mask and pet models at their anchors.
#include "engine/runtime/GameObject.h"
#include "game/meta/ArmSkinChanger.h"
#include "tests/game/meta/MetaContentFixture.h"

namespace meta_test {
namespace {

class ArmSkin : public MetaContentFixture {
 protected:
  // Each call places a new arm and keeps it in the arm field so that a test can destroy it. A
  // missing template gives null, which callers must check before use.
  ArmSkinChanger* MakeArm() {
    arm = Place("templates/Arm.json");
    EXPECT_NE(arm, nullptr);
    return arm ? arm->GetComponent<ArmSkinChanger>() : nullptr;
  }
  eng::GameObject* arm = nullptr;
};

TEST_F(ArmSkin, EquippedSkinIdsDressEveryLookMesh) {
  struct Case {
    int equipped, shown;
    bool ninjaBand, error;
  };
  const int count = static_cast<int>(Data().skinTextures.size());
  // -1 means nothing is equipped and falls back to skin 0. Skin 2 is the one with the ninja band,
  // count is the first id past the list, and count + 3 lies further out. A bad id is still
  // reported by TypeSkin as it stands.
  const Case cases[] = {{-1, 0, false, false}, {2, 2, true, false}, {5, 5, false, false},
                        {count, count, false, true}, {count + 3, count + 3, false, true}};
  for (const Case& c : cases) {
    log.Clear();
    // Must come before MakeArm, because the arm dresses itself from the equipped ids as it is
    // placed.
    PlayerDataManager::SetIdEquipSkin(TypeEquipment::Skin, c.equipped);
    ArmSkinChanger* skin = MakeArm();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->TypeSkin(), c.shown) << c.equipped;
    ASSERT_EQ(skin->renderers.size(), 5u) << "tube, shoulder and the three hand parts";
    for (auto& r : skin->renderers) {
      auto tex = BaseMap(r.Get());
      auto want = c.error ? nullptr : Data().skinTextures[c.shown];  // a bad id changes no texture
      EXPECT_EQ(tex, want) << c.equipped;
    }
    eng::GameObject* band = skin->skinObjects()[2].Get();
    ASSERT_NE(band, nullptr) << "the ninja skin's object is found by name";
    EXPECT_EQ(band->activeSelf(), c.ninjaBand) << c.equipped;
    EXPECT_EQ(log.Contains(eng::LogType::Error, "has invalid id skin " + std::to_string(c.equipped)), c.error);
    // Removed at once, since no frame runs between cases to carry out a delayed destroy.
    eng::Object::DestroyImmediate(arm);
  }
}

TEST_F(ArmSkin, WearsTheEquippedHatMaskAndPetAndPreviewsThenRestores) {
  // Unlocking the hat also equips it: no SetIdEquipSkin call follows for it, yet the arm wears hat
  // 9.
  PlayerDataManager::SetUnlockSkin(TypeEquipment::Hat, 9);
  PlayerDataManager::SetIdEquipSkin(TypeEquipment::Mask, 1);
  PlayerDataManager::SetIdEquipSkin(TypeEquipment::Pet, 3);
  ArmSkinChanger* skin = MakeArm();
  ASSERT_NE(skin, nullptr);
  ASSERT_NE(skin->hatObject(), nullptr);
  EXPECT_EQ(skin->WornHat(), 9);
  EXPECT_EQ(skin->hatObject()->transform()->parent(), skin->hatAnchor.Get());
  // Only the start of the name is compared, so a suffix on the copied model's name does no harm.
  EXPECT_EQ(skin->hatObject()->name().rfind("Hat_9", 0), 0u) << skin->hatObject()->name();
  EXPECT_EQ(skin->maskObject()->transform()->parent(), skin->maskAnchor.Get());
  EXPECT_EQ(skin->petObject()->transform()->parent(), skin->petAnchor.Get());

  skin->Change(TypeEquipment::Hat, 2);  // a preview in the shop
  // -1 takes the mask off and leaves no object. Change touches only what is worn, not the stored
  // choice, which is why Init can bring back hat 9 and mask 1.
  skin->Change(TypeEquipment::Mask, -1);
  EXPECT_EQ(skin->WornHat(), 2);
  EXPECT_EQ(skin->maskObject(), nullptr);
  skin->Init();  // the shop closes: back to what is equipped
  EXPECT_EQ(skin->WornHat(), 9);
  EXPECT_EQ(skin->WornMask(), 1);
  EXPECT_THROW(skin->Change(TypeEquipment::LevelBonus, 0), std::out_of_range);
}

TEST_F(ArmSkin, ChangeTexturePastTheMaterialsWritesSlotZero) {
  ArmSkinChanger* skin = MakeArm();
  eng::Renderer* tube = skin->renderers[0].Get();
  // With a single material the only valid index is 0, so the 1 passed below is just past the end.
  ASSERT_EQ(tube->materialCount(), 1);
  skin->ChangeTexture(tube, Data().skinTextures[7], 1);
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "Material Id is out of range, using material index 0"));
  EXPECT_EQ(BaseMap(tube, 0), Data().skinTextures[7]);
}

}  // namespace
}  // namespace meta_test

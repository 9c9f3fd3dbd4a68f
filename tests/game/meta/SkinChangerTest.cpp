// A character's look: the player wears the equipped items (and never goes bare-headed), the
// others draw theirs; bad ids are logged and leave nothing worn.
#include "engine/math/Random.h"
#include "game/meta/Character.h"
#include "game/meta/Pet.h"
#include "game/meta/SkinChanger.h"
#include "tests/game/meta/MetaContentFixture.h"

namespace meta_test {
namespace {

// Builds characters from the shipped template, so the checks run against the real skin table and
// head bone.
class CharacterLook : public MetaContentFixture {
 protected:
  SkinChanger* Make(bool player) {
    eng::GameObject* go = Place("templates/MiniCharacter.json");
    EXPECT_NE(go, nullptr);
    if (!go) return nullptr;
    // The flag has to be set before the first step, because Start reads it to choose between the
    // equipped items and a random look.
    go->GetComponent<Character>()->IsPlayer = player;
    Step(1);  // Start dresses it
    return go->GetComponent<SkinChanger>();
  }
};

TEST_F(CharacterLook, ThePlayerWearsTheEquippedItems) {
  // The equipped ids are stored before the character exists, since it is dressed during Make.
  PlayerDataManager::SetIdEquipSkin(TypeEquipment::Skin, 4);
  PlayerDataManager::SetIdEquipSkin(TypeEquipment::Mask, 2);
  PlayerDataManager::SetIdEquipSkin(TypeEquipment::Pet, 1);
  SkinChanger* s = Make(true);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->TypeSkin(), 4);
  for (auto& r : s->renderers) EXPECT_EQ(BaseMap(r.Get()), Data().skinTextures[4]);
  ASSERT_NE(s->mask(), nullptr);
  EXPECT_EQ(s->mask()->transform()->parent(), s->headBone());
  EXPECT_EQ(s->PetId(), 1);
  Pet* pet = s->GetComponent<Character>()->pet();
  ASSERT_NE(pet, nullptr) << "the owner places the pet its look asked for";
  // rfind with position 0 is a prefix test, so anything appended to the pet's name does not
  // matter.
  EXPECT_EQ(pet->gameObject()->name().rfind("Pet_1", 0), 0u);
}

TEST_F(CharacterLook, NoHatEquippedIsTheBasicHatForThePlayerOnly) {
  SkinChanger* player = Make(true);
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->hat(), nullptr);
  EXPECT_EQ(player->TypeHat(), SkinChanger::kPlayerDefaultHat);
  // The default hat's id is also its child index under the head bone, so reordering those children
  // in the template would break this.
  EXPECT_EQ(player->hat(), player->headBone()->GetChild(SkinChanger::kPlayerDefaultHat)->gameObject());
  EXPECT_TRUE(player->hat()->activeSelf());
  SkinChanger* other = Make(false);
  // This character may have drawn a hat at Start, so -1 also has to take off one already worn.
  other->ChangeHat(-1);
  EXPECT_EQ(other->hat(), nullptr);
  EXPECT_EQ(other->TypeHat(), -1);
}

TEST_F(CharacterLook, BadIdsAreLoggedAndWearNothing) {
  SkinChanger* s = Make(false);
  ASSERT_NE(s, nullptr);
  const std::string name = s->gameObject()->name();
  s->ChangeHat(18);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, name + " has invalid hat id 18"));
  EXPECT_EQ(s->hat(), nullptr);
  s->Change(TypeEquipment::Pet, 99);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Pet"));
  EXPECT_TRUE(log.Contains(eng::LogType::Error, name + " has invalid pet id 99"));
  EXPECT_EQ(s->PetId(), -1);
  // The size of the table is the first id past its end. The 15 in the expected message ties the
  // test to a table of 15 skins, so adding a skin means changing that text.
  s->ChangeSkin(static_cast<int>(Data().skinTextures.size()));
  EXPECT_TRUE(log.Contains(eng::LogType::Error, name + " has invalid id skin 15"));
  // An equipment type that is not worn throws, unlike a bad id of a known type, which is only
  // logged.
  EXPECT_THROW(s->Change(TypeEquipment::LevelBonus, 0), std::out_of_range);
}

TEST_F(CharacterLook, OthersDrawARandomLookFromTheirLists) {
  // The base fixture does not seed the generator, so this keeps the draws the same on each run.
  eng::Random::InitState(7);
  int hats = 0;
  for (int i = 0; i < 12; ++i) {
    SkinChanger* s = Make(false);
    ASSERT_NE(s, nullptr);
    EXPECT_GE(s->TypeSkin(), 0);
    EXPECT_LT(s->TypeSkin(), static_cast<int>(Data().skinTextures.size()));
    if (s->hat()) ++hats;
  }
  // At one in three, twelve bare heads in a row have a chance of about 0.8 percent. The fixed seed
  // keeps that from failing the test now and then.
  EXPECT_GT(hats, 0);
  EXPECT_LT(hats, 12) << "about one in three wears a hat";
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

}  // namespace
}  // namespace meta_test

// The authored equipment data: every list the code indexes by id is complete and loads.
#include "engine/render/Sprite.h"
#include "game/meta/DataRewardEndGame.h"
#include "game/meta/DataShopSkin.h"
#include "game/meta/DataTexture.h"
#include "game/meta/Skin.h"
#include "game/meta/TypeHat.h"
#include "game/meta/TypePet.h"
#include "tests/game/meta/MetaContentFixture.h"

namespace meta_test {
namespace {

using EquipmentData = MetaContentFixture;

TEST_F(EquipmentData, EveryItemHasItsModelTextureAndIcon) {
  DataTextureSkin& d = Data();
  // Ids are used directly as list indexes, so a list shorter than its count would leave the last
  // items without an entry.
  EXPECT_EQ(d.skinTextures.size(), size_t(kSkinCount));
  EXPECT_EQ(d.skinObjectName.size(), d.skinTextures.size()) << "the skin object list covers every skin";
  EXPECT_EQ(d.Hats.size(), size_t(kTypeHatCount));
  EXPECT_EQ(d.pets.size(), size_t(kTypePetCount));
  for (const auto& t : d.skinTextures) EXPECT_FALSE(t->isPlaceholder()) << t->name();
  for (TypeEquipment kind : {TypeEquipment::Mask, TypeEquipment::Hat, TypeEquipment::Skin, TypeEquipment::Pet}) {
    const auto& shop = DataShopSkin::Get()->GetDataShop(kind);
    EXPECT_FALSE(shop.empty()) << TypeEquipmentName(kind);
    for (const DataShop& item : shop) {
      auto icon = d.GetIcon(kind, item.idSkin);
      ASSERT_TRUE(icon) << TypeEquipmentName(kind) << " " << item.idSkin;
      EXPECT_FALSE(icon->texture()->isPlaceholder()) << TypeEquipmentName(kind) << " " << item.idSkin;
      // A skin is a texture on the arm's meshes, so only masks, hats and pets are checked for a
      // model, by making a copy of each.
      if (kind != TypeEquipment::Skin) {
        EXPECT_TRUE(eng::Instantiate(d.GetModel(kind, item.idSkin)));
      }
      EXPECT_NE(item.typeUnlock, 0) << "every shop item can be unlocked somehow";
    }
  }
  // Catches loads that report a problem only in the log and would pass the checks above.
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

TEST_F(EquipmentData, LookUpsOutsideTheListsYieldNoPicture) {
  DataTexture& t = *DataTexture::Get();
  // The count is the first id past the end and -1 lies just before the start, so both edges are
  // covered.
  EXPECT_FALSE(t.GetIconHat(kTypeHatCount));
  EXPECT_FALSE(t.GetIconPet(-1));
  EXPECT_TRUE(t.GetIconSkin(0));
  EXPECT_EQ(t.GetBackgroundIcon(true), t.ListSprBgItemShops[1]);
  // The two flags index their lists in opposite ways: true picks entry 1 for the background but
  // entry 0 for the key.
  EXPECT_EQ(t.GetIconKey(true), t.ListIconSprKey[0]);
  EXPECT_FALSE(Data().GetIcon(TypeEquipment::Hat, kTypeHatCount));
  EXPECT_FALSE(Data().GetIcon(static_cast<TypeEquipment>(9), 0));
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "typeEquipment"));
}

TEST_F(EquipmentData, RewardTrackNamesOnlyRealItems) {
  const auto& track = DataRewardEndGame::Get()->Datas;
  ASSERT_FALSE(track.empty());
  for (const RewardEndGame& r : track) {
    EXPECT_GE(r.NumberWin, 1);
    // This gold stands in for a prize the player already owns, so zero would make that reward
    // worth nothing.
    EXPECT_GT(r.NumberCoinReplace, 0);
    // GetIcon yields nothing for an id outside its list, which makes it a test that the item
    // exists.
    EXPECT_TRUE(Data().GetIcon(r.Type, r.Id)) << TypeEquipmentName(r.Type) << " " << r.Id;
  }
}

}  // namespace
}  // namespace meta_test

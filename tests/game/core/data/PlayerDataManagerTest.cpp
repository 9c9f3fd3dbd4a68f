/*
 * Pins down how player data is kept in the preferences store: first-run defaults, key names, the
 * integer form of flags, and which wallet changes are announced. Several checks write on one side
 * and read on the other, through PlayerDataManager and through PlayerPrefs, so a renamed key fails
 * here instead of losing saved progress. The wallet test changes amounts through Profile and
 * listens on the manager's callback.
 */
#include "engine/store/PlayerPrefs.h"
#include "game/core/data/Profile.h"
#include "tests/game/core/progression/ProgressionFixture.h"

namespace stretchy::test {
namespace {

using PlayerDataTest = ProgressionFixture;

TEST_F(PlayerDataTest, FirstRunDefaults) {
  EXPECT_EQ(PlayerDataManager::GetGold(), 0);
  EXPECT_EQ(PlayerDataManager::GetKey(), 0);
  EXPECT_TRUE(PlayerDataManager::GetSoundSetting());
  EXPECT_TRUE(PlayerDataManager::GetMusicSetting());
  EXPECT_TRUE(PlayerDataManager::GetVibrationSetting());
  EXPECT_TRUE(PlayerDataManager::GetFreeSpin());
  for (TypeEquipment t : {TypeEquipment::Mask, TypeEquipment::Hat, TypeEquipment::Skin, TypeEquipment::Pet})
    EXPECT_EQ(PlayerDataManager::GetIdEquipSkin(t), -1);
  EXPECT_FALSE(PlayerDataManager::GetUnlockLevelBonus());
  EXPECT_EQ(PlayerDataManager::Instance()->GetNumberWatchDailyVideo(), PlayerDataManager::Instance()->numberSpinDaily);
  EXPECT_EQ(Fresh()->DisplayLevel(), 1);
}

TEST_F(PlayerDataTest, KeysAndFlagRules) {
  PlayerDataManager::SetUnlockSkin(TypeEquipment::Hat, 4);
  // The key joins a prefix, the type's name and the id. The fallback of -9 is never stored, so a
  // missing key cannot pass for a value.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("DataTypeSkinHat4", -9), 1);
  // Unlocking a skin also equips it.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("DataEquipSkinHat", -9), 4);
  EXPECT_TRUE(PlayerDataManager::GetUnlockSkin(TypeEquipment::Hat, 4));

  // Storing 2 separates the two ways of reading a flag: the first four count it as false, FreeSpin
  // as true. Unifying the getters would break one group.
  struct Flag {
    const char* key;
    bool (*read)();
    bool whenTwo;
  };
  const Flag flags[] = {{"SoundSetting", PlayerDataManager::GetSoundSetting, false},
                        {"MusicSetting", PlayerDataManager::GetMusicSetting, false},
                        {"VibrationSetting", PlayerDataManager::GetVibrationSetting, false},
                        {"UnlockLevelBonus", PlayerDataManager::GetUnlockLevelBonus, false},
                        {"FreeSpin", PlayerDataManager::GetFreeSpin, true}};
  for (const Flag& f : flags) {
    eng::PlayerPrefs::SetInt(f.key, 2);
    EXPECT_EQ(f.read(), f.whenTwo) << f.key << " stored as 2";
  }
  PlayerDataManager::SetSoundSetting(false);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("SoundSetting", -1), 0);
}

TEST_F(PlayerDataTest, WalletNotifiesTheTopBar) {
  Profile profile;
  std::vector<TypeItem> notes;
  PlayerDataManager::Instance()->actionUITop = [&](TypeItem t) { notes.push_back(t); };
  // Gold ends at 150 - 50 = 100 with a note for each change. Keys end at 3 + 1 - 2 = 2, and only
  // the +1 adds a note.
  profile.AddGold(150, "level_win");
  profile.AddGold(-50, "shop");
  profile.AddKey(3, "chest");
  profile.AddKey(1, "level");
  profile.AddKey(-2, "chest");
  EXPECT_EQ(profile.GetGold(), 100);
  EXPECT_EQ(profile.GetKey(), 2);
  EXPECT_EQ(notes, (std::vector<TypeItem>{TypeItem::Coin, TypeItem::Coin, TypeItem::Key}))
      << "keys notify only for a single added key";
}

}  // namespace
}  // namespace stretchy::test

/*
 * Reads and writes the game's saved values through PlayerPrefs, one key per value, with the
 * default supplied at the read. The progression record is the exception and goes through
 * DataLevelStore. Awake registers the component as the shared instance and clears that store, and
 * OnDestroy withdraws the registration. Most accessors are static and need no live instance; the
 * daily video count does, because its default is a field of the component.
 */
#include "game/core/data/PlayerDataManager.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/Ref.h"
#include "engine/store/PlayerPrefs.h"

using eng::PlayerPrefs;

namespace {

// Builds a key from prefix, type name and id: for a type named X and id 3, "DataTypeSkin" gives
// "DataTypeSkinX3". Changing a prefix or a type's name leaves values saved under the old key
// unread.
std::string SkinKey(const char* prefix, TypeEquipment type, int id) {
  return std::string(prefix) + TypeEquipmentName(type) + std::to_string(id);
}
// Has no id, because a single equipped skin is stored for each type.
std::string EquipKey(TypeEquipment type) { return std::string("DataEquipSkin") + TypeEquipmentName(type); }

}  // namespace

void PlayerDataManager::Awake() {
  // The latest manager to wake becomes the instance, replacing an earlier one.
  instance_ = this;
  DataLevelStore::Clear();
}

void PlayerDataManager::OnDestroy() {
  // A manager that has already been replaced must not clear its successor's registration, hence
  // the check.
  if (instance_.Get() == this) instance_.Reset();
}

// ============================================================ progression record

void PlayerDataManager::SetDataLevel(std::shared_ptr<IDataLevel> dataLevel) { DataLevelStore::Set(std::move(dataLevel)); }

std::shared_ptr<IDataLevel> PlayerDataManager::GetDataLevel(const LevelConstraint& levelConstraint) {
  return DataLevelStore::Load(levelConstraint);
}

// ============================================================ equipment

bool PlayerDataManager::GetUnlockSkin(TypeEquipment type, int id) {
  // A skin that was never stored reads as 0, that is, locked.
  return PlayerPrefs::GetInt(SkinKey("DataTypeSkin", type, id), 0) != 0;
}

void PlayerDataManager::SetUnlockSkin(TypeEquipment type, int id) {
  PlayerPrefs::SetInt(SkinKey("DataTypeSkin", type, id), 1);
  // Unlocking also equips: the new skin replaces whatever was equipped for this type.
  SetIdEquipSkin(type, id);
}

// Gives -1 when nothing was ever equipped for the type, so callers must not use the result as an
// id unchecked.
int PlayerDataManager::GetIdEquipSkin(TypeEquipment type) { return PlayerPrefs::GetInt(EquipKey(type), -1); }
void PlayerDataManager::SetIdEquipSkin(TypeEquipment type, int id) { PlayerPrefs::SetInt(EquipKey(type), id); }

int PlayerDataManager::GetNumberWatchVideoSkin(TypeEquipment type, int id) {
  return PlayerPrefs::GetInt(SkinKey("DataNumberWatchVideo", type, id), 0);
}
// Stores the number as the new total; a caller counting one more video must read, add and write
// back.
void PlayerDataManager::SetNumberWatchVideoSkin(TypeEquipment type, int id, int number) {
  PlayerPrefs::SetInt(SkinKey("DataNumberWatchVideo", type, id), number);
}

// ============================================================ simple values

int PlayerDataManager::GetGold() { return PlayerPrefs::GetInt("GOLD", 0); }
// Replaces the total and tells nobody. Profile::AddGold does the adding and notifies the top bar,
// so a direct call here leaves listeners uninformed.
void PlayerDataManager::SetGold(int count) { PlayerPrefs::SetInt("GOLD", count); }
int PlayerDataManager::GetKey() { return PlayerPrefs::GetInt("KEY", 0); }
void PlayerDataManager::SetKey(int count) { PlayerPrefs::SetInt("KEY", count); }

int PlayerDataManager::GetCurrentIndexRewardEndGame() { return PlayerPrefs::GetInt("CurrentRewardEndGame", 0); }
void PlayerDataManager::SetCurrentIndexRewardEndGame(int index) { PlayerPrefs::SetInt("CurrentRewardEndGame", index); }
int PlayerDataManager::GetProcessReceiveRewardEndGame() { return PlayerPrefs::GetInt("ProcessReceiveEndGame", 0); }
void PlayerDataManager::SetProcessReceiveRewardEndGame(int number) {
  PlayerPrefs::SetInt("ProcessReceiveEndGame", number);
}

// The field counts only until a number is stored. With numberSpinDaily at 3 and no entry this
// gives 3; after a 0 is stored it gives 0, and changing the field no longer matters.
int PlayerDataManager::GetNumberWatchDailyVideo() const {
  return PlayerPrefs::GetInt("NumberWatchDailyVideo", numberSpinDaily);
}
void PlayerDataManager::SetNumberWatchDailyVideo(int number) { PlayerPrefs::SetInt("NumberWatchDailyVideo", number); }
// A missing entry counts as 1, so the free spin is available until SetFreeSpin(false) is called.
bool PlayerDataManager::GetFreeSpin() { return PlayerPrefs::GetInt("FreeSpin", 1) > 0; }
void PlayerDataManager::SetFreeSpin(bool isFree) { PlayerPrefs::SetInt("FreeSpin", isFree ? 1 : 0); }
int PlayerDataManager::GetNumberWatchVideoSpin() { return PlayerPrefs::GetInt("NumberWatchVideoSpin", 0); }
void PlayerDataManager::SetNumberWatchVideoSpin(int count) { PlayerPrefs::SetInt("NumberWatchVideoSpin", count); }
std::string PlayerDataManager::GetTimeLoginSpinFreeWheel() { return PlayerPrefs::GetString("TimeSpinFreeWheel", ""); }
// The text is stored as given, without parsing, so writer and reader must agree on the time
// format.
void PlayerDataManager::SetTimeLoginSpinFreeWheel(const std::string& time) {
  PlayerPrefs::SetString("TimeSpinFreeWheel", time);
}
std::string PlayerDataManager::GetTimeLoginSpinVideo() { return PlayerPrefs::GetString("TimeLoginSpinVideo", ""); }
void PlayerDataManager::SetTimeLoginSpinVideo(const std::string& time) {
  PlayerPrefs::SetString("TimeLoginSpinVideo", time);
}

// Sound, music and vibration are on by default, and only a stored 1 reads as on.
bool PlayerDataManager::GetSoundSetting() { return PlayerPrefs::GetInt("SoundSetting", 1) == 1; }
void PlayerDataManager::SetSoundSetting(bool isOn) { PlayerPrefs::SetInt("SoundSetting", isOn ? 1 : 0); }
bool PlayerDataManager::GetMusicSetting() { return PlayerPrefs::GetInt("MusicSetting", 1) == 1; }
void PlayerDataManager::SetMusicSetting(bool isOn) { PlayerPrefs::SetInt("MusicSetting", isOn ? 1 : 0); }
bool PlayerDataManager::GetVibrationSetting() { return PlayerPrefs::GetInt("VibrationSetting", 1) == 1; }
void PlayerDataManager::SetVibrationSetting(bool isOn) { PlayerPrefs::SetInt("VibrationSetting", isOn ? 1 : 0); }

void PlayerDataManager::SetNumberPlay(int num) { PlayerPrefs::SetInt("NumberPlay", num); }
int PlayerDataManager::GetNumberPlay() { return PlayerPrefs::GetInt("NumberPlay", 0); }
std::string PlayerDataManager::GetTimeLoginOpenGift() { return PlayerPrefs::GetString("TimeLoginOpenGift", ""); }
void PlayerDataManager::SetTimeLoginOpenGift(const std::string& time) {
  PlayerPrefs::SetString("TimeLoginOpenGift", time);
}
// Takes a number though the getter gives a bool: only 1 reads back as unlocked, so a status of 0
// or 2 both read as locked.
void PlayerDataManager::SetUnlockLevelBonus(int status) { PlayerPrefs::SetInt("UnlockLevelBonus", status); }
bool PlayerDataManager::GetUnlockLevelBonus() { return PlayerPrefs::GetInt("UnlockLevelBonus", 0) == 1; }
void PlayerDataManager::SetCurrentLevelStory(int levelIndex) { PlayerPrefs::SetInt("CurrentLevelStory", levelIndex); }
int PlayerDataManager::GetCurrentLevelStory() { return PlayerPrefs::GetInt("CurrentLevelStory", 0); }

ENG_REGISTER(PlayerDataManager);

#pragma once
// The typed front of the key-value store for the game's core data. Every setter writes through
// at once; only the current progression record is kept in memory.
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/core/data/TypeItem.h"
#include "game/core/progression/DataLevelStore.h"
#include "game/meta/TypeEquipment.h"

class IDataLevel;
class LevelConstraint;

class PlayerDataManager : public eng::MonoBehaviour {
  ENG_REFLECT(PlayerDataManager, eng::MonoBehaviour, FIELDS(numberSpinDaily));

 public:
  static PlayerDataManager* Instance() { return instance_.Get(); }

  // The top bar listens here for gold and key changes.
  std::function<void(TypeItem)> actionUITop;
  // Default of the daily video spins, from the lucky wheel table once that exists.
  int numberSpinDaily = 3;

  void Awake() override;
  void OnDestroy() override;

  // ---- progression record ----
  static void SetDataLevel(std::shared_ptr<IDataLevel> dataLevel);
  static std::shared_ptr<IDataLevel> GetDataLevel(const LevelConstraint& levelConstraint);
  static std::shared_ptr<IDataLevel> CurrentDataLevel() { return DataLevelStore::Current(); }
  // Key under which an unreadable record is kept before a fresh one replaces it.
  static constexpr const char* kBrokenDataLevelKey = DataLevelStore::kBrokenKey;

  // ---- equipment ----
  static bool GetUnlockSkin(TypeEquipment type, int id);
  static void SetUnlockSkin(TypeEquipment type, int id);
  static int GetIdEquipSkin(TypeEquipment type);
  static void SetIdEquipSkin(TypeEquipment type, int id);
  static int GetNumberWatchVideoSkin(TypeEquipment type, int id);
  static void SetNumberWatchVideoSkin(TypeEquipment type, int id, int number);

  // ---- wallet ----
  static int GetGold();
  static void SetGold(int count);
  static int GetKey();
  static void SetKey(int count);

  // ---- end-of-level rewards ----
  static int GetCurrentIndexRewardEndGame();
  static void SetCurrentIndexRewardEndGame(int index);
  static int GetProcessReceiveRewardEndGame();
  static void SetProcessReceiveRewardEndGame(int number);

  // ---- lucky wheel ----
  int GetNumberWatchDailyVideo() const;
  static void SetNumberWatchDailyVideo(int number);
  static bool GetFreeSpin();
  static void SetFreeSpin(bool isFree);
  static int GetNumberWatchVideoSpin();
  static void SetNumberWatchVideoSpin(int count);
  static std::string GetTimeLoginSpinFreeWheel();
  static void SetTimeLoginSpinFreeWheel(const std::string& time);
  static std::string GetTimeLoginSpinVideo();
  static void SetTimeLoginSpinVideo(const std::string& time);

  // ---- settings ----
  static bool GetSoundSetting();
  static void SetSoundSetting(bool isOn);
  static bool GetMusicSetting();
  static void SetMusicSetting(bool isOn);
  static bool GetVibrationSetting();
  static void SetVibrationSetting(bool isOn);

  // ---- the rest ----
  static void SetNumberPlay(int num);
  static int GetNumberPlay();
  static std::string GetTimeLoginOpenGift();
  static void SetTimeLoginOpenGift(const std::string& time);
  static void SetUnlockLevelBonus(int status);
  static bool GetUnlockLevelBonus();
  static void SetCurrentLevelStory(int levelIndex);
  static int GetCurrentLevelStory();

 private:
  static inline eng::Ref<PlayerDataManager> instance_;
};

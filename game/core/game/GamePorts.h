#pragma once
// What the game controller asks of parts built elsewhere (analytics, ads, sound, the house,
// the free-skin and bonus offers, the story screens). Each part installs its implementation when
// it starts; until then the defaults do nothing, so the loop runs with any subset of them.
class LevelManager;
enum class LevelResult : int;

class IGameAnalyticsPort {
 public:
  virtual ~IGameAnalyticsPort() = default;
  virtual void LogTapToPlay() {}
  virtual void LogEndGameWin(int /*level*/) {}
  virtual void LogEndGameLose(int /*level*/) {}
};

class IGameAdsPort {
 public:
  virtual ~IGameAdsPort() = default;
  virtual void Init() {}
  virtual void LoadBannerAds() {}
};

class IGameSoundPort {
 public:
  virtual ~IGameSoundPort() = default;
  virtual void EnableCollisionSound() {}
  virtual void StopCollisionSound() {}
  virtual void PlayLobbyMusic() {}
  virtual void StopLobbyMusic() {}
  virtual void PlayGameMusic() {}
  virtual void StopGameMusic() {}
  virtual void PlayResultSound(LevelResult) {}
  virtual void StopResultSound(LevelResult) {}
};

class IGameMetaPort {
 public:
  virtual ~IGameMetaPort() = default;
  // Free-skin offer (shop): pick a skin for the level's arm to try; whether there is one.
  virtual void TryNewSkin(LevelManager&) {}
  virtual bool IsTryNewSkin() { return false; }
  virtual void OpenFreeSkinOffer() {}
  // House quests.
  virtual void AddNewHSQuest() {}
  virtual void UpgradeCurrHSQuest() {}
  // Bonus-level offer for a locked bonus level; false when nobody offers it (the lobby opens).
  virtual bool OpenBonusLevelOffer() { return false; }
  // Lobby entry points whose screens live with the house and story parts.
  virtual void OpenHouse(bool /*questMode*/) {}
  virtual void OpenStory() {}
  virtual bool HouseQuestHasNotify() { return false; }
  virtual void SetStoryLevelSelectBadge(bool /*shown*/) {}
};

class GamePorts {
 public:
  static IGameAnalyticsPort& analytics() { return *Or(analytics_, defaultAnalytics_); }
  static IGameAdsPort& ads() { return *Or(ads_, defaultAds_); }
  static IGameSoundPort& sound() { return *Or(sound_, defaultSound_); }
  static IGameMetaPort& meta() { return *Or(meta_, defaultMeta_); }
  static bool hasSound() { return sound_ != nullptr; }
  static void SetAnalytics(IGameAnalyticsPort* p) { analytics_ = p; }
  static void SetAds(IGameAdsPort* p) { ads_ = p; }
  static void SetSound(IGameSoundPort* p) { sound_ = p; }
  static void SetMeta(IGameMetaPort* p) { meta_ = p; }

 private:
  template <typename T> static T* Or(T* set, T& fallback) { return set ? set : &fallback; }
  static inline IGameAnalyticsPort* analytics_ = nullptr;
  static inline IGameAdsPort* ads_ = nullptr;
  static inline IGameSoundPort* sound_ = nullptr;
  static inline IGameMetaPort* meta_ = nullptr;
  static inline IGameAnalyticsPort defaultAnalytics_;
  static inline IGameAdsPort defaultAds_;
  static inline IGameSoundPort defaultSound_;
  static inline IGameMetaPort defaultMeta_;
};

#pragma once
// Shared helpers: clock text, stored time stamps and the daily-reset test, small rewards, and
// the names the game shares: stored keys, ad placements, resource paths.
//
// Time stamps are stored as local time in one text form, "yyyy-MM-dd HH:mm:ss"
// (e.g. "2026-12-22 19:30:05"); FormatDateTime writes it and ParseDateTime reads it back.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Helper {
 public:
  using Clock = std::chrono::system_clock;
  using TimePoint = Clock::time_point;

  // "05:07", or "05M 07S" with isSpaceSpecial. Negative values read as 0.
  static std::string FormatTime(int minute, int second, bool isSpaceSpecial);
  // "03:25", or "03H 25M" with isSpaceSpecial.
  static std::string FormatTimeIgnoreSecond(int hour, int minute, bool isSpaceSpecial);

  // 100 to 249 gold, from the game's random generator.
  static int GetRandomGoldReward();

  // True for empty or unreadable text (so a missing stamp grants the daily reset), else true
  // once 24 hours have passed since local midnight of the stamp's date: yesterday 23:59 is a
  // new day at 00:00. isUnbiasedTime is accepted for callers and not used.
  static bool CheckNewDay(std::string_view stringTimeCheck, bool isUnbiasedTime);
  static bool CheckNewDay(std::string_view stringTimeCheck, bool isUnbiasedTime, TimePoint now);

  // Local time in the stored form, to the second.
  static std::string FormatDateTime(TimePoint time);
  // Exactly the stored form with a real calendar date; anything else is nullopt.
  static std::optional<TimePoint> ParseDateTime(std::string_view text);
  static std::string NowText();
  static TimePoint Now();

  // Replaces the wall clock behind Now; an empty function restores it.
  static void SetClockForTests(std::function<TimePoint()> clock);

  // ---- stored key names (PlayerPrefs) ----
  // A "...Prefix" key is followed directly, without separator, by its parts: an equipment type
  // name ("Mask", "Hat", "Skin", "Pet", "LevelBonus"), an ad format name, or a decimal number.
  static constexpr const char* KeyDataLevel = "DataLevel";
  static constexpr const char* KeyDataTypeSkinPrefix = "DataTypeSkin";                  // + type + id
  static constexpr const char* KeyDataEquipSkinPrefix = "DataEquipSkin";                // + type
  static constexpr const char* KeyDataNumberWatchVideoPrefix = "DataNumberWatchVideo";  // + type + id
  static constexpr const char* KeyGold = "GOLD";
  static constexpr const char* KeyKeys = "KEY";
  static constexpr const char* KeyCurrentRewardEndGame = "CurrentRewardEndGame";
  static constexpr const char* KeyProcessReceiveEndGame = "ProcessReceiveEndGame";
  static constexpr const char* KeyNumberWatchDailyVideo = "NumberWatchDailyVideo";
  static constexpr const char* KeyFreeSpin = "FreeSpin";
  static constexpr const char* KeyNumberWatchVideoSpin = "NumberWatchVideoSpin";
  static constexpr const char* KeyTimeSpinFreeWheel = "TimeSpinFreeWheel";
  static constexpr const char* KeyTimeLoginSpinVideo = "TimeLoginSpinVideo";
  static constexpr const char* KeySoundSetting = "SoundSetting";
  static constexpr const char* KeyMusicSetting = "MusicSetting";
  static constexpr const char* KeyVibrationSetting = "VibrationSetting";
  static constexpr const char* KeyNumberPlay = "NumberPlay";
  static constexpr const char* KeyTimeLoginOpenGift = "TimeLoginOpenGift";
  static constexpr const char* KeyUnlockLevelBonus = "UnlockLevelBonus";
  static constexpr const char* KeyCurrentLevelStory = "CurrentLevelStory";
  static constexpr const char* KeyOnVibration = "OnVibration";
  static constexpr const char* KeyShowRate = "showRate";
  // The analytics once-only flags share their event's name, spelling included.
  static constexpr const char* KeyFirstUseJoystick = "first_use_joystik";
  static constexpr const char* KeyCollectKeyTheFirst = "collect_key_the_first";
  static constexpr const char* KeyCollectKeyTheSecond = "collect_key_the_second";
  static constexpr const char* KeyCollectRainBowTheSecond = "collect_rain_bow_the_second";
  static constexpr const char* KeyRevenueAdPrefix = "revenueAd";                    // + ad format
  static constexpr const char* KeyTimeLoginCheckRevPrefix = "time_login_check_rev";  // + ad format
  static constexpr const char* KeyNimbusPromoJsonCache = "NimbusPromoJsonCache";
  static constexpr const char* KeyNimbusPromoVersionPrefix = "NimbusPromoVersion_";  // + game id
  static constexpr const char* KeyHSQuestPrefix = "HSQuest";                         // + quest type
  static constexpr const char* KeyHSQuestHasNoti = "HSQuestHasNoti";
  static constexpr const char* KeyItemRoomPrefix = "ItemRoom";                       // + item id

  // ---- ad placements ----
  // Rewarded; a paid rewarded video also sends the placement as an analytics event name.
  static constexpr const char* PlacementVideoRewardEndGame = "video_reward_end_game";
  static constexpr const char* PlacementVideoX3GoldEndGame = "video_x3_gold_end_game";
  static constexpr const char* PlacementVideoRewardSkip = "video_reward_skip";
  static constexpr const char* PlacementUnlockNextStoryLevel = "unlock_next_story_level";
  static constexpr const char* PlacementVideoShopPrefix = "video_shop_";  // + equipment type
  static constexpr const char* PlacementVideoRewardGetBonusLevel = "video_reward_get_bonus_level";
  static constexpr const char* PlacementVideoRewardChestKey = "video_reward_chest_key";
  static constexpr const char* PlacementVideoRewardRevive = "video_reward_revive";
  static constexpr const char* PlacementVideoRewardLuckyWheel = "video_reward_lucky_wheel";
  static constexpr const char* PlacementVideoRewardGiftBox = "video_reward_gift_box";
  // Interstitial.
  static constexpr const char* PlacementEndGameWin = "end_game_win";
  static constexpr const char* PlacementEndGameLose = "end_game_lose";
  static constexpr const char* PlacementNextFreeStoryLevel = "next_free_story_level";
  static constexpr const char* PlacementNoPlayNextStory = "no_play_next_story";

  // ---- resource paths of screens created on demand ----
  static constexpr const char* ResourceLuckyWheel = "UI/LuckyWheel";
  static constexpr const char* ResourceShopCharacter = "UI/ShopCharacter";
};

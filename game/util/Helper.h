#pragma once
// Shared helpers: clock text, stored time stamps and the daily-reset test, small rewards.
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
};

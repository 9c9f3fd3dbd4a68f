/*
 * Formats clock text, converts time stamps and decides when a stored day is over. ReadStamp checks
 * text strictly and yields local calendar fields, which FromLocal turns into a time point;
 * ParseDateTime and CheckNewDay both rest on this pair. Now is the single source of the current
 * time, so a clock set through SetClockForTests also drives NowText and the two-argument
 * CheckNewDay.
 */
#include "game/util/Helper.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "engine/math/Random.h"

namespace {

// A function-local static is built on first use, so it is ready even when another static
// initializer asks for the time.
std::function<Helper::TimePoint()>& TestClock() {
  static std::function<Helper::TimePoint()> clock;
  return clock;
}

// Two digits with a leading zero up to 9; negative counts never reach the screen as "0-1".
std::string TwoDigits(int value) {
  if (value < 0) value = 0;
  // Larger values are not cut: 123 minutes stay "123".
  return (value <= 9 ? "0" : "") + std::to_string(value);
}

std::string JoinClock(int major, int minor, bool isSpaceSpecial, char majorUnit, char minorUnit) {
  if (!isSpaceSpecial) return TwoDigits(major) + ":" + TwoDigits(minor);
  return TwoDigits(major) + majorUnit + " " + TwoDigits(minor) + minorUnit;
}

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table directly.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads `count` digits at `pos`; false if any is not a digit.
bool ReadNumber(std::string_view text, std::size_t pos, std::size_t count, int& out) {
  out = 0;
  // There is no bounds check here; ReadStamp makes sure of the 19 characters before calling.
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

// A stored stamp's local calendar fields.
struct LocalFields {
  int year, month, day, hour, minute, second;
};

// "yyyy-MM-dd HH:mm:ss": fixed width, fixed separators, a real calendar date.
std::optional<LocalFields> ReadStamp(std::string_view text) {
  // The length is tested first because the fixed positions after it are read unchecked.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
      text[13] != ':' || text[16] != ':')
    return std::nullopt;
  LocalFields f{};
  if (!ReadNumber(text, 0, 4, f.year) || !ReadNumber(text, 5, 2, f.month) ||
      !ReadNumber(text, 8, 2, f.day) || !ReadNumber(text, 11, 2, f.hour) ||
      !ReadNumber(text, 14, 2, f.minute) || !ReadNumber(text, 17, 2, f.second))
    return std::nullopt;
  // The month range is tested before DaysInMonth, which relies on it. The 29th of February passes
  // only in leap years, and a seconds value of 60 is refused.
  if (f.year < 1 || f.month < 1 || f.month > 12 || f.day < 1 ||
      f.day > DaysInMonth(f.year, f.month) || f.hour > 23 || f.minute > 59 || f.second > 59)
    return std::nullopt;
  return f;
}

// Local calendar fields to a time point; the C library settles daylight saving.
Helper::TimePoint FromLocal(const LocalFields& f) {
  std::tm fields{};
  fields.tm_year = f.year - 1900;
  fields.tm_mon = f.month - 1;
  fields.tm_mday = f.day;
  fields.tm_hour = f.hour;
  fields.tm_min = f.minute;
  fields.tm_sec = f.second;
  // A negative value makes mktime work out itself whether daylight saving applies on that date; 0
  // would declare that it does not.
  fields.tm_isdst = -1;
  return Helper::Clock::from_time_t(std::mktime(&fields));
}

}  // namespace

std::string Helper::FormatTime(int minute, int second, bool isSpaceSpecial) {
  return JoinClock(minute, second, isSpaceSpecial, 'M', 'S');
}

std::string Helper::FormatTimeIgnoreSecond(int hour, int minute, bool isSpaceSpecial) {
  return JoinClock(hour, minute, isSpaceSpecial, 'H', 'M');
}

int Helper::GetRandomGoldReward() { return eng::Random::Range(100, 250); }

bool Helper::CheckNewDay(std::string_view stringTimeCheck, bool isUnbiasedTime) {
  return CheckNewDay(stringTimeCheck, isUnbiasedTime, Now());
}

bool Helper::CheckNewDay(std::string_view stringTimeCheck, bool /*isUnbiasedTime*/,
                         TimePoint now) {
  std::optional<LocalFields> stamp = ReadStamp(stringTimeCheck);
  if (!stamp) return true;
  // The time of day is dropped, so stamps from 08:00 and 23:59 on one date expire together. A
  // stamp dated ahead of now gives a negative difference and is no new day.
  TimePoint midnight = FromLocal({stamp->year, stamp->month, stamp->day, 0, 0, 0});
  return now - midnight >= std::chrono::hours(24);
}

std::string Helper::FormatDateTime(TimePoint time) {
  // Floor drops the fraction towards the earlier second, also for times before 1970, where a plain
  // cast would round up.
  std::time_t seconds = Clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

std::optional<Helper::TimePoint> Helper::ParseDateTime(std::string_view text) {
  std::optional<LocalFields> stamp = ReadStamp(text);
  if (!stamp) return std::nullopt;
  return FromLocal(*stamp);
}

std::string Helper::NowText() { return FormatDateTime(Now()); }

// An empty function tests false, which selects the system clock.
Helper::TimePoint Helper::Now() { return TestClock() ? TestClock()() : Clock::now(); }

void Helper::SetClockForTests(std::function<TimePoint()> clock) { TestClock() = std::move(clock); }

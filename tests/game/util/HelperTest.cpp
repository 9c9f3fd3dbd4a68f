/*
 * Checks Helper's clock text, random gold reward, date stamps and new-day rule, mostly through
 * tables of inputs and expected results. Stamps are text of the form "2026-12-22 19:30:05", and
 * the new-day rule builds on parsing them. The clock is shared state: the last test replaces it
 * and puts the wall clock back before it ends, while the other new-day tests pass their own time
 * in.
 */
#include "game/util/Helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Random.h"

namespace {

// Used for both formatters: major and minor are minutes and seconds in one, hours and minutes in
// the other. isSpaceSpecial picks the labelled form over the one with a colon.
struct ClockCase {
  int major, minor;
  bool isSpaceSpecial;
  std::string expected;
};

TEST(Helper, FormatTimePadsAndLabels) {
  // A negative part counts as zero, so -1 and 5 give 00:05. Minutes are not carried into hours:
  // 125 stays 125, and two digits are a minimum width only.
  const std::vector<ClockCase> cases = {
      {5, 7, false, "05:07"},   {12, 30, true, "12M 30S"}, {9, 10, false, "09:10"},
      {10, 9, true, "10M 09S"}, {0, 0, false, "00:00"},    {125, 0, false, "125:00"},
      {-1, 5, false, "00:05"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Helper::FormatTime(c.major, c.minor, c.isSpaceSpecial), c.expected)
        << "FormatTime(" << c.major << ", " << c.minor << ", " << c.isSpaceSpecial << ")";
}

TEST(Helper, FormatTimeIgnoreSecondUsesHoursAndMinutes) {
  const std::vector<ClockCase> cases = {
      {3, 25, false, "03:25"}, {3, 25, true, "03H 25M"}, {23, 9, true, "23H 09M"}};
  for (const auto& c : cases)
    EXPECT_EQ(Helper::FormatTimeIgnoreSecond(c.major, c.minor, c.isSpaceSpecial), c.expected)
        << "FormatTimeIgnoreSecond(" << c.major << ", " << c.minor << ", " << c.isSpaceSpecial << ")";
}

TEST(Helper, GoldRewardCoversOneHundredTo249) {
  // The fixed seed makes the draws repeatable. 5000 draws over 150 possible values come to about
  // 33 for each, enough to meet both ends.
  eng::Random::InitState(1234);
  // Both start outside the reward range, so the first draw replaces them.
  int lo = 1000, hi = -1;
  for (int i = 0; i < 5000; ++i) {
    int gold = Helper::GetRandomGoldReward();
    lo = std::min(lo, gold);
    hi = std::max(hi, gold);
  }
  EXPECT_EQ(lo, 100) << "the smallest reward is 100";
  EXPECT_EQ(hi, 249) << "the largest reward is 249";
}

TEST(Helper, DateTimeTextRoundTrips) {
  // The samples include a leap day and the last second of a day.
  for (const char* text : {"2026-12-22 19:30:05", "2024-02-29 00:00:00", "1999-01-01 23:59:59"}) {
    auto parsed = Helper::ParseDateTime(text);
    ASSERT_TRUE(parsed.has_value()) << text << " is in the stored form";
    EXPECT_EQ(Helper::FormatDateTime(*parsed), text) << "format gives back the parsed text";
  }
  auto a = Helper::ParseDateTime("2026-12-22 19:30:05");
  auto b = Helper::ParseDateTime("2026-12-22 19:31:06");
  // From 19:30:05 to 19:31:06 is one minute and one second.
  EXPECT_EQ(*b - *a, std::chrono::seconds(61)) << "parsed stamps are real instants";
}

TEST(Helper, ParseDateTimeRejectsAnythingElse) {
  // Covers missing parts, wrong separators, blanks at either end, numbers out of range and days
  // that do not exist, such as 29 February in 2026, which is not a leap year. The sign in "+026"
  // must not pass as part of a four-digit year.
  for (const char* text :
       {"", "2026-12-22", "2026-12-22T19:30:05", "2026/12/22 19:30:05", " 2026-12-22 19:30:05",
        "2026-12-22 19:30:05 ", "2026-13-01 00:00:00", "2026-00-10 00:00:00",
        "2026-02-29 00:00:00", "2026-04-31 00:00:00", "2026-12-22 24:00:00",
        "2026-12-22 19:60:00", "2026-12-22 19:30:60", "+026-12-22 19:30:05",
        "abcd-ef-gh ij:kl:mn", "12/22/2026 7:30:05 PM"})
    EXPECT_FALSE(Helper::ParseDateTime(text).has_value()) << '"' << text << "\" is not a stamp";
}

struct DayCase {
  const char* stamp;
  const char* now;
  bool newDay;
};

TEST(Helper, CheckNewDayCountsFromMidnightOfTheStamp) {
  // The calendar date decides, not the hours gone by: one minute across midnight is a new day,
  // while 23:59:59 later on the same date is not. A stamp ahead of the clock gives no new day
  // either.
  const std::vector<DayCase> cases = {
      {"2026-12-21 23:59:00", "2026-12-22 00:00:00", true},   // a minute later, but a new date
      {"2026-12-22 00:00:00", "2026-12-22 23:59:59", false},  // same date, almost a day later
      {"2026-12-22 23:59:59", "2026-12-23 00:00:00", true},
      {"2026-12-22 10:00:00", "2026-12-22 10:00:01", false},
      {"2026-12-31 12:00:00", "2027-01-01 00:00:00", true},   // over the year's end
      {"2026-12-25 00:00:00", "2026-12-22 12:00:00", false},  // stamp from the future
  };
  for (const auto& c : cases) {
    auto now = Helper::ParseDateTime(c.now);
    ASSERT_TRUE(now.has_value()) << c.now;
    EXPECT_EQ(Helper::CheckNewDay(c.stamp, false, *now), c.newDay)
        << "stamp " << c.stamp << " checked at " << c.now;
  }
}

TEST(Helper, CheckNewDayTreatsMissingOrBadStampsAsNewDay) {
  auto now = *Helper::ParseDateTime("2026-12-22 12:00:00");
  // A stamp that cannot be read counts as long past, so a player with nothing stored yet gets the
  // new day.
  for (const char* text : {"", "garbage", "2026-02-30 00:00:00", "22/12/2026 11:00:00"})
    EXPECT_TRUE(Helper::CheckNewDay(text, false, now)) << '"' << text << "\" grants a new day";
}

TEST(Helper, InjectedClockDrivesNowAndCheckNewDay) {
  auto fixed = *Helper::ParseDateTime("2026-12-22 19:30:05");
  Helper::SetClockForTests([fixed] { return fixed; });
  EXPECT_EQ(Helper::NowText(), "2026-12-22 19:30:05") << "NowText reads the injected clock";
  EXPECT_TRUE(Helper::CheckNewDay("2026-12-21 23:00:00", false)) << "yesterday is a new day";
  EXPECT_FALSE(Helper::CheckNewDay("2026-12-22 00:00:01", true)) << "today is not";
  // Must run before the test ends, or later tests would see the frozen time. The checks above are
  // EXPECTs, so a failed one does not skip it.
  Helper::SetClockForTests(nullptr);
  EXPECT_NE(Helper::NowText(), "2026-12-22 19:30:05") << "an empty clock restores the wall clock";
}

}  // namespace

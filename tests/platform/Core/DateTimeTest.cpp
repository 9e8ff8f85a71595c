/*
 * Checks dates, time spans and the calendar mostly through their text form, which shows every part
 * at once. A date carries a local time and an offset: equality and differences use the instant,
 * while day comparison uses the local date. The calendar is shared by the whole process, so the
 * last test sets its own start before it reads the time.
 */
#include "platform/Core/DateTime.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int offset = 0) {
  // The optional is dereferenced unchecked, so the parts must form a valid date.
  return *DateTime::FromParts(year, month, day, hour, minute, 0, offset);
}

TEST(DateTime, RoundTripTextCarriesTheOffset) {
  struct Case {
    DateTime Time;
    std::string Text;
  };
  const Case cases[] = {
      {At(2026, 1, 20, 10, 0, 60), "2026-01-20T10:00:00.0000000+01:00"},
      {At(2024, 2, 29, 23, 59, -330), "2024-02-29T23:59:00.0000000-05:30"},
      {At(1, 1, 1), "0001-01-01T00:00:00.0000000+00:00"},
      {At(2026, 12, 31, 23, 0, 0) + TimeSpan(1234567), "2026-12-31T23:00:00.1234567+00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.Time.ToString(), c.Text);
    const auto parsed = DateTime::Parse(c.Text);
    ASSERT_TRUE(parsed) << c.Text;
    // Local time and offset are compared apart, because == goes by the instant and would accept
    // 09:00+00:00 for 10:00+01:00.
    EXPECT_EQ(parsed->LocalTicks(), c.Time.LocalTicks());
    EXPECT_EQ(parsed->OffsetMinutes(), c.Time.OffsetMinutes());
  }
  EXPECT_EQ(DateTime::Parse("2026-01-20T10:00:00")->ToString(), "2026-01-20T10:00:00.0000000+00:00");
  // The second argument is the offset for text that names none; a Z in the text overrides it.
  EXPECT_EQ(DateTime::Parse("2026-01-20T10:00Z", 120)->OffsetMinutes(), 0);
  EXPECT_EQ(DateTime::Parse("2026-01-20T10:00", 120)->OffsetMinutes(), 120);
}

TEST(DateTime, MalformedTextFailsCleanly) {
  // Besides broken syntax this covers well-formed text out of range: 30 February, hour 24, an
  // offset of 15 hours and an eighth fraction digit.
  for (const char* text : {"", "2026", "2026-01-20", "2026-02-30T00:00:00", "2026-01-20 10:00:00",
                           "2026-01-20T24:00:00", "2026-01-20T10:00:00+1:00", "2026-01-20T10:00:00.12345678",
                           "2026-01-20T10:00:00x", "20a6-01-20T10:00:00", "2026-01-20T10:00:00+15:00"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
}

TEST(DateTime, ArithmeticAndComparisonGoByTheInstant) {
  const DateTime berlin = At(2026, 1, 20, 11, 0, 60);
  const DateTime london = At(2026, 1, 20, 10, 0, 0);
  // 11:00 at +60 minutes is 10:00 UTC, the same instant as london.
  EXPECT_EQ(berlin, london);
  EXPECT_EQ((berlin - london).Ticks(), 0);
  const DateTime later = london + TimeSpan(25, 30, 0);
  EXPECT_EQ(later.ToString(), "2026-01-21T11:30:00.0000000+00:00");
  EXPECT_GT(later, berlin);
  EXPECT_EQ((later - berlin).ToString(), "1.01:30:00");
  // Both sides are 23:59:59 on 28 February, reached from either side of the month's end.
  EXPECT_EQ(At(2026, 3, 1) - TimeSpan(0, 0, 1), At(2026, 2, 28, 23, 59) + TimeSpan(0, 0, 59));
  EXPECT_EQ(At(2028, 3, 1) - At(2028, 2, 28), TimeSpan(48, 0, 0));  // a leap year
}

TEST(DateTime, LaterDayGoesByTheLocalCalendarDate) {
  const DateTime evening = At(2026, 1, 31, 23, 59);
  EXPECT_TRUE(At(2026, 2, 1, 0, 1).IsLaterDayThan(evening));
  EXPECT_FALSE(At(2026, 1, 31, 0, 0).IsLaterDayThan(evening));
  EXPECT_FALSE(evening.IsLaterDayThan(At(2026, 2, 1)));
  EXPECT_EQ(At(2026, 2, 1).Day(), 1);
  EXPECT_EQ(evening.Month(), 1);
}

TEST(TimeSpan, TextIsHoursMinutesSecondsWithDaysSignAndFraction) {
  struct Case {
    TimeSpan Span;
    std::string Text;
  };
  // Whole days are split off before a dot, and one sign covers the whole text: minus 50 hours and
  // 1 second is -2.02:00:01.
  const Case cases[] = {
      {TimeSpan(1, 30, 0), "01:30:00"},  {TimeSpan(26, 0, 0), "1.02:00:00"},
      {TimeSpan(0, 0, -5), "-00:00:05"}, {TimeSpan::FromSeconds(0.5), "00:00:00.5000000"},
      {TimeSpan(), "00:00:00"},          {-TimeSpan(50, 0, 1), "-2.02:00:01"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.Span.ToString(), c.Text);
    EXPECT_EQ(TimeSpan::Parse(c.Text), c.Span) << c.Text;
  }
  EXPECT_EQ(TimeSpan::Parse("12:05"), TimeSpan(12, 5, 0));
  // Hours stop at 23 because a full day belongs in the day part, so 24:00:00 is refused where
  // 1.00:00:00 is the form.
  for (const char* text : {"", "1", "01:60:00", "24:00:00", "01:00:00.", "a:00:00", "01:00:00 ", "--01:00:00"}) {
    EXPECT_EQ(TimeSpan::Parse(text), std::nullopt) << text;
  }
}

TEST(Calendar, ASetStartAdvancesWithTheWorldsRealTime) {
  Calendar::Set(At(2026, 1, 20, 10, 0));
  World world;
  world.SetTimeScale(0.0f);  // paused game time does not stop the calendar
  const int system = Calendar::Follow(world);
  // Ninety frames of one second move the calendar from 10:00:00 to 10:01:30.
  for (int i = 0; i < 90; ++i) world.Frame(1.0f);
  world.RemoveSystem(system);
  EXPECT_EQ(Calendar::Now().ToString(), "2026-01-20T10:01:30.0000000+00:00");
  Calendar::UseClock([] { return At(2030, 5, 5); });
  EXPECT_EQ(Calendar::Now(), At(2030, 5, 5));
  // Set also takes over from the clock installed above, which would still answer 2030.
  Calendar::Set(At(2026, 1, 1));
  EXPECT_EQ(Calendar::Now(), At(2026, 1, 1));
}

}  // namespace
}  // namespace Gearvolt

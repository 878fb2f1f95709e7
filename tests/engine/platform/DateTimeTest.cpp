/*
 * Checks DateTime as a calendar value counted in ticks: building it from parts, arithmetic,
 * formatting and reading text back. Zone output comes from Clock, and names, separators and
 * patterns come from Culture. Both are global, so the fixture pins the offset at +08:00 and resets
 * both round every test. Comparison looks at the clock face and not the kind, so tests that care
 * about the kind check it separately.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/platform/DateTime.h"

namespace wh {
namespace {

// Parts that form no date are reported as a failure, and a default DateTime is returned so that
// the test can go on and show its other results.
DateTime Make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0,
              DateTimeKind kind = DateTimeKind::Unspecified) {
    const std::optional<DateTime> t = DateTime::FromParts(y, mo, d, h, mi, s, ms, kind);
    EXPECT_TRUE(t.has_value()) << y << "-" << mo << "-" << d;
    return t.value_or(DateTime());
}

// Formatting and zone markers below depend on the zone: pin it.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::Reset();
        Clock::SetUtcOffsetMinutes(8 * 60);
        Culture::ResetCurrent();
    }
    // Some tests change the offset, set a manual time or install a culture, and this undoes it
    // even when one of them fails.
    void TearDown() override {
        Clock::Reset();
        Culture::ResetCurrent();
    }
};

struct CalendarCase {
    int Year, Month, Day;
    DayOfWeek Weekday;
    int DayOfYear;
};

TEST_F(DateTimeTest, CalendarFieldsMatchKnownDates) {
    // The rows sit round leap days. 1 March is day 31 + 28 + 1 = 60 in 1900, which is no leap
    // year, but day 61 in 2024. 2000 is divisible by 400 and so has 366 days.
    const CalendarCase cases[] = {
        {1, 1, 1, DayOfWeek::Monday, 1},          {1970, 1, 1, DayOfWeek::Thursday, 1},
        {2000, 2, 29, DayOfWeek::Tuesday, 60},    {2000, 12, 31, DayOfWeek::Sunday, 366},
        {2024, 3, 1, DayOfWeek::Friday, 61},      {2026, 1, 1, DayOfWeek::Thursday, 1},
        {2026, 12, 31, DayOfWeek::Thursday, 365}, {1900, 3, 1, DayOfWeek::Thursday, 60},
        {9999, 12, 31, DayOfWeek::Friday, 365},
    };
    for (const CalendarCase& c : cases) {
        // A time late in the day shows that the hours do not spill into the date fields.
        const DateTime t = Make(c.Year, c.Month, c.Day, 13, 14, 15, 678);
        EXPECT_EQ(t.Year(), c.Year);
        EXPECT_EQ(t.Month(), c.Month);
        EXPECT_EQ(t.Day(), c.Day);
        EXPECT_EQ(t.Hour(), 13);
        EXPECT_EQ(t.Minute(), 14);
        EXPECT_EQ(t.Second(), 15);
        EXPECT_EQ(t.Millisecond(), 678);
        EXPECT_EQ(t.DayOfWeek(), c.Weekday) << c.Year << "-" << c.Month << "-" << c.Day;
        EXPECT_EQ(t.DayOfYear(), c.DayOfYear) << c.Year << "-" << c.Month << "-" << c.Day;
    }
}

TEST_F(DateTimeTest, InvalidPartsAreRefused) {
    EXPECT_FALSE(DateTime::FromParts(2026, 2, 29).has_value());
    // 1900 is divisible by 100 but not by 400, so it has no 29 February; 2000 in the next line has
    // one.
    EXPECT_FALSE(DateTime::FromParts(1900, 2, 29).has_value());
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29).has_value());
    EXPECT_FALSE(DateTime::FromParts(2026, 13, 1).has_value());
    EXPECT_FALSE(DateTime::FromParts(2026, 4, 31).has_value());
    // Years run from 1 to 9999, and both neighbours of that range are refused.
    EXPECT_FALSE(DateTime::FromParts(0, 1, 1).has_value());
    EXPECT_FALSE(DateTime::FromParts(10000, 1, 1).has_value());
    // Hour 24 is not taken as midnight of the next day.
    EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 24).has_value());
    EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 0, 60).has_value());
    EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 0, 0, 0, 1000).has_value());
}

TEST_F(DateTimeTest, ArithmeticCrossesMonthsYearsAndLeapDays) {
    const DateTime eve = Make(2025, 12, 31, 23, 59, 59);
    EXPECT_EQ(eve.AddSeconds(1), Make(2026, 1, 1));
    EXPECT_EQ(Make(2024, 2, 28, 12).AddDays(1), Make(2024, 2, 29, 12));
    EXPECT_EQ(Make(2026, 2, 28, 12).AddDays(1), Make(2026, 3, 1, 12));
    EXPECT_EQ(Make(2026, 3, 1).AddDays(-1), Make(2026, 2, 28));
    EXPECT_EQ(Make(2026, 1, 1).AddHours(36), Make(2026, 1, 2, 12));
    // When the target month is shorter, the day is cut to its last one: 31 January becomes 28
    // February. AddYears treats 29 February the same way.
    EXPECT_EQ(Make(2026, 1, 31).AddMonths(1), Make(2026, 2, 28));
    EXPECT_EQ(Make(2024, 2, 29).AddYears(1), Make(2025, 2, 28));
    // Fifteen months back is one year and three months: March 2026, March 2025, December 2024.
    EXPECT_EQ(Make(2026, 3, 15).AddMonths(-15), Make(2024, 12, 15));
    // Fractions round to whole milliseconds.
    EXPECT_EQ(Make(2026, 1, 1).AddSeconds(0.0004).Ticks(), Make(2026, 1, 1).Ticks());
    EXPECT_EQ(Make(2026, 1, 1).AddSeconds(1.5).Millisecond(), 500);
}

TEST_F(DateTimeTest, ArithmeticSaturatesAtTheEndsOfTheRange) {
    const DateTime last = Make(9999, 12, 31, 23, 59, 59);
    // Results beyond either end stop at 0 or MaxTicks; they neither wrap nor fail.
    EXPECT_EQ(last.AddDays(10).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(Make(1, 1, 1).AddSeconds(-5).Ticks(), 0);
    EXPECT_EQ(last.AddYears(5).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(Make(1, 1, 1).AddMonths(-1).Ticks(), 0);
    // 1e300 does not fit a 64-bit integer, and converting it directly would be undefined, so the
    // range has to be checked while the value is still a double.
    EXPECT_EQ(Make(2026, 1, 1).AddSeconds(1e300).Ticks(), DateTime::MaxTicks);
    // NaN compares false with every limit and so needs its own handling; the time comes back
    // unchanged.
    EXPECT_EQ(Make(2026, 1, 1).AddSeconds(std::nan("")), Make(2026, 1, 1));
    EXPECT_EQ(DateTime::FromTicks(-1).Ticks(), 0);
}

TEST_F(DateTimeTest, DatePartDifferencesAndComparisons) {
    const DateTime t = Make(2026, 1, 1, 10, 30, 15, 250, DateTimeKind::Local);
    EXPECT_EQ(t.Date(), Make(2026, 1, 1));
    // The comparison above would pass with any kind, so this checks that cutting off the time
    // keeps it.
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Local);
    EXPECT_DOUBLE_EQ(t.TimeOfDaySeconds(), 10 * 3600 + 30 * 60 + 15.25);
    const DateTime later = t.AddDays(2).AddSeconds(5);
    EXPECT_DOUBLE_EQ(later.SecondsSince(t), 2 * 86400 + 5);
    EXPECT_DOUBLE_EQ(t.SecondsSince(later), -(2 * 86400 + 5));
    EXPECT_LT(t, later);
    EXPECT_GT(later, t);
    EXPECT_EQ(t, t.WithKind(DateTimeKind::Utc)); // the clock face decides, as on the phone
}

TEST_F(DateTimeTest, UnixSecondsCountTheClockFace) {
    EXPECT_DOUBLE_EQ(Make(1970, 1, 1).UnixSeconds(), 0.0);
    EXPECT_DOUBLE_EQ(Make(2026, 1, 1, 10).UnixSeconds(), 1767261600.0);
    // Times before 1970 count downwards from zero.
    EXPECT_DOUBLE_EQ(Make(1969, 12, 31, 23, 59, 59).UnixSeconds(), -1.0);
    EXPECT_EQ(DateTime::FromUnixSeconds(1767261600.0), Make(2026, 1, 1, 10));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1767261600123), Make(2026, 1, 1, 10, 0, 0, 123));
    // A millisecond is 10000 ticks, so multiplying these extremes would overflow. They have to
    // saturate like the arithmetic does.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MIN).Ticks(), 0);
}

struct FormatCase {
    const char* Pattern;
    const char* Expected;
};

TEST_F(DateTimeTest, FormatsCustomAndStandardPatterns) {
    // 42 milliseconds are 420000 ticks; with 1234 more the fraction is 421234 ticks, written with
    // seven digits as 0421234.
    const DateTime t = Make(2026, 3, 1, 14, 5, 9, 42, DateTimeKind::Local).AddTicks(1234);
    // A lone d picks the culture's short date, while %d makes it the custom day number, so the
    // same letter gives 03/01/2026 or 1. Quotes and backslashes protect literal letters.
    const FormatCase cases[] = {
        {"yyyy-MM-dd HH:mm:ss,fff", "2026-03-01 14:05:09,042"},
        {"yyyyMMdd", "20260301"},
        {"yyyy-MM-dd", "2026-03-01"},
        {"yyyy/MM/dd", "2026/03/01"},
        {"HH:mm:ss", "14:05:09"},
        {"MM-dd", "03-01"},
        {"H:m:s", "14:5:9"},
        {"h:mm tt", "2:05 PM"},
        {"hh t", "02 P"},
        {"yy M d", "26 3 1"},
        {"ddd dddd MMM MMMM", "Sun Sunday Mar March"},
        {"fffffff", "0421234"},
        {"ss.FFFFFFF", "09.0421234"},
        {"'Day' dd \"of\" MM", "Day 01 of 03"},
        {"\\y\\e\\a\\r yyyy", "year 2026"},
        {"%d", "1"},
        {"zzz z zz", "+08:00 +8 +08"},
        {"K", "+08:00"},
        {"d", "03/01/2026"},
        {"T", "14:05:09"},
        {"G", "03/01/2026 14:05:09"},
        {"s", "2026-03-01T14:05:09"},
        {"o", "2026-03-01T14:05:09.0421234+08:00"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(t.ToString(c.Pattern), c.Expected) << c.Pattern;
    EXPECT_EQ(t.ToString(), "03/01/2026 14:05:09");
    // F drops trailing zeros, and when no digit is left the point before it goes too.
    EXPECT_EQ(Make(2026, 3, 1, 0, 0, 5).ToString("ss.FFF"), "05");
    // On the 12-hour clock midnight is 12 AM, not 0 AM.
    EXPECT_EQ(Make(2026, 3, 1, 0).ToString("h tt"), "12 AM");
}

TEST_F(DateTimeTest, RoundTripFormFollowsTheKind) {
    const DateTime face = Make(2026, 1, 1, 10, 0, 0, 500);
    EXPECT_EQ(face.WithKind(DateTimeKind::Local).ToRoundTripString(), "2026-01-01T10:00:00.5000000+08:00");
    EXPECT_EQ(face.WithKind(DateTimeKind::Utc).ToRoundTripString(), "2026-01-01T10:00:00.5000000Z");
    EXPECT_EQ(face.ToRoundTripString(), "2026-01-01T10:00:00.5000000");
    // The sign belongs to the whole offset: -210 minutes is -03:30, and rounding the hours down
    // would give -04 instead.
    Clock::SetUtcOffsetMinutes(-(3 * 60 + 30));
    EXPECT_EQ(face.WithKind(DateTimeKind::Local).ToString("zzz"), "-03:30");
}

TEST_F(DateTimeTest, CultureSuppliesNamesSeparatorsAndPatterns) {
    Culture custom;
    custom.Name = "test";
    // A slash in a pattern stands for this separator, so dd/MM/yyyy below yields 02.01.2026.
    custom.DateSeparator = ".";
    custom.ShortDatePattern = "dd/MM/yyyy";
    custom.LongTimePattern = "HH:mm:ss";
    custom.MonthNames[0] = "Janvier";
    custom.NumberDecimalSeparator = ",";
    const DateTime t = Make(2026, 1, 2, 3, 4, 5);
    EXPECT_EQ(t.ToString("d", custom), "02.01.2026");
    EXPECT_EQ(t.ToString("MMMM", custom), "Janvier");
    EXPECT_EQ(custom.LocalizeNumber("1234.5"), "1234,5");
    Culture::SetCurrent(custom);
    EXPECT_EQ(t.ToString(), "02.01.2026 03:04:05");
    // No culture is passed here, so G is built from the current one, and parsing expects the same
    // dots that formatting wrote.
    EXPECT_EQ(DateTime::ParseExact("02.01.2026 03:04:05", "G"), t);
    Culture::ResetCurrent();
    EXPECT_EQ(Culture::Current().ShortDatePattern, "MM/dd/yyyy");
}

struct ParseCase {
    const char* Text;
    const char* Pattern;
    // No value means that the text has to be refused.
    std::optional<DateTime> Expected;
};

TEST_F(DateTimeTest, ParseExactReadsWhatFormatWrites) {
    // Two-digit years are spread over two centuries: 26 is read as 2026 and 99 as 1999. MM demands
    // two digits, so 2026-3-01 fails, while a single M accepts 3. A weekday in the text is checked
    // against the date, and leftover text is an error.
    const ParseCase cases[] = {
        {"2026-03-01 14:05:09,042", "yyyy-MM-dd HH:mm:ss,fff", Make(2026, 3, 1, 14, 5, 9, 42)},
        {"20260301", "yyyyMMdd", Make(2026, 3, 1)},
        {"03/01/2026 14:05:09", "G", Make(2026, 3, 1, 14, 5, 9)},
        {"2026/3/1", "yyyy/M/d", Make(2026, 3, 1)},
        {"26-03-01", "yy-MM-dd", Make(2026, 3, 1)},
        {"99-03-01", "yy-MM-dd", Make(1999, 3, 1)},
        {"2:05 PM", "h:mm tt", std::nullopt}, // a time alone is on today's date; checked below
        {"Sun, 01 Mar 2026", "ddd, dd MMM yyyy", Make(2026, 3, 1)},
        {"Mon, 01 Mar 2026", "ddd, dd MMM yyyy", std::nullopt}, // wrong weekday
        {"2026-02-29", "yyyy-MM-dd", std::nullopt},
        {"2026-03-01x", "yyyy-MM-dd", std::nullopt},
        {"2026-03", "yyyy-MM-dd", std::nullopt},
        {"2026-3-01", "yyyy-MM-dd", std::nullopt},
        {"12:60", "HH:mm", std::nullopt},
        {"13:00 AM", "HH:mm tt", std::nullopt},
        {"", "yyyy", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        // The result of this row depends on the current date, so it is tested after the loop, once
        // the clock has been set by hand.
        if (std::string_view(c.Text) == "2:05 PM") continue;
        EXPECT_EQ(DateTime::ParseExact(c.Text, c.Pattern), c.Expected) << c.Text << " / " << c.Pattern;
    }
    Clock::SetManual(Make(2026, 1, 1, 10));
    // With no date in the pattern the day comes from Clock, here 1 January 2026.
    EXPECT_EQ(DateTime::ParseExact("2:05 PM", "h:mm tt"), Make(2026, 1, 1, 14, 5));
    EXPECT_FALSE(DateTime::ParseExact(std::string(300, '1'), "yyyy").has_value());
}

TEST_F(DateTimeTest, ParseRoundTripKeepsTheZoneMeaning) {
    // Same zone as the writer: the local clock face comes back.
    const DateTime local = Make(2026, 1, 1, 10, 0, 0, 0, DateTimeKind::Local).AddTicks(1234567);
    // The text carries +08:00, the same offset the fixture pins, so reading it back needs no
    // shift. All seven digits of the fraction have to survive, which is why ticks are compared.
    const auto back = DateTime::ParseRoundTrip(local.ToRoundTripString());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Ticks(), local.Ticks());
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);

    // Written in another zone: converted to this machine's local time.
    const auto fromTokyo = DateTime::ParseRoundTrip("2026-01-01T10:00:00.0000000+09:00");
    ASSERT_TRUE(fromTokyo.has_value());
    // 10:00 at +09:00 is 01:00 universal, which is 09:00 at +08:00.
    EXPECT_EQ(*fromTokyo, Make(2026, 1, 1, 9));
    // An offset without a colon is accepted too: 10:00 at -01:30 is 11:30 universal, or 19:30
    // here.
    EXPECT_EQ(DateTime::ParseRoundTrip("2026-01-01T10:00:00-0130"), Make(2026, 1, 1, 19, 30));

    const auto utc = DateTime::ParseRoundTrip("2026-01-01T10:00:00Z");
    ASSERT_TRUE(utc.has_value());
    // Z keeps the time universal; unlike a numeric offset it causes no conversion to local time.
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(*utc, Make(2026, 1, 1, 10));

    const auto plain = DateTime::ParseRoundTrip("2026-01-01T10:00:00");
    ASSERT_TRUE(plain.has_value());
    // Text without a zone is taken as it stands, with no shift and no assumed kind.
    EXPECT_EQ(plain->Kind(), DateTimeKind::Unspecified);
    // A missing time means midnight. Seconds may be left out, and a space may replace the T, but
    // an hour without minutes is refused below.
    EXPECT_EQ(DateTime::ParseRoundTrip("2026-01-01"), Make(2026, 1, 1));
    EXPECT_EQ(DateTime::ParseRoundTrip("2026-01-01 10:00"), Make(2026, 1, 1, 10));

    // The last entry has eight fraction digits, one more than a tick can hold. It is refused, not
    // rounded.
    for (const char* bad : {"", "2026", "2026-1-01", "2026-01-01T10", "2026-01-01T10:00:00.", "2026-13-01",
                            "2026-01-01T10:00:00+25:00", "2026-01-01T10:00:00+08:00junk",
                            "2026-01-01T25:00:00", "2026-01-01T10:00:00.12345678"})
        EXPECT_FALSE(DateTime::ParseRoundTrip(bad).has_value()) << bad;
}

} // namespace
} // namespace wh

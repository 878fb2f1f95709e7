/*
 * Checks Clock, whose mode, manual time and zone are shared by the whole process, so the fixtures
 * reset it round every test. Most expectations fix an offset first and then set a manual time,
 * because text without a zone is read as local time. A manual clock keeps an instant, and changing
 * the offset only changes the local face shown for it. The last fixture swaps the fixed offset for
 * the zone rules of the C library, driven by the TZ variable.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"

namespace wh {
namespace {

// value() throws on parts that do not form a date, so a mistyped expectation ends the test instead
// of comparing against a default.
DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::FromParts(y, mo, d, h, mi, s, 0, DateTimeKind::Local).value();
}

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::Reset(); }
    void TearDown() override { Clock::Reset(); }
};

TEST_F(ClockTest, ManualClockStandsStillUntilAdvanced) {
    Clock::SetUtcOffsetMinutes(8 * 60);
    ASSERT_TRUE(Clock::SetManual("2026-01-01T10:00:00"));
    EXPECT_EQ(Clock::Mode(), ClockMode::Manual);
    EXPECT_EQ(Clock::Now(), Local(2026, 1, 1, 10));
    // Equality of two times ignores the kind, so the kind needs a check of its own.
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clock::Now(), Clock::Now());

    EXPECT_TRUE(Clock::Advance(90.5));
    // 90.5 seconds is one minute and 30.5 seconds; the half has to survive as 500 milliseconds.
    EXPECT_EQ(Clock::Now(), Local(2026, 1, 1, 10, 1, 30).AddMilliseconds(500));
    EXPECT_TRUE(Clock::Advance(-3600));
    EXPECT_EQ(Clock::Now().Hour(), 9);

    // Crossing local midnight moves the date part.
    ASSERT_TRUE(Clock::SetManual("2026-01-01T23:59:59"));
    EXPECT_EQ(Clock::Today(), Local(2026, 1, 1));
    Clock::Advance(1);
    EXPECT_EQ(Clock::Today(), Local(2026, 1, 2));
    EXPECT_EQ(Clock::Now().DayOfWeek(), DayOfWeek::Friday);
}

TEST_F(ClockTest, NowSecondsCountTheLocalClockFaceAndUtcDiffersByTheOffset) {
    Clock::SetUtcOffsetMinutes(8 * 60);
    ASSERT_TRUE(Clock::SetManual("2026-01-01T10:00:00"));
    // The true count for this instant is 8 * 3600 = 28800 lower, since it is 02:00 in universal
    // time.
    EXPECT_DOUBLE_EQ(Clock::NowSeconds(), 1767261600.0); // 2026-01-01 10:00 read as if universal
    EXPECT_EQ(Clock::UtcNow(), DateTime::FromParts(2026, 1, 1, 2).value());
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);

    // The same instant seen from another zone.
    Clock::SetUtcOffsetMinutes(-5 * 60);
    // 02:00 universal less five hours is 21:00 the day before. Going from +8 to -5 moves the face
    // back by 13 hours, and NowSeconds with it.
    EXPECT_EQ(Clock::Now(), Local(2025, 12, 31, 21));
    EXPECT_DOUBLE_EQ(Clock::NowSeconds(), 1767261600.0 - 13 * 3600);
}

TEST_F(ClockTest, SetManualAcceptsUniversalAndOffsetTextAndRefusesGarbage) {
    Clock::SetUtcOffsetMinutes(60);
    ASSERT_TRUE(Clock::SetManual("2026-06-01T12:00:00Z"));
    EXPECT_EQ(Clock::Now(), Local(2026, 6, 1, 13));
    // 12:00 at +03:00 is 09:00 universal, which the +1 hour zone shows as 10:00.
    ASSERT_TRUE(Clock::SetManual("2026-06-01T12:00:00+03:00"));
    EXPECT_EQ(Clock::Now(), Local(2026, 6, 1, 10));

    LogCapture log;
    // Refused text is logged as an error and leaves the clock at the time set before.
    EXPECT_FALSE(Clock::SetManual("tomorrow"));
    EXPECT_TRUE(log.Contains("tomorrow", LogLevel::Error));
    EXPECT_EQ(Clock::Now(), Local(2026, 6, 1, 10));
}

TEST_F(ClockTest, SystemModeFollowsTheSystemClockAndIgnoresAdvance) {
    Clock::SetUtcOffsetMinutes(0);
    EXPECT_EQ(Clock::Mode(), ClockMode::System);
    // A tick is 100 nanoseconds, so microseconds are multiplied by 10 and added to the ticks of
    // the Unix epoch.
    const auto toTicks = [](std::chrono::system_clock::time_point t) {
        return DateTime::UnixEpochTicks +
               std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count() * 10;
    };
    // The slack of 10 ticks, one microsecond, absorbs the rounding down in the conversion.
    const std::int64_t before = toTicks(std::chrono::system_clock::now()) - 10;
    const std::int64_t now = Clock::UtcNow().Ticks();
    const std::int64_t after = toTicks(std::chrono::system_clock::now()) + 10;
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_FALSE(Clock::Advance(3600));
    const std::int64_t afterAdvance = Clock::UtcNow().Ticks();
    // Had the hour been applied, this reading would lie far past the upper bound.
    EXPECT_LE(afterAdvance, toTicks(std::chrono::system_clock::now()) + 10);

    Clock::SetManual(Local(2026, 1, 1, 10));
    Clock::UseSystem();
    EXPECT_EQ(Clock::Mode(), ClockMode::System);
}

TEST_F(ClockTest, ConversionsBetweenLocalAndUniversal) {
    Clock::SetUtcOffsetMinutes(8 * 60);
    EXPECT_TRUE(Clock::HasFixedUtcOffset());
    const DateTime utc = DateTime::FromParts(2026, 1, 1, 2, 0, 0, 0, DateTimeKind::Utc).value();
    EXPECT_EQ(Clock::ToLocal(utc), Local(2026, 1, 1, 10));
    EXPECT_EQ(Clock::ToLocal(utc).Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clock::ToUtc(Local(2026, 1, 1, 10)), utc);
    EXPECT_EQ(Clock::ToUtc(Local(2026, 1, 1, 10)).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Clock::ToLocal(Local(2026, 1, 1, 10)), Local(2026, 1, 1, 10)); // already local
    EXPECT_EQ(Clock::UtcOffsetSecondsAtUtc(utc), 8 * 3600);

    Clock::SetUtcOffsetMinutes(100 * 60); // clamped to +14 hours
    EXPECT_EQ(Clock::UtcOffsetSecondsAtUtc(utc), 14 * 3600);
}

// The machine zone comes from the C library; a POSIX TZ rule needs no zone
// database, so the test is the same on every machine.
class MachineZoneTest : public ClockTest {
protected:
    void SetUp() override {
        // The base resets Clock first, so no fixed offset hides the machine zone.
        ClockTest::SetUp();
        // The value is copied into a string because the pointer from getenv may not survive the
        // setenv below.
        if (const char* tz = std::getenv("TZ")) SavedTz_ = tz;
        // POSIX counts west as positive: five hours behind universal time, with daylight time from
        // the second Sunday of March to the first Sunday of November.
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        // tzset makes the C library read TZ again.
        tzset();
    }
    void TearDown() override {
        if (SavedTz_)
            setenv("TZ", SavedTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        ClockTest::TearDown();
    }
    // Empty when TZ was not set, which is kept apart from TZ set to an empty string.
    std::optional<std::string> SavedTz_;
};

TEST_F(MachineZoneTest, FollowsDaylightSavingRules) {
    EXPECT_FALSE(Clock::HasFixedUtcOffset());
    const DateTime winter = DateTime::FromParts(2026, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc).value();
    const DateTime summer = DateTime::FromParts(2026, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc).value();
    EXPECT_EQ(Clock::UtcOffsetSecondsAtUtc(winter), -5 * 3600);
    EXPECT_EQ(Clock::UtcOffsetSecondsAtUtc(summer), -4 * 3600);
    EXPECT_EQ(Clock::ToLocal(summer), Local(2026, 7, 15, 8));
    EXPECT_EQ(Clock::ToUtc(Local(2026, 1, 15, 7)), winter);
    EXPECT_EQ(Clock::UtcOffsetSecondsAtLocal(Local(2026, 7, 15, 8)), -4 * 3600);
    // The offset written is the one in force on that date, not today's.
    EXPECT_EQ(Local(2026, 7, 15, 8).ToRoundTripString(), "2026-07-15T08:00:00.0000000-04:00");

    // A manual clock stands at an instant; the local face follows the rules.
    Clock::SetManual(Local(2026, 3, 8, 1, 30));
    Clock::Advance(3600); // 02:00 local does not exist that night
    // 01:30 at -5 is 06:30 universal; an hour later is 07:30, which at -4 reads 03:30.
    EXPECT_EQ(Clock::Now(), Local(2026, 3, 8, 3, 30));

    // A fixed offset overrides the zone rules until UseMachineTimeZone brings them back.
    Clock::SetUtcOffsetMinutes(0);
    EXPECT_EQ(Clock::UtcOffsetSecondsAtUtc(summer), 0);
    Clock::UseMachineTimeZone();
    EXPECT_EQ(Clock::UtcOffsetSecondsAtUtc(summer), -4 * 3600);
}

} // namespace
} // namespace wh

#pragma once
// The one source of calendar time. The running game follows the system
// clock; tests (and the harness) switch to a manual clock that stands still
// until they set or advance it. The local time zone is the machine's by
// default (the C library's rules, daylight saving included) or a fixed
// offset from universal time, which tests set so results do not depend on
// the machine. Safe to call from any thread.
#include <cstdint>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace wh {

enum class ClockMode : std::uint8_t {
    System = 0, ///< follows the system clock
    Manual = 1, ///< stands still; moved only by SetManual / Advance
};

class Clock {
public:
    static ClockMode Mode();
    /// Follow the system clock again.
    static void UseSystem();
    /// Stop the clock at a local date-time (any kind is read as local).
    static void SetManual(const DateTime& local);
    /// Stop the clock at a local date-time written as ParseRoundTrip accepts
    /// it ("2026-01-01T10:00:00"; with "Z" or an offset, that instant).
    /// False, and nothing changes, when the text does not parse.
    static bool SetManual(std::string_view text);
    /// Stop the clock at a universal instant (any kind is read as universal).
    /// Hosts that run the calendar on game time set it every frame.
    static void SetManualUtc(const DateTime& utc);
    /// Moves a manual clock by `seconds` (negative moves it back). A system
    /// clock is not moved; returns false then.
    static bool Advance(double seconds);

    /// The current local date-time (Local kind).
    static DateTime Now();
    /// The current universal date-time (Utc kind).
    static DateTime UtcNow();
    /// Local midnight at the start of today.
    static DateTime Today();
    /// Seconds since 1970-01-01 00:00 of the local clock face (the local
    /// time read as if it were universal: no zone conversion).
    static double NowSeconds();

    /// Use the machine's time zone (the default).
    static void UseMachineTimeZone();
    /// Use a fixed offset from universal time, in minutes (+480 for UTC+8),
    /// clamped to +-14 hours.
    static void SetUtcOffsetMinutes(int minutes);
    static bool HasFixedUtcOffset();

    /// Offset of local from universal time at the universal instant, seconds.
    static std::int64_t UtcOffsetSecondsAtUtc(const DateTime& utc);
    /// Offset in force at a local clock-face time, seconds. A time that a
    /// daylight-saving change skips or repeats takes the C library's choice.
    static std::int64_t UtcOffsetSecondsAtLocal(const DateTime& local);
    /// Local kind stays as it is; Utc converts; Unspecified is read as Utc.
    static DateTime ToLocal(const DateTime& value);
    /// Utc kind stays as it is; Local converts; Unspecified is read as Local.
    static DateTime ToUtc(const DateTime& value);

    /// System clock, machine zone (for test fixtures).
    static void Reset();
};

} // namespace wh

/*
 * Keeps one process-wide clock state behind a mutex and answers date-time queries from it. An
 * instant is held as universal ticks, taken from the system clock or from the stored manual value,
 * and a local time is derived on request by adding an offset in seconds, either fixed or worked
 * out by the C library. Public methods take the lock and then call the Locked helpers, which never
 * lock again because the mutex is not recursive.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"

namespace wh {

namespace {

struct ClockState {
    std::mutex Mutex;
    ClockMode Mode = ClockMode::System;
    // Kept in universal time, so changing the zone alters the local reading of a manual clock but
    // not its instant.
    std::int64_t ManualUtcTicks = DateTime::UnixEpochTicks; ///< the standing instant of a manual clock
    std::optional<int> FixedOffsetMinutes;                  ///< empty: the machine's zone
};

ClockState& State() {
    static ClockState state;
    return state;
}

constexpr int MaxOffsetMinutes = 14 * 60;

// Rounds toward negative infinity where C++ division truncates toward zero: for -7 / 2, q starts
// at -3 and the nonzero remainder with differing signs makes it -4. Instants before 1970 need this
// to land in the right second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

std::int64_t SystemUtcTicks() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto hundredNs =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime::UnixEpochTicks + hundredNs.count();
}

std::int64_t MachineOffsetAtUtc(std::int64_t utcTicks) {
    const std::time_t t =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, DateTime::TicksPerSecond));
    std::tm tm{};
    // A time the C library cannot break down is treated as having no offset.
    if (localtime_r(&t, &tm) == nullptr) return 0;
    // Seconds east of universal time, with daylight saving already included when it is in force at
    // that instant.
    return tm.tm_gmtoff;
}

// Lets mktime read the clock face in the machine's zone, then subtracts its result from the same
// face read as universal. At UTC+8, 10:00 gives 02:00 universal, so the difference is 28800
// seconds.
std::int64_t MachineOffsetAtLocal(std::int64_t localTicks) {
    const DateTime local = DateTime::FromTicks(localTicks);
    std::tm tm{};
    // struct tm counts years from 1900 and months from 0, so January 2026 is stored as 126 and 0.
    tm.tm_year = local.Year() - 1900;
    tm.tm_mon = local.Month() - 1;
    tm.tm_mday = local.Day();
    tm.tm_hour = local.Hour();
    tm.tm_min = local.Minute();
    tm.tm_sec = local.Second();
    // A negative value makes mktime decide whether daylight saving applies; 0 would claim standard
    // time and give a wrong offset in summer.
    tm.tm_isdst = -1;
    const std::time_t utc = std::mktime(&tm);
    // mktime cannot fail for years 1..9999 with a 64-bit time_t; its -1 is
    // then the genuine instant 1969-12-31 23:59:59 UTC.
    const std::int64_t localSeconds =
        FloorDiv(localTicks - DateTime::UnixEpochTicks, DateTime::TicksPerSecond);
    return localSeconds - static_cast<std::int64_t>(utc);
}

// Callers hold the mutex.
std::int64_t OffsetAtUtcLocked(const ClockState& s, std::int64_t utcTicks) {
    if (s.FixedOffsetMinutes) return static_cast<std::int64_t>(*s.FixedOffsetMinutes) * 60;
    return MachineOffsetAtUtc(utcTicks);
}

std::int64_t OffsetAtLocalLocked(const ClockState& s, std::int64_t localTicks) {
    if (s.FixedOffsetMinutes) return static_cast<std::int64_t>(*s.FixedOffsetMinutes) * 60;
    return MachineOffsetAtLocal(localTicks);
}

std::int64_t NowUtcTicksLocked(const ClockState& s) {
    return s.Mode == ClockMode::Manual ? s.ManualUtcTicks : SystemUtcTicks();
}

// The sum is made on the Utc value and only then relabelled Local, as the kind does not change the
// ticks.
DateTime UtcToLocalLocked(const ClockState& s, std::int64_t utcTicks) {
    return DateTime::FromTicks(utcTicks, DateTimeKind::Utc)
        .AddTicks(OffsetAtUtcLocked(s, utcTicks) * DateTime::TicksPerSecond)
        .WithKind(DateTimeKind::Local);
}

} // namespace

ClockMode Clock::Mode() {
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    return s.Mode;
}

void Clock::UseSystem() {
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    s.Mode = ClockMode::System;
}

void Clock::SetManual(const DateTime& local) {
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    // The offset in force now fixes the instant: with +480 minutes, local 10:00 is stored as 02:00
    // universal.
    const std::int64_t offset = OffsetAtLocalLocked(s, local.Ticks());
    s.ManualUtcTicks = local.AddTicks(-offset * DateTime::TicksPerSecond).Ticks();
    s.Mode = ClockMode::Manual;
}

bool Clock::SetManual(std::string_view text) {
    const std::optional<DateTime> parsed = DateTime::ParseRoundTrip(text);
    if (!parsed) {
        Log::Error("Clock: cannot read the date-time \"" + std::string(text) + "\"");
        return false;
    }
    // Already an instant, so it is stored without applying an offset.
    if (parsed->Kind() == DateTimeKind::Utc) {
        ClockState& s = State();
        std::lock_guard lock(s.Mutex);
        s.ManualUtcTicks = parsed->Ticks();
        s.Mode = ClockMode::Manual;
        return true;
    }
    // Called with no lock held, since that overload locks the mutex itself.
    SetManual(*parsed);
    return true;
}

void Clock::SetManualUtc(const DateTime& utc) {
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    s.ManualUtcTicks = utc.Ticks();
    s.Mode = ClockMode::Manual;
}

bool Clock::Advance(double seconds) {
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    // Checked under the same lock as the update, so another thread cannot switch the mode in
    // between.
    if (s.Mode != ClockMode::Manual) return false;
    s.ManualUtcTicks = DateTime::FromTicks(s.ManualUtcTicks).AddSeconds(seconds).Ticks();
    return true;
}

DateTime Clock::Now() {
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    return UtcToLocalLocked(s, NowUtcTicksLocked(s));
}

DateTime Clock::UtcNow() {
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    return DateTime::FromTicks(NowUtcTicksLocked(s), DateTimeKind::Utc);
}

DateTime Clock::Today() {
    return Now().Date();
}

double Clock::NowSeconds() {
    return Now().UnixSeconds();
}

void Clock::UseMachineTimeZone() {
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    s.FixedOffsetMinutes.reset();
}

void Clock::SetUtcOffsetMinutes(int minutes) {
    // Clamped to 840 minutes either way, so 900 becomes 840.
    if (minutes > MaxOffsetMinutes) minutes = MaxOffsetMinutes;
    if (minutes < -MaxOffsetMinutes) minutes = -MaxOffsetMinutes;
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    s.FixedOffsetMinutes = minutes;
}

bool Clock::HasFixedUtcOffset() {
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    return s.FixedOffsetMinutes.has_value();
}

std::int64_t Clock::UtcOffsetSecondsAtUtc(const DateTime& utc) {
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    return OffsetAtUtcLocked(s, utc.Ticks());
}

std::int64_t Clock::UtcOffsetSecondsAtLocal(const DateTime& local) {
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    return OffsetAtLocalLocked(s, local.Ticks());
}

DateTime Clock::ToLocal(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Local) return value;
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    return UtcToLocalLocked(s, value.Ticks());
}

// The offset is looked up by clock face rather than by instant, because the instant is what is
// being computed.
DateTime Clock::ToUtc(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) return value;
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    const std::int64_t offset = OffsetAtLocalLocked(s, value.Ticks());
    return value.AddTicks(-offset * DateTime::TicksPerSecond).WithKind(DateTimeKind::Utc);
}

void Clock::Reset() {
    ClockState& s = State();
    std::lock_guard lock(s.Mutex);
    s.Mode = ClockMode::System;
    s.ManualUtcTicks = DateTime::UnixEpochTicks;
    s.FixedOffsetMinutes.reset();
}

} // namespace wh

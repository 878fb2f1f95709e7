#pragma once
// Calendar date and time of day as one value: 100-nanosecond ticks since
// 0001-01-01 00:00 plus a kind (local, universal or unspecified), so the
// game's saved date-times keep their seven fraction digits and their zone
// marker through a round trip. Arithmetic saturates at the ends of the range
// instead of failing: a date pushed past year 9999 reads as the last tick.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wh {

class Culture;

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : std::uint8_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;     ///< 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000; ///< 1970-01-01 00:00

    /// 0001-01-01 00:00, unspecified kind.
    constexpr DateTime() = default;

    /// Ticks are clamped to [0, MaxTicks].
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Empty when a field is out of range (month 13, 31 February, hour 24, ...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    /// 1970-01-01 00:00 plus `seconds` (may be negative or fractional), with no zone conversion.
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Unspecified);
    /// 1970-01-01 00:00 plus `milliseconds`, with no zone conversion.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds,
                                         DateTimeKind kind = DateTimeKind::Unspecified);

    static bool IsLeapYear(int year);
    /// 0 when the month is outside 1..12.
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return Ticks_; }
    DateTimeKind Kind() const { return Kind_; }
    /// Same instant on the clock face, another kind (no conversion).
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(Ticks_, kind); }

    int Year() const;        ///< 1..9999
    int Month() const;       ///< 1..12
    int Day() const;         ///< 1..31
    int Hour() const;        ///< 0..23
    int Minute() const;      ///< 0..59
    int Second() const;      ///< 0..59
    int Millisecond() const; ///< 0..999
    int DayOfYear() const;   ///< 1..366
    wh::DayOfWeek DayOfWeek() const;
    /// Midnight at the start of the same day, same kind.
    DateTime Date() const;
    /// Seconds since that midnight, 0 <= t < 86400.
    double TimeOfDaySeconds() const;

    DateTime AddTicks(std::int64_t ticks) const;
    /// Rounded to the nearest millisecond, as the phone runtime does.
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    /// The day is clamped to the target month's length (31 March + 1 month = 30 April).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    /// Seconds from 1970-01-01 00:00 to this value on its own clock face (a
    /// local value counts local seconds: no conversion to universal time).
    double UnixSeconds() const;
    /// (*this - earlier) in seconds; negative when `earlier` is later.
    double SecondsSince(const DateTime& earlier) const;
    std::int64_t TicksSince(const DateTime& earlier) const { return Ticks_ - earlier.Ticks_; }

    /// Compares the clock face only, like the phone runtime (kind is ignored).
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.Ticks_ == b.Ticks_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.Ticks_ <=> b.Ticks_;
    }

    /// Custom patterns ("yyyy-MM-dd HH:mm:ss,fff", "yyyyMMdd", "HH:mm", quoted
    /// literals, '\' escapes) and the one-letter standard ones: "d" "D" "t" "T"
    /// "g" "G" "o" "s" "u". Names and separators come from the culture
    /// (Culture::Current() when none is given).
    std::string ToString(std::string_view pattern) const;
    std::string ToString(std::string_view pattern, const Culture& culture) const;
    /// The general form "G" (short date, then long time) of the current culture.
    std::string ToString() const;
    /// ISO 8601 round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff" plus the local
    /// zone offset ("+08:00"), "Z" for universal, nothing for unspecified.
    std::string ToRoundTripString() const;

    /// Exact parse against a pattern of the same language ToString accepts
    /// (not "o", use ParseRoundTrip). Empty on any mismatch; texts longer
    /// than 256 characters are refused.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              const Culture& culture);
    /// ISO 8601 as the save files hold it: "yyyy-MM-dd", optionally "T" (or
    /// a space) and "HH:mm[:ss[.f{1,7}]]", optionally "Z" or an offset
    /// "+HH:mm" / "+HHmm". With an offset the result is converted to the
    /// local clock (Local kind); "Z" gives Utc; no marker gives Unspecified.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : Ticks_(ticks), Kind_(kind) {}
    struct Civil {
        int Year, Month, Day;
    };
    Civil ToCivil() const;

    std::int64_t Ticks_ = 0; ///< 100 ns units since 0001-01-01 00:00, 0..MaxTicks
    DateTimeKind Kind_ = DateTimeKind::Unspecified;
};

std::string_view DayOfWeekName(DayOfWeek day);

} // namespace wh

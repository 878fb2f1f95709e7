/*
 * Converts between a single tick count and calendar fields, and does date arithmetic that stops at
 * the ends of the range. Everything rests on Ticks_ staying within 0..MaxTicks: FromTicks clamps,
 * FromParts checks its fields and the Add methods saturate, so the getters can divide and take
 * remainders without meeting negative numbers. DaysFromCivil and CivilFromDays are inverses and
 * have to change together. Adding a double goes through AddScaled to AddTicks, while months and
 * years work on the calendar date.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <cmath>

namespace wh {

namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date (the usual
// era-based conversion, shifted so that March starts the computational year
// and the leap day falls at its end).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count to the year before. For 1970-01-01 y is 1969, era 4, yoe 369 and
    // doy 306, so doe is 135080 and era * 146097 + doe is 719468, which makes daysFrom1970 zero.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;                         // [0, 399]
    const std::int64_t mp = (month + 9) % 12;                       // March = 0
    // (153 * mp + 2) / 5 is the number of days before a month counted from March: 31 for April, 61
    // for May.
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;          // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy; // [0, 146096]
    const std::int64_t daysFrom1970 = era * 146097 + doe - 719468;
    return daysFrom1970 + 719162; // 0001-01-01 is 719162 days before 1970-01-01
}

void CivilFromDays(std::int64_t daysFrom0001, int& year, int& month, int& day) {
    // Moves the zero point to 1 March of year 0. Day 0 gives z = 306, then mp = 10, and so 1
    // January of year 1.
    const std::int64_t z = daysFrom0001 - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365. On an era's last day, doe =
    // 146096, they give 145999 / 365 = 399; without the final term the result would be 400,
    // outside the era.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

std::int64_t ClampTicks(std::int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

// Adds a tick count without overflowing: both operands are bounded by the
// representable range, so the sum is checked before it is formed.
std::int64_t SaturatingAdd(std::int64_t ticks, std::int64_t delta) {
    if (delta > DateTime::MaxTicks - ticks) return DateTime::MaxTicks;
    if (delta < -ticks) return 0;
    return ticks + delta;
}

// A double count of ticks, clamped before conversion (NaN counts as zero).
std::int64_t TicksFromDouble(double ticks) {
    if (std::isnan(ticks)) return 0;
    // MaxTicks has no exact double and rounds up by one, so >= is needed: the next smaller double
    // is 512 less and converts within range.
    constexpr double limit = static_cast<double>(DateTime::MaxTicks);
    if (ticks >= limit) return DateTime::MaxTicks;
    if (ticks <= -limit) return -DateTime::MaxTicks;
    return static_cast<std::int64_t>(ticks);
}

DateTime AddScaled(const DateTime& t, double value, double ticksPerUnit) {
    // Whole milliseconds, rounded half away from zero, as the phone runtime does.
    const double ms = std::round(value * (ticksPerUnit / static_cast<double>(DateTime::TicksPerMillisecond)));
    return t.AddTicks(TicksFromDouble(ms * static_cast<double>(DateTime::TicksPerMillisecond)));
}

} // namespace

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(ClampTicks(ticks), kind);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    // The month is tested before DaysInMonth is used for the day. With all fields in range the
    // ticks cannot leave 0..MaxTicks, so the unclamped constructor is enough.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const std::int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour +
                               minute * TicksPerMinute + second * TicksPerSecond +
                               millisecond * TicksPerMillisecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    // Going through AddSeconds rounds to whole milliseconds and saturates.
    return FromTicks(UnixEpochTicks, kind).AddSeconds(seconds);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds, DateTimeKind kind) {
    // Limiting the count first keeps the multiplication by 10000 from overflowing; AddTicks then
    // saturates the sum.
    constexpr std::int64_t limit = MaxTicks / TicksPerMillisecond;
    if (milliseconds > limit) milliseconds = limit;
    if (milliseconds < -limit) milliseconds = -limit;
    return FromTicks(UnixEpochTicks, kind).AddTicks(milliseconds * TicksPerMillisecond);
}

DateTime::Civil DateTime::ToCivil() const {
    Civil c{};
    CivilFromDays(Ticks_ / TicksPerDay, c.Year, c.Month, c.Day);
    return c;
}

int DateTime::Year() const {
    return ToCivil().Year;
}
int DateTime::Month() const {
    return ToCivil().Month;
}
int DateTime::Day() const {
    return ToCivil().Day;
}
int DateTime::Hour() const {
    return static_cast<int>(Ticks_ / TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(Ticks_ / TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(Ticks_ / TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(Ticks_ / TicksPerMillisecond % 1000);
}

int DateTime::DayOfYear() const {
    const Civil c = ToCivil();
    // Both day counts start at 0001-01-01, so their difference is 0 on 1 January and needs the
    // added 1.
    return static_cast<int>(Ticks_ / TicksPerDay - DaysFromCivil(c.Year, 1, 1)) + 1;
}

wh::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<wh::DayOfWeek>((Ticks_ / TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(Ticks_ - Ticks_ % TicksPerDay, Kind_);
}

double DateTime::TimeOfDaySeconds() const {
    return static_cast<double>(Ticks_ % TicksPerDay) / static_cast<double>(TicksPerSecond);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return DateTime(SaturatingAdd(Ticks_, ticks), Kind_);
}
DateTime DateTime::AddMilliseconds(double ms) const {
    return AddScaled(*this, ms, TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddScaled(*this, seconds, TicksPerSecond);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddScaled(*this, minutes, TicksPerMinute);
}
DateTime DateTime::AddHours(double hours) const {
    return AddScaled(*this, hours, TicksPerHour);
}
DateTime DateTime::AddDays(double days) const {
    return AddScaled(*this, days, TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = ToCivil();
    // Months are counted from year 0, so January of year 1 is 12 and December 9999 is 119999. For
    // 31 January 2024 plus one month the index is 24289, which splits into 2024 and February, and
    // the day becomes 29.
    std::int64_t index = static_cast<std::int64_t>(c.Year) * 12 + (c.Month - 1) + months;
    if (index < 12) return DateTime(0, Kind_);
    if (index > 9999LL * 12 + 11) return DateTime(MaxTicks, Kind_);
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    const int day = std::min(c.Day, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * TicksPerDay + Ticks_ % TicksPerDay, Kind_);
}

DateTime DateTime::AddYears(int years) const {
    // 10000 years already spans the whole range, so the limit loses nothing and keeps years * 12
    // from overflowing.
    if (years > 10000) years = 10000;
    if (years < -10000) years = -10000;
    return AddMonths(years * 12);
}

double DateTime::UnixSeconds() const {
    // The subtraction is exact, but the double may round off the last ticks for dates far from
    // 1970; Ticks() keeps them.
    return static_cast<double>(Ticks_ - UnixEpochTicks) / static_cast<double>(TicksPerSecond);
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(Ticks_ - earlier.Ticks_) / static_cast<double>(TicksPerSecond);
}

std::string_view DayOfWeekName(DayOfWeek day) {
    static constexpr std::string_view names[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
    const auto index = static_cast<std::size_t>(day);
    // The list follows the enum's order; a value cast from outside 0..6 gets a name instead of
    // reading past the array.
    return index < 7 ? names[index] : std::string_view("Unknown");
}

} // namespace wh

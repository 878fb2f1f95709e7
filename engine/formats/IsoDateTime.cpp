#include "engine/formats/IsoDateTime.h"

#include <cstdio>

namespace wh {
namespace {

// Days from 0001-01-01 to y-m-d in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int era = y / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 0000-03-01 based count, shifted so 0001-01-01 is day 0.
    return static_cast<std::int64_t>(era) * 146097 + doe - 306;
}

void CivilFromDays(std::int64_t days, int& y, int& m, int& d) {
    days += 306;
    const std::int64_t era = days / 146097;
    const auto doe = static_cast<int>(days - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y = static_cast<int>(yoe + era * 400) + (m <= 2);
}

int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

bool Digits(std::string_view text, std::size_t& pos, int count, int& out) {
    out = 0;
    for (int i = 0; i < count; ++i) {
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') {
            return false;
        }
        out = out * 10 + (text[pos++] - '0');
    }
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

std::optional<IsoDateTime> IsoDateTime::FromParts(int year, int month, int day, int hour, int minute,
                                                  int second, std::int64_t fractionTicks, Zone kind,
                                                  int offsetMinutes) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        fractionTicks < 0 || fractionTicks >= TicksPerSecond || offsetMinutes < -840 || offsetMinutes > 840) {
        return std::nullopt;
    }
    IsoDateTime t;
    t.Ticks = DaysFromCivil(year, month, day) * TicksPerDay +
              (hour * 3600 + minute * 60 + second) * TicksPerSecond + fractionTicks;
    t.Kind = kind;
    t.OffsetMinutes = kind == Zone::Local ? offsetMinutes : 0;
    return t;
}

std::string IsoDateTime::ToString() const {
    const std::int64_t ticks = Ticks < 0 ? 0 : Ticks > MaxTicks ? MaxTicks : Ticks;
    int y = 0;
    int m = 0;
    int d = 0;
    CivilFromDays(ticks / TicksPerDay, y, m, d);
    const std::int64_t inDay = ticks % TicksPerDay;
    const auto seconds = static_cast<int>(inDay / TicksPerSecond);
    const auto fraction = static_cast<long long>(inDay % TicksPerSecond);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", y, m, d, seconds / 3600,
                  seconds / 60 % 60, seconds % 60, fraction);
    std::string text = buffer;
    if (Kind == Zone::Utc) {
        text += 'Z';
    } else if (Kind == Zone::Local) {
        const int offset = OffsetMinutes < 0 ? -OffsetMinutes : OffsetMinutes;
        std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", OffsetMinutes < 0 ? '-' : '+', offset / 60,
                      offset % 60);
        text += buffer;
    }
    return text;
}

std::optional<IsoDateTime> IsoDateTime::Parse(std::string_view text) {
    if (text.size() > 64) {
        return std::nullopt;
    }
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Digits(text, pos, 4, y) || !Expect(text, pos, '-') || !Digits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, d)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (Expect(text, pos, 'T')) {
        if (!Digits(text, pos, 2, h) || !Expect(text, pos, ':') || !Digits(text, pos, 2, mi)) {
            return std::nullopt;
        }
        if (Expect(text, pos, ':')) {
            if (!Digits(text, pos, 2, s)) {
                return std::nullopt;
            }
            if (Expect(text, pos, '.')) {
                int digits = 0;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    if (++digits > 7) {
                        return std::nullopt;
                    }
                    fraction = fraction * 10 + (text[pos++] - '0');
                }
                if (digits == 0) {
                    return std::nullopt;
                }
                for (; digits < 7; ++digits) {
                    fraction *= 10;
                }
            }
        }
    }
    Zone kind = Zone::Unspecified;
    int offset = 0;
    if (Expect(text, pos, 'Z')) {
        kind = Zone::Utc;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const bool negative = text[pos++] == '-';
        int oh = 0, om = 0;
        if (!Digits(text, pos, 2, oh) || !Expect(text, pos, ':') || !Digits(text, pos, 2, om) || om > 59) {
            return std::nullopt;
        }
        kind = Zone::Local;
        offset = (oh * 60 + om) * (negative ? -1 : 1);
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    return FromParts(y, mo, d, h, mi, s, fraction, kind, offset);
}

} // namespace wh

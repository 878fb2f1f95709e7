// DateTime text: custom and standard patterns, exact parsing against a
// pattern, and the ISO 8601 round-trip form the save files use.
#include <cstdio>
#include <cstdlib>

#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/platform/DateTime.h"

namespace wh {

namespace {

constexpr std::size_t MaxParseLength = 256;
// One tick is 100 ns, so a second has exactly seven decimal places; longer runs of f or F are cut
// to this.
constexpr int MaxFractionDigits = 7;

// minDigits pads with zeros but does not shorten: 7 with two digits gives "07", 2024 with three
// gives "2024".
void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%0*lld", minDigits, static_cast<long long>(value));
    out += buffer;
}

// The length of a run of equal letters selects the form of a field: in "yyyy-MM" position 0 gives
// 4 and position 5 gives 2. pos must lie inside the pattern.
int RepeatCount(std::string_view pattern, std::size_t pos) {
    const char c = pattern[pos];
    std::size_t end = pos;
    while (end < pattern.size() && pattern[end] == c)
        ++end;
    return static_cast<int>(end - pos);
}

// One-letter standard patterns become custom ones; anything else is custom.
std::string ExpandPattern(std::string_view pattern, const Culture& culture) {
    if (pattern.empty()) pattern = "G";
    // Only a pattern of exactly one character is looked up below, so "d" means the short date
    // while "%d", being two characters, stays custom and means the day number.
    if (pattern.size() != 1) return std::string(pattern);
    switch (pattern[0]) {
    case 'd':
        return culture.ShortDatePattern;
    case 'D':
        return culture.LongDatePattern;
    case 't':
        return culture.ShortTimePattern;
    case 'T':
        return culture.LongTimePattern;
    case 'g':
        return culture.ShortDatePattern + " " + culture.ShortTimePattern;
    case 'G':
        return culture.ShortDatePattern + " " + culture.LongTimePattern;
    case 'f':
        return culture.LongDatePattern + " " + culture.ShortTimePattern;
    case 'F':
        return culture.LongDatePattern + " " + culture.LongTimePattern;
    case 'o':
    case 'O':
        // The punctuation is quoted so that ':' is copied as it stands instead of being replaced
        // by the culture's time separator.
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'M':
    case 'm':
        return "MMMM dd";
    case 'y':
    case 'Y':
        return "yyyy MMMM";
    default:
        // An unlisted single letter is its own custom pattern: "H" prints the hour alone.
        return std::string(pattern);
    }
}

// Universal time has offset zero by definition; the other kinds, unspecified included, are looked
// up as local clock times.
std::int64_t OffsetSecondsFor(const DateTime& t) {
    if (t.Kind() == DateTimeKind::Utc) return 0;
    return Clock::UtcOffsetSecondsAtLocal(t);
}

// digits is the length of the z run: 28800 seconds gives "+8" for one, "+08" for two and "+08:00"
// for three or more. The sign is written first so that the divisions work on a positive magnitude:
// -12600 gives "-03:30".
void AppendOffset(std::string& out, std::int64_t offsetSeconds, int digits) {
    out += offsetSeconds < 0 ? '-' : '+';
    const std::int64_t magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    AppendNumber(out, magnitude / 3600, digits >= 2 ? 2 : 1);
    if (digits >= 3) {
        out += ':';
        AppendNumber(out, magnitude / 60 % 60, 2);
    }
}

// Reads a quoted literal starting at pattern[pos] (the quote); returns the
// position after the closing quote. An unclosed quote runs to the end.
std::size_t ReadQuoted(std::string_view pattern, std::size_t pos, std::string& literal) {
    const char quote = pattern[pos++];
    while (pos < pattern.size() && pattern[pos] != quote) {
        // Inside quotes a backslash makes the next character literal, so an escaped quote does not
        // end the text. A backslash that is the pattern's last character is copied itself.
        if (pattern[pos] == '\\' && pos + 1 < pattern.size()) ++pos;
        literal += pattern[pos++];
    }
    return pos < pattern.size() ? pos + 1 : pos;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Folds ASCII letters only, independent of the C locale; other bytes come back unchanged and
// therefore have to match exactly.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::size_t pos, std::string_view word) {
    // An empty word does not match, so an empty name or designator is not taken as found. The
    // subtraction is unsigned and needs pos <= text.size(), which callers keep by advancing only
    // over characters they have matched.
    if (word.empty() || text.size() - pos < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(text[pos + i]) != Lower(word[i])) return false;
    return true;
}

// Reads between minDigits and maxDigits decimal digits.
bool ReadDigits(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& value) {
    int count = 0;
    int result = 0;
    // Stopping at maxDigits even when more digits follow is what lets patterns without separators
    // work: under "yyyyMMdd", "20240315" splits into 2024, 03 and 15.
    while (count < maxDigits && pos < text.size() && IsDigit(text[pos])) {
        result = result * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    // On failure value keeps its old content but pos may already have moved, so callers give up
    // the parse or work on a copy of the position.
    if (count < minDigits) return false;
    value = result;
    return true;
}

// The longest name of the list that the text starts with; -1 when none.
template <std::size_t N>
int ReadName(std::string_view text, std::size_t& pos, const std::array<std::string, N>& names) {
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < N; ++i) {
        // The strict comparison lets the longest match win and, among equal lengths, the first in
        // the list. Taking a short name that begins a longer one would leave the rest of the word
        // unread and fail the parse.
        if (names[i].size() > bestLength && StartsWithNoCase(text, pos, names[i])) {
            best = static_cast<int>(i);
            bestLength = names[i].size();
        }
    }
    pos += bestLength;
    return best;
}

// "+08:00", "+0800", "+08", "-5"; returns false when no offset is there.
bool ReadOffset(std::string_view text, std::size_t& pos, bool needMinutes, std::int64_t& offsetSeconds) {
    if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return false;
    const bool negative = text[pos] == '-';
    // Works on a copy, so pos moves only once the whole offset has been accepted.
    std::size_t p = pos + 1;
    int hours = 0, minutes = 0;
    if (!ReadDigits(text, p, 1, 2, hours) || hours > 14) return false;
    // The colon is optional: "+05:30" and "+0530" both give 19800 seconds. Where minutes are not
    // required, a single digit left after the hours is not taken as minutes and stays unread in
    // the text.
    if (p < text.size() && text[p] == ':') {
        ++p;
        if (!ReadDigits(text, p, 2, 2, minutes)) return false;
    } else if (p + 1 < text.size() && IsDigit(text[p])) {
        if (!ReadDigits(text, p, 2, 2, minutes)) return false;
    } else if (needMinutes) {
        return false;
    }
    if (minutes > 59) return false;
    // The sign covers hours and minutes together, so "-03:30" is -12600 and not -3 hours plus 30
    // minutes.
    offsetSeconds = (negative ? -1 : 1) * (static_cast<std::int64_t>(hours) * 3600 + minutes * 60);
    pos = p;
    return true;
}

// A clock-face time with a stated offset, moved to the local clock.
DateTime FromOffset(const DateTime& face, std::int64_t offsetSeconds) {
    // Subtracting the offset gives universal time: 12:00 at +08:00 is 04:00. WithKind changes only
    // the label, so the shift has to be done here, before the conversion to local time.
    const DateTime utc = face.AddTicks(-offsetSeconds * DateTime::TicksPerSecond).WithKind(DateTimeKind::Utc);
    return Clock::ToLocal(utc);
}

} // namespace

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view pattern) const {
    return ToString(pattern, Culture::Current());
}

// The invariant culture keeps the text independent of whichever culture is current when it is
// written.
std::string DateTime::ToRoundTripString() const {
    return ToString("o", Culture::Invariant());
}

// Walks the pattern one run of equal letters at a time and appends each field to the output. Every
// branch has to move pos past what it used, or the loop would not end. Characters that are not
// specifiers are copied as they are.
std::string DateTime::ToString(std::string_view patternIn, const Culture& culture) const {
    const std::string pattern = ExpandPattern(patternIn, culture);
    const Civil civil = ToCivil();
    const int hour = Hour();
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const char c = pattern[pos];
        const int n = RepeatCount(pattern, pos);
        switch (c) {
        case 'y':
            // One or two letters print the year within its century, 2005 as "5" or "05"; longer
            // runs print the full year, padded to the run's length.
            if (n <= 2)
                AppendNumber(out, civil.Year % 100, n);
            else
                AppendNumber(out, civil.Year, n);
            pos += n;
            break;
        case 'M':
            if (n <= 2)
                AppendNumber(out, civil.Month, n);
            else
                out += n == 3 ? culture.AbbreviatedMonthNames[civil.Month - 1]
                              : culture.MonthNames[civil.Month - 1];
            pos += n;
            break;
        case 'd':
            if (n <= 2)
                AppendNumber(out, civil.Day, n);
            else {
                // The enum starts at Sunday = 0, so the culture's day name lists have to start
                // with Sunday too.
                const auto dow = static_cast<std::size_t>(DayOfWeek());
                out += n == 3 ? culture.AbbreviatedDayNames[dow] : culture.DayNames[dow];
            }
            pos += n;
            break;
        case 'h':
            // Midnight and noon both show as 12 on a twelve-hour clock: hour 0 gives 12, 13 gives
            // 1 and 23 gives 11.
            AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, n >= 2 ? 2 : 1), pos += n;
            break;
        case 'H':
            AppendNumber(out, hour, n >= 2 ? 2 : 1), pos += n;
            break;
        case 'm':
            AppendNumber(out, Minute(), n >= 2 ? 2 : 1), pos += n;
            break;
        case 's':
            AppendNumber(out, Second(), n >= 2 ? 2 : 1), pos += n;
            break;
        case 'f':
        case 'F': {
            const int digits = n > MaxFractionDigits ? MaxFractionDigits : n;
            std::int64_t fraction = Ticks_ % TicksPerSecond;
            // Cuts digits off the right instead of rounding, so a fraction cannot carry into the
            // seconds already written: 1234567 ticks under "fff" gives 123.
            for (int i = digits; i < MaxFractionDigits; ++i)
                fraction /= 10;
            std::string text;
            AppendNumber(text, fraction, digits);
            // F drops trailing zeros where f keeps them: half a second prints "5" under "FFF" and
            // "500" under "fff".
            if (c == 'F') {
                while (!text.empty() && text.back() == '0')
                    text.pop_back();
                // A vanished fraction takes its decimal point with it.
                if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += text;
            pos += n;
            break;
        }
        case 't': {
            const std::string& designator = hour < 12 ? culture.AMDesignator : culture.PMDesignator;
            out += n == 1 ? designator.substr(0, 1) : designator;
            pos += n;
            break;
        }
        case 'z':
            AppendOffset(out, OffsetSecondsFor(*this), n), pos += n;
            break;
        case 'K':
            // An unspecified kind matches neither branch and adds nothing.
            if (Kind_ == DateTimeKind::Utc)
                out += 'Z';
            else if (Kind_ == DateTimeKind::Local)
                AppendOffset(out, OffsetSecondsFor(*this), 3);
            pos += 1;
            break;
        case ':':
            out += culture.TimeSeparator, ++pos;
            break;
        case '/':
            out += culture.DateSeparator, ++pos;
            break;
        case '\'':
        case '"':
            pos = ReadQuoted(pattern, pos, out);
            break;
        case '\\':
            // A backslash at the very end prints nothing. pos then lands one past the pattern's
            // size, which the loop test still handles.
            if (pos + 1 < pattern.size()) out += pattern[pos + 1];
            pos += 2;
            break;
        case '%':
            ++pos;
            break; // "%d": the next letter is a custom specifier on its own
        default:
            out += c, ++pos;
            break;
        }
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    return ParseExact(text, pattern, Culture::Current());
}

// Reads the text from left to right, one pattern field at a time, into locals; those where a
// missing field matters start at -1. The fields are combined only after the whole text has
// matched, because the designator, weekday and offset can stand before or after the numbers they
// affect.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view patternIn,
                                             const Culture& culture) {
    if (text.size() > MaxParseLength) return std::nullopt;
    // ParseRoundTrip is looser than the expanded "o" pattern: time, seconds and fraction may be
    // missing, so it has its own reader.
    if (patternIn == "o" || patternIn == "O") return ParseRoundTrip(text);
    const std::string pattern = ExpandPattern(patternIn, culture);
    int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0, dayOfWeek = -1;
    std::int64_t fractionTicks = 0;
    int designator = -1; // 0 AM, 1 PM
    bool twelveHour = false;
    bool hasOffset = false, isUtc = false;
    std::int64_t offsetSeconds = 0;

    std::size_t p = 0; // in text
    std::size_t pos = 0;
    auto matchLiteral = [&](std::string_view literal) {
        // substr shortens itself at the end of the text, so a literal longer than the rest
        // compares unequal. Case counts here, unlike in names and designators.
        if (text.substr(p, literal.size()) != literal) return false;
        p += literal.size();
        return true;
    };
    while (pos < pattern.size()) {
        const char c = pattern[pos];
        const int n = RepeatCount(pattern, pos);
        bool ok = true;
        switch (c) {
        case 'y':
            // One letter takes one to four digits, two letters exactly two, three letters three or
            // four, and a longer run exactly its own length.
            ok = n == 1   ? ReadDigits(text, p, 1, 4, year)
                 : n == 2 ? ReadDigits(text, p, 2, 2, year)
                          : ReadDigits(text, p, n == 3 ? 3 : n, n == 3 ? 4 : n, year);
            // "49" becomes 2049 and "50" becomes 1950; a value of 100 or more, read by a single y,
            // is left alone.
            if (ok && n <= 2 && year < 100) year += year <= 49 ? 2000 : 1900; // two-digit years end in 2049
            pos += n;
            break;
        case 'M':
            // ReadName counts from 0 and gives -1 for no match. Adding 1 yields the month number
            // and turns a failure into 0, which the test rejects.
            if (n <= 2)
                ok = ReadDigits(text, p, n, 2, month);
            else
                ok = (month = ReadName(text, p, n == 3 ? culture.AbbreviatedMonthNames : culture.MonthNames) +
                              1) > 0;
            pos += n;
            break;
        case 'd':
            // A numeric field sets the day of the month; a name sets only dayOfWeek, which cannot
            // pick a date and is checked against it at the end.
            if (n <= 2)
                ok = ReadDigits(text, p, n, 2, day);
            else
                ok = (dayOfWeek =
                          ReadName(text, p, n == 3 ? culture.AbbreviatedDayNames : culture.DayNames)) >= 0;
            pos += n;
            break;
        case 'h':
        case 'H':
            ok = ReadDigits(text, p, n >= 2 ? 2 : 1, 2, hour);
            // Only noted here: the designator may come later in the pattern, so the hour is
            // converted after the loop.
            twelveHour = twelveHour || c == 'h';
            pos += n;
            break;
        case 'm':
            ok = ReadDigits(text, p, n >= 2 ? 2 : 1, 2, minute), pos += n;
            break;
        case 's':
            ok = ReadDigits(text, p, n >= 2 ? 2 : 1, 2, second), pos += n;
            break;
        case 'f':
        case 'F': {
            const int digits = n > MaxFractionDigits ? MaxFractionDigits : n;
            const std::size_t start = p;
            int value = 0;
            ok = ReadDigits(text, p, c == 'f' ? digits : 0, digits, value);
            if (ok) {
                std::int64_t ticks = value;
                // Scales by the digits actually read and not by the pattern's length: "5" under
                // "FFF" becomes 5000000 ticks, "050" under "fff" becomes 500000.
                for (std::size_t i = p - start; i < static_cast<std::size_t>(MaxFractionDigits); ++i)
                    ticks *= 10;
                fractionTicks = ticks;
            }
            pos += n;
            break;
        }
        case 't':
            if (n == 1) {
                ok = p < text.size();
                if (ok && !culture.AMDesignator.empty() && Lower(text[p]) == Lower(culture.AMDesignator[0]))
                    designator = 0, ++p;
                else if (ok && !culture.PMDesignator.empty() &&
                         Lower(text[p]) == Lower(culture.PMDesignator[0]))
                    designator = 1, ++p;
                else
                    ok = false;
            } else if (StartsWithNoCase(text, p, culture.AMDesignator)) {
                designator = 0, p += culture.AMDesignator.size();
            } else if (StartsWithNoCase(text, p, culture.PMDesignator)) {
                designator = 1, p += culture.PMDesignator.size();
            } else {
                ok = false;
            }
            pos += n;
            break;
        case 'z':
            ok = hasOffset = ReadOffset(text, p, n >= 3, offsetSeconds), pos += n;
            break;
        case 'K':
            // The zone marker is optional for K: with no Z or sign next, the parse goes on and the
            // kind stays unspecified. Minutes may be left out of the offset, unlike with "zzz".
            if (p < text.size() && (text[p] == 'Z' || text[p] == 'z'))
                isUtc = true, ++p;
            else if (p < text.size() && (text[p] == '+' || text[p] == '-'))
                ok = hasOffset = ReadOffset(text, p, false, offsetSeconds);
            pos += 1;
            break;
        case ':':
            ok = matchLiteral(culture.TimeSeparator), ++pos;
            break;
        case '/':
            ok = matchLiteral(culture.DateSeparator), ++pos;
            break;
        case '\'':
        case '"': {
            std::string literal;
            pos = ReadQuoted(pattern, pos, literal);
            ok = matchLiteral(literal);
            break;
        }
        case '\\':
            ok = pos + 1 < pattern.size() && matchLiteral(std::string_view(pattern).substr(pos + 1, 1));
            pos += 2;
            break;
        case '%':
            ++pos;
            break;
        default:
            ok = matchLiteral(std::string_view(&c, 1)), ++pos;
            break;
        }
        if (!ok) return std::nullopt;
    }
    // Text left over after the pattern is a mismatch, so a trailing space or an extra digit fails.
    if (p != text.size()) return std::nullopt;

    if (twelveHour) {
        // A twelve-hour clock has neither 0 nor 13. 12 AM becomes 0, 12 PM stays 12 and 1 PM
        // becomes 13; without a designator the hour stays as read.
        if (hour < 1 || hour > 12) return std::nullopt;
        if (designator == 1 && hour < 12)
            hour += 12;
        else if (designator == 0 && hour == 12)
            hour = 0;
    } else if (designator >= 0 && (hour < 12) != (designator == 0)) {
        return std::nullopt; // "13:00 AM"
    }
    if (year < 0 && month < 0 && day < 0) {
        // A time alone is on today's date, as the phone runtime reads it.
        const DateTime today = Clock::Today();
        year = today.Year(), month = today.Month(), day = today.Day();
    }
    // When only part of a date was given, the missing parts become 1. Under "MM-dd" the year is
    // therefore 1, which is not a leap year, so "02-29" is refused.
    std::optional<DateTime> result =
        FromParts(year < 0 ? 1 : year, month < 0 ? 1 : month, day < 0 ? 1 : day, hour, minute, second, 0,
                  isUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    if (!result) return std::nullopt;
    // The weekday belongs to the date as written, so it is compared before an offset can move the
    // value to another day.
    if (dayOfWeek >= 0 && static_cast<int>(result->DayOfWeek()) != dayOfWeek) return std::nullopt;
    // FromParts goes no finer than milliseconds, so the seven-digit fraction is added as ticks
    // afterwards.
    DateTime value = result->AddTicks(fractionTicks);
    if (hasOffset) value = FromOffset(value, offsetSeconds);
    return value;
}

// Reads fixed-width fields with no pattern or culture. The nested conditions make each optional
// part depend on the one before it: seconds only after minutes, a fraction only after seconds.
std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    if (text.size() > MaxParseLength) return std::nullopt;
    std::size_t p = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Steps over c only when it comes next, so it serves both to demand a separator and to test
    // for an optional part.
    auto expect = [&](char c) {
        if (p < text.size() && text[p] == c) {
            ++p;
            return true;
        }
        return false;
    };
    if (!ReadDigits(text, p, 4, 4, year) || !expect('-') || !ReadDigits(text, p, 2, 2, month) ||
        !expect('-') || !ReadDigits(text, p, 2, 2, day))
        return std::nullopt;
    std::int64_t fractionTicks = 0;
    if (p < text.size() && (text[p] == 'T' || text[p] == ' ')) {
        ++p;
        if (!ReadDigits(text, p, 2, 2, hour) || !expect(':') || !ReadDigits(text, p, 2, 2, minute))
            return std::nullopt;
        if (expect(':')) {
            if (!ReadDigits(text, p, 2, 2, second)) return std::nullopt;
            if (expect('.')) {
                int digits = 0;
                // An eighth digit is left unread and then fails the end-of-text test.
                while (p < text.size() && IsDigit(text[p]) && digits < MaxFractionDigits) {
                    fractionTicks = fractionTicks * 10 + (text[p++] - '0');
                    ++digits;
                }
                // A point needs at least one digit after it. Shorter fractions are padded to
                // ticks: ".25" becomes 2500000.
                if (digits == 0) return std::nullopt;
                for (int i = digits; i < MaxFractionDigits; ++i)
                    fractionTicks *= 10;
            }
        }
    }
    bool isUtc = false, hasOffset = false;
    std::int64_t offsetSeconds = 0;
    if (expect('Z'))
        isUtc = true;
    else if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        hasOffset = ReadOffset(text, p, false, offsetSeconds);
    // This also catches a bad offset: for "+15:00" ReadOffset fails and leaves p on the sign.
    if (p != text.size()) return std::nullopt;
    std::optional<DateTime> face = FromParts(year, month, day, hour, minute, second, 0,
                                             isUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    if (!face) return std::nullopt;
    const DateTime value = face->AddTicks(fractionTicks);
    return hasOffset ? FromOffset(value, offsetSeconds) : value;
}

} // namespace wh

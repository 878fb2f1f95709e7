#include "engine/formats/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace wh {

const FormatCulture& FormatCulture::Invariant() {
    static const FormatCulture culture;
    return culture;
}

FormatArg& FormatArg::operator=(const FormatArg& other) {
    Kind_ = other.Kind_;
    Bytes_ = other.Bytes_;
    Int_ = other.Int_;
    UInt_ = other.UInt_;
    Real_ = other.Real_;
    Char_ = other.Char_;
    // A single character is held inside the argument itself.
    Text_ = other.Text_.data() == &other.Char_ ? std::string_view(&Char_, 1) : other.Text_;
    return *this;
}

namespace {

/// |value| = 0.Digits x 10^Point; Digits has no leading or trailing zeros (empty for zero).
struct Decimal {
    std::string Digits;
    int Point = 0;
    bool Negative = false;

    bool IsZero() const { return Digits.empty(); }

    void Trim() {
        while (!Digits.empty() && Digits.back() == '0') {
            Digits.pop_back();
        }
        std::size_t lead = 0;
        while (lead < Digits.size() && Digits[lead] == '0') {
            ++lead;
        }
        Digits.erase(0, lead);
        Point -= static_cast<int>(lead);
        if (Digits.empty()) {
            Point = 0;
        }
    }

    static Decimal FromUInt(std::uint64_t v, bool negative) {
        Decimal d;
        d.Digits = std::to_string(v);
        d.Point = static_cast<int>(d.Digits.size());
        d.Negative = negative;
        d.Trim();
        return d;
    }

    /// `significant` digits, correctly rounded from the binary value.
    static Decimal FromReal(double v, int significant) {
        Decimal d;
        d.Negative = std::signbit(v);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(v));
        const char* p = buffer;
        for (; *p && *p != 'e'; ++p) {
            if (*p >= '0' && *p <= '9') {
                d.Digits += *p;
            }
        }
        const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
        d.Point = exponent + 1;
        d.Trim();
        return d;
    }

    /// Keeps `keep` leading digits, rounding half away from zero.
    void KeepDigits(int keep) {
        if (keep < 0) {
            Digits.clear();
            Point = 0;
            return;
        }
        if (static_cast<std::size_t>(keep) >= Digits.size()) {
            return;
        }
        const bool up = Digits[static_cast<std::size_t>(keep)] >= '5';
        Digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (Digits[static_cast<std::size_t>(i)] == '9') {
                    Digits[static_cast<std::size_t>(i)] = '0';
                } else {
                    ++Digits[static_cast<std::size_t>(i)];
                    break;
                }
            }
            if (i < 0) {
                Digits.insert(Digits.begin(), '1');
                ++Point;
            }
        }
        Trim();
    }
    void RoundDecimals(int decimals) { KeepDigits(Point + decimals); }

    char DigitAt(int index) const { // index 0 = first digit after the leading "0."
        return index >= 0 && static_cast<std::size_t>(index) < Digits.size()
                   ? Digits[static_cast<std::size_t>(index)]
                   : '0';
    }
    std::string IntegerDigits() const { // no leading zeros; empty for |value| < 1
        std::string out;
        for (int i = 0; i < Point; ++i) {
            out += DigitAt(i);
        }
        return out;
    }
    std::string FractionDigits(int count) const {
        std::string out;
        for (int i = 0; i < count; ++i) {
            out += DigitAt(Point + i);
        }
        return out;
    }
};

bool Fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return false;
}

bool IsInteger(const FormatArg& a) {
    return a.GetKind() == FormatArg::Kind::Int || a.GetKind() == FormatArg::Kind::UInt;
}

Decimal ToDecimal(const FormatArg& a, int realDigits = 0) {
    switch (a.GetKind()) {
    case FormatArg::Kind::Int: {
        const std::int64_t v = a.Int();
        const std::uint64_t magnitude =
            v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
        return Decimal::FromUInt(magnitude, v < 0);
    }
    case FormatArg::Kind::UInt:
        return Decimal::FromUInt(a.UInt(), false);
    case FormatArg::Kind::Single:
        return Decimal::FromReal(a.Real(), realDigits ? realDigits : 7);
    case FormatArg::Kind::Double:
        return Decimal::FromReal(a.Real(), realDigits ? realDigits : 15);
    default:
        return {};
    }
}

std::string Group(const std::string& digits, const FormatCulture& culture) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            out += culture.GroupSeparator;
        }
        out += digits[i];
    }
    return out;
}

std::string Fixed(const Decimal& d, int decimals, bool grouped, const FormatCulture& culture) {
    std::string integer = d.IntegerDigits();
    if (integer.empty()) {
        integer.assign(1, '0');
    }
    std::string out = d.Negative && !d.IsZero() ? culture.NegativeSign : "";
    out += grouped ? Group(integer, culture) : integer;
    if (decimals > 0) {
        out += culture.DecimalSeparator;
        out += d.FractionDigits(decimals);
    }
    return out;
}

std::string Exponent(int exponent, int minDigits, bool alwaysSign, char letter) {
    std::string digits = std::to_string(std::abs(exponent));
    while (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(digits.begin(), '0');
    }
    std::string out(1, letter);
    if (exponent < 0) {
        out += '-';
    } else if (alwaysSign) {
        out += '+';
    }
    return out + digits;
}

std::string Scientific(const Decimal& d, int decimals, bool trimZeros, int minExponentDigits, char letter,
                       const FormatCulture& culture) {
    std::string out = d.Negative && !d.IsZero() ? culture.NegativeSign : "";
    out += d.DigitAt(0);
    std::string fraction;
    for (int i = 1; i <= decimals; ++i) {
        fraction += d.DigitAt(i);
    }
    if (trimZeros) {
        while (!fraction.empty() && fraction.back() == '0') {
            fraction.pop_back();
        }
    }
    if (!fraction.empty()) {
        out += culture.DecimalSeparator + fraction;
    }
    return out + Exponent(d.IsZero() ? 0 : d.Point - 1, minExponentDigits, true, letter);
}

/// "G": fixed when the exponent is in [-5, precision), scientific otherwise.
std::string General(Decimal d, int precision, char letter, const FormatCulture& culture) {
    d.KeepDigits(precision);
    const int exponent = d.IsZero() ? 0 : d.Point - 1;
    if (exponent >= -5 && exponent < precision) {
        const int decimals = std::max(0, static_cast<int>(d.Digits.size()) - d.Point);
        return Fixed(d, decimals, false, culture);
    }
    return Scientific(d, precision - 1, true, 2, letter, culture);
}

std::optional<std::string> NonFinite(const FormatArg& a, const FormatCulture& culture) {
    if ((a.GetKind() == FormatArg::Kind::Single || a.GetKind() == FormatArg::Kind::Double) &&
        !std::isfinite(a.Real())) {
        if (std::isnan(a.Real())) {
            return culture.NaN;
        }
        return a.Real() > 0 ? culture.PositiveInfinity : culture.NegativeInfinity;
    }
    return std::nullopt;
}

std::optional<std::string> Standard(const FormatArg& a, char letter, int precision,
                                    const FormatCulture& culture, std::string* error) {
    const char upper = static_cast<char>(letter & ~0x20);
    if (auto text = NonFinite(a, culture); text && upper != 'D' && upper != 'X') {
        return text;
    }
    const bool real = !IsInteger(a);
    switch (upper) {
    case 'D': {
        if (real) {
            Fail(error, "\"D\" needs a whole number");
            return std::nullopt;
        }
        Decimal d = ToDecimal(a);
        std::string digits = d.IntegerDigits();
        if (digits.empty()) {
            digits.assign(1, '0');
        }
        while (static_cast<int>(digits.size()) < precision) {
            digits.insert(digits.begin(), '0');
        }
        return (d.Negative ? culture.NegativeSign : "") + digits;
    }
    case 'X': {
        if (real) {
            Fail(error, "\"X\" needs a whole number");
            return std::nullopt;
        }
        std::uint64_t v =
            a.GetKind() == FormatArg::Kind::Int ? static_cast<std::uint64_t>(a.Int()) : a.UInt();
        if (a.Bytes() < 8) {
            v &= (std::uint64_t{1} << (8 * a.Bytes())) - 1; // negative values in their own width
        }
        const char* hex = letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string digits;
        do {
            digits.insert(digits.begin(), hex[v & 15]);
            v >>= 4;
        } while (v);
        while (static_cast<int>(digits.size()) < precision) {
            digits.insert(digits.begin(), '0');
        }
        return digits;
    }
    case 'F':
    case 'N': {
        const int decimals = precision < 0 ? 2 : precision;
        Decimal d = ToDecimal(a);
        d.RoundDecimals(decimals);
        return Fixed(d, decimals, upper == 'N', culture);
    }
    case 'P': {
        const int decimals = precision < 0 ? 2 : precision;
        Decimal d = ToDecimal(a);
        if (!d.IsZero()) {
            d.Point += 2;
        }
        d.RoundDecimals(decimals);
        return Fixed(d, decimals, true, culture) + (culture.PercentSpace ? " " : "") + culture.PercentSymbol;
    }
    case 'E': {
        const int decimals = precision < 0 ? 6 : precision;
        Decimal d = ToDecimal(a);
        d.KeepDigits(decimals + 1);
        return Scientific(d, decimals, false, 3, letter == 'E' ? 'E' : 'e', culture);
    }
    case 'G':
    case 'R': {
        if (!real) {
            Decimal d = ToDecimal(a);
            const int digits = static_cast<int>(d.Point);
            return General(d, precision > 0 && upper == 'G' ? precision : std::max(digits, 1),
                           letter == 'g' ? 'e' : 'E', culture);
        }
        const bool single = a.GetKind() == FormatArg::Kind::Single;
        const int fallback = single ? 7 : 15;
        if (upper == 'R') {
            // The shortest text that reads back as the same value.
            for (int digits = fallback; digits <= (single ? 9 : 17); ++digits) {
                Decimal d = Decimal::FromReal(a.Real(), digits);
                char buffer[64];
                std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, a.Real());
                const double back = std::strtod(buffer, nullptr);
                if (single ? static_cast<float>(back) == static_cast<float>(a.Real()) : back == a.Real()) {
                    return General(d, digits, 'E', culture);
                }
            }
        }
        const int digits = precision > 0 ? std::min(precision, single ? 9 : 17) : fallback;
        return General(ToDecimal(a, std::max(digits, fallback)), digits, letter == 'g' ? 'e' : 'E', culture);
    }
    default:
        break;
    }
    Fail(error, std::string("unknown format specifier \"") + letter + "\"");
    return std::nullopt;
}

// --- custom patterns ---------------------------------------------------------

struct Token {
    enum Type { Zero, Hash, Point, Percent, Literal } Kind;
    std::string Text;
};

struct Pattern {
    std::vector<Token> Tokens;
    bool Grouped = false;
    int Scale = 0; ///< powers of ten to shift by: +2 per '%', -3 per comma before the point
};

bool ParsePattern(std::string_view section, Pattern& out, std::string* error) {
    bool seenPoint = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
        case '0':
            out.Tokens.push_back({Token::Zero, {}});
            break;
        case '#':
            out.Tokens.push_back({Token::Hash, {}});
            break;
        case '.':
            if (seenPoint) {
                break; // only the first point counts
            }
            seenPoint = true;
            out.Tokens.push_back({Token::Point, {}});
            break;
        case ',': {
            // Between placeholders: grouping. Right before the point or the end: divide by 1000.
            std::size_t j = i;
            while (j < section.size() && section[j] == ',') {
                ++j;
            }
            const bool beforeEnd = j == section.size() || section[j] == '.' || section[j] == ';';
            const bool afterDigit = !out.Tokens.empty() && (out.Tokens.back().Kind == Token::Zero ||
                                                            out.Tokens.back().Kind == Token::Hash);
            if (!seenPoint && afterDigit && beforeEnd) {
                out.Scale -= 3 * static_cast<int>(j - i);
            } else if (!seenPoint && afterDigit) {
                out.Grouped = true;
            }
            i = j - 1;
            break;
        }
        case '%':
            out.Scale += 2;
            out.Tokens.push_back({Token::Percent, {}});
            break;
        case '\\':
            if (i + 1 >= section.size()) {
                return Fail(error, "format pattern ends with '\\'");
            }
            out.Tokens.push_back({Token::Literal, std::string(1, section[++i])});
            break;
        case '\'':
        case '"': {
            const std::size_t end = section.find(c, i + 1);
            if (end == std::string_view::npos) {
                return Fail(error, "unclosed quote in format pattern");
            }
            out.Tokens.push_back({Token::Literal, std::string(section.substr(i + 1, end - i - 1))});
            i = end;
            break;
        }
        default:
            out.Tokens.push_back({Token::Literal, std::string(1, c)});
            break;
        }
    }
    return true;
}

std::vector<std::string_view> Sections(std::string_view specifier) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < specifier.size(); ++i) {
        const char c = specifier[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            out.push_back(specifier.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(specifier.substr(start));
    return out;
}

std::optional<std::string> Custom(const FormatArg& a, std::string_view specifier,
                                  const FormatCulture& culture, std::string* error) {
    if (auto text = NonFinite(a, culture)) {
        return text;
    }
    const auto sections = Sections(specifier);
    if (sections.size() > 3) {
        Fail(error, "more than three sections in format pattern");
        return std::nullopt;
    }
    Decimal value = ToDecimal(a);
    std::string_view chosen = sections[0];
    bool explicitSign = false;
    if (value.Negative && !value.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
        chosen = sections[1];
        explicitSign = true; // the negative section writes its own sign
    }
    Pattern pattern;
    if (!ParsePattern(chosen, pattern, error)) {
        return std::nullopt;
    }
    int intPlaceholders = 0;
    int intMin = 0;
    int fracMax = 0;
    int fracMin = 0;
    bool afterPoint = false;
    for (const Token& t : pattern.Tokens) {
        if (t.Kind == Token::Point) {
            afterPoint = true;
        } else if (t.Kind == Token::Zero || t.Kind == Token::Hash) {
            if (afterPoint) {
                ++fracMax;
                if (t.Kind == Token::Zero) fracMin = fracMax;
            } else {
                ++intPlaceholders;
                if (t.Kind == Token::Zero && intMin == 0) intMin = -intPlaceholders; // mark the first '0'
            }
        }
    }
    if (intMin < 0) {
        intMin = intPlaceholders + intMin + 1; // zeros are required from the first '0' on
    }
    if (!value.IsZero()) {
        value.Point += pattern.Scale;
    }
    value.RoundDecimals(fracMax);
    if (value.IsZero() && sections.size() == 3 && !explicitSign) {
        Pattern zero;
        if (!ParsePattern(sections[2], zero, error)) {
            return std::nullopt;
        }
        if (!zero.Tokens.empty()) {
            FormatArg none(0);
            return Custom(none, sections[2], culture, error);
        }
    }
    std::string integer = value.IntegerDigits();
    while (static_cast<int>(integer.size()) < intMin) {
        integer.insert(integer.begin(), '0');
    }
    std::string fraction = value.FractionDigits(fracMax);
    while (static_cast<int>(fraction.size()) > fracMin && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string out;
    if (value.Negative && !value.IsZero() && !explicitSign) {
        out += culture.NegativeSign;
    }
    int intSeen = 0;
    int fracSeen = 0;
    afterPoint = false;
    for (const Token& t : pattern.Tokens) {
        switch (t.Kind) {
        case Token::Zero:
        case Token::Hash:
            if (afterPoint) {
                if (fracSeen < static_cast<int>(fraction.size())) {
                    out += fraction[static_cast<std::size_t>(fracSeen)];
                }
                ++fracSeen;
                break;
            }
            if (intSeen == 0) {
                // The first placeholder takes every digit beyond the placeholders' count.
                const int extra = static_cast<int>(integer.size()) - intPlaceholders;
                if (pattern.Grouped) {
                    out += Group(integer, culture);
                } else if (extra > 0) {
                    out += integer.substr(0, static_cast<std::size_t>(extra));
                }
            }
            if (!pattern.Grouped) {
                const int position = intPlaceholders - 1 - intSeen; // from the right
                if (position < static_cast<int>(integer.size()) && position >= 0) {
                    out += integer[integer.size() - 1 - static_cast<std::size_t>(position)];
                }
            }
            ++intSeen;
            break;
        case Token::Point:
            afterPoint = true;
            if (!fraction.empty()) {
                out += culture.DecimalSeparator;
            }
            break;
        case Token::Percent:
            out += culture.PercentSymbol;
            break;
        case Token::Literal:
            out += t.Text;
            break;
        }
    }
    return out;
}

} // namespace

std::optional<std::string> NumberFormat::Format(const FormatArg& arg, std::string_view specifier,
                                                const FormatCulture& culture, std::string* error) {
    switch (arg.GetKind()) {
    case FormatArg::Kind::Text:
        return std::string(arg.Text()); // texts ignore the specifier
    case FormatArg::Kind::Bool:
        return std::string(arg.Int() ? "True" : "False");
    default:
        break;
    }
    if (specifier.empty()) {
        return Standard(arg, 'G', -1, culture, error);
    }
    const char first = specifier[0];
    const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    bool digitsOnly = specifier.size() <= 3;
    for (std::size_t i = 1; i < specifier.size() && digitsOnly; ++i) {
        digitsOnly = specifier[i] >= '0' && specifier[i] <= '9';
    }
    if (letter && digitsOnly) {
        const int precision = specifier.size() > 1 ? std::atoi(std::string(specifier.substr(1)).c_str()) : -1;
        return Standard(arg, first, precision, culture, error);
    }
    if (specifier.size() > 256) {
        Fail(error, "format pattern longer than 256 characters");
        return std::nullopt;
    }
    return Custom(arg, specifier, culture, error);
}

} // namespace wh

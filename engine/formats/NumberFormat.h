#pragma once
// Numbers to text as the game's texts format them, in the runtime's notation:
// standard specifiers ("D2", "F1", "N0", "P", "X2", "E", "G", "R") and custom
// patterns ("00000", "0.##", "0.00%", "#,##0", sections split by ';').
//
// Digits follow the phone runtime the texts were written for: a double is
// first taken to 15 significant digits and a float to 7, then rounded half
// away from zero to the requested places, so 2.675 with "F2" reads "2.68" and
// 0.1f + 0.2f reads "0.3". Culture-invariant unless a culture is passed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace wh {

/// The separators and symbols a number's text uses.
struct FormatCulture {
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    std::string NegativeSign = "-";
    std::string PercentSymbol = "%";
    bool PercentSpace = true; ///< "15.00 %" (invariant) or "15.00%"
    std::string NaN = "NaN";
    std::string PositiveInfinity = "Infinity";
    std::string NegativeInfinity = "-Infinity";

    static const FormatCulture& Invariant();
};

/// One argument of a composite format: a number, a boolean or a text. Texts are
/// viewed, not copied: an argument lives as long as the call it is passed to.
class FormatArg {
public:
    enum class Kind : std::uint8_t { Int, UInt, Single, Double, Bool, Text };

    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T v)
        : Kind_(std::is_signed_v<T> ? Kind::Int : Kind::UInt), Bytes_(sizeof(T)) {
        if constexpr (std::is_signed_v<T>) {
            Int_ = v;
        } else {
            UInt_ = v;
        }
    }
    FormatArg(float v) : Kind_(Kind::Single), Real_(v) {}
    FormatArg(double v) : Kind_(Kind::Double), Real_(v) {}
    FormatArg(bool v) : Kind_(Kind::Bool), Int_(v ? 1 : 0) {}
    FormatArg(char c) : Kind_(Kind::Text), Char_(c), Text_(&Char_, 1) {}
    FormatArg(const char* text) : Kind_(Kind::Text), Text_(text ? text : "") {}
    FormatArg(std::string_view text) : Kind_(Kind::Text), Text_(text) {}
    FormatArg(const std::string& text) : Kind_(Kind::Text), Text_(text) {}
    FormatArg(const FormatArg& other) { *this = other; }
    FormatArg& operator=(const FormatArg& other);

    Kind GetKind() const { return Kind_; }
    std::int64_t Int() const { return Int_; }
    std::uint64_t UInt() const { return UInt_; }
    double Real() const { return Real_; }
    std::string_view Text() const { return Text_; }
    int Bytes() const { return Bytes_; } ///< width of an integer argument, for hexadecimal

private:
    Kind Kind_ = Kind::Int;
    int Bytes_ = 8;
    std::int64_t Int_ = 0;
    std::uint64_t UInt_ = 0;
    double Real_ = 0;
    char Char_ = 0;
    std::string_view Text_;
};

class NumberFormat {
public:
    /// `specifier` is the part after ':' in a format item ("" for the default form).
    /// Empty (with `error`) for an unknown or unsuitable specifier, such as
    /// "D" on a fraction.
    static std::optional<std::string> Format(const FormatArg& arg, std::string_view specifier,
                                             const FormatCulture& culture = FormatCulture::Invariant(),
                                             std::string* error = nullptr);
};

} // namespace wh

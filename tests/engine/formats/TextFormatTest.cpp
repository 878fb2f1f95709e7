/*
 * Pins down a formatter for composite strings in the .NET style, whose items are
 * {index,alignment:specifier}. A table sends single arguments through TryFormat; the other cases
 * use Format, which takes the values directly, and FormatIn, which adds a culture's separators.
 * The entry points fail differently: TryFormat returns false and gives a reason, while Format logs
 * an error and returns the reason inside the text.
 */
#include "engine/formats/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace wh {
namespace {

// FormatArg holds different kinds of value, so whole numbers, floats, flags and text can share one
// table. The kind matters: D and X rows pass whole numbers.
struct Case {
    const char* Format;
    FormatArg Arg;
    const char* Expected;
};

// Halves round away from zero, judged on the decimal digits and not on the stored binary value:
// 2.675 is held as slightly less, yet F2 gives 2.68. A result that rounds to zero loses its minus,
// so -0.4 prints as 0.
TEST(TextFormat, NumberSpecifiersAsTheTextsUseThem) {
    // The digits after D and X are a minimum width without the sign: -5 under D3 is -005, and 123
    // under D2 stays whole. In custom patterns a trailing comma divides by 1000 (12345 becomes
    // 12), '%' multiplies by 100 unless escaped, and digits fill the places around a literal, so
    // 125 under 00:00 is 01:25.
    const Case cases[] = {
        // whole numbers
        {"{0:D2}", 5, "05"},
        {"{0:D2}", 123, "123"},
        {"{0:D3}", -5, "-005"},
        {"{0:D}", 0, "0"},
        {"{0:00000}", 42, "00042"},
        {"E{0:00000}", 7u, "E00007"},
        {"{0:X2}", 255, "FF"},
        {"{0:x4}", 255, "00ff"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:X2}", std::uint8_t{10}, "0A"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:F1}", 5, "5.0"},
        {"{0}", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {"{0}", std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        // fixed and grouped
        {"{0:F1}", 2.25, "2.3"},
        {"{0:F2}", 2.675, "2.68"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F0}", -0.4, "0"},
        {"{0:F0}", 999.5, "1000"},
        {"{0:F3}", 0.0005, "0.001"},
        {"{0:N0}", 1234567.0, "1,234,567"},
        {"{0:N2}", -1234.5, "-1,234.50"},
        {"{0:N1}", 999999.96, "1,000,000.0"},
        {"{0:F1}", 0.35f, "0.4"},
        // percent
        {"{0:P}", 0.15, "15.00 %"},
        {"{0:P1}", 0.1234, "12.3 %"},
        {"{0:P0}", 1.0, "100 %"},
        {"{0:0.00%}", 0.05, "5.00%"},
        {"{0:0.00%}", 0.1f, "10.00%"},
        {"{0:0.00%}", 0.1147, "11.47%"},
        // custom
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:0.##}", 2.0, "2"},
        {"{0:0.##}", 1.235, "1.24"},
        {"{0:0.##}", 0.004, "0"},
        {"{0:#.##}", 0.5, ".5"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:#,##0.0}", 1234.56, "1,234.6"},
        {"{0:0,}", 12345, "12"},
        {"{0:0.0;(0.0)}", -1.25, "(1.3)"},
        {"{0:0.0;(0.0);zero}", 0.0, "zero"},
        {"{0:00:00}", 125, "01:25"},
        {"{0:'#'0}", 3, "#3"},
        {"{0:0\\%}", 3, "3%"},
        // general
        {"{0}", 0.1f + 0.2f, "0.3"},
        {"{0}", 0.1 + 0.2, "0.3"},
        {"{0}", 1.0 / 3.0, "0.333333333333333"},
        {"{0}", 1.0f / 3.0f, "0.3333333"},
        {"{0}", 123456789.0, "123456789"},
        {"{0}", 1e20, "1E+20"},
        {"{0}", 1e-7, "1E-07"},
        {"{0}", -0.0001, "-0.0001"},
        {"{0:G3}", 1234.5, "1.23E+03"},
        {"{0:R}", 0.1, "0.1"},
        {"{0:E2}", 12345.0, "1.23E+004"},
        {"{0:e}", -0.5, "-5.000000e-001"},
        {"{0}", std::nan(""), "NaN"},
        {"{0:F2}", -std::numeric_limits<double>::infinity(), "-Infinity"},
        // other kinds
        {"{0}", true, "True"},
        {"{0:D2}", "text", "text"},
        {"{0}", 'x', "x"},
    };
    // Without a specifier a double shows up to 15 significant digits and a float 7, which hides
    // the binary tail of 0.1 + 0.2.
    for (const auto& c : cases) {
        std::string out;
        std::string error;
        const FormatArg args[] = {c.Arg};
        EXPECT_TRUE(TextFormat::TryFormat(c.Format, args, out, &error)) << c.Format << ": " << error;
        EXPECT_EQ(out, c.Expected) << c.Format;
    }
}

TEST(TextFormat, CompositeItemsAlignmentAndBraces) {
    EXPECT_EQ(Format("{0}/{1}.dat", "/data/GameDB", "PlayBaseData"), "/data/GameDB/PlayBaseData.dat");
    EXPECT_EQ(Format("{0:D2}:{1:D2}", 119, 59), "119:59");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("{0,5}|{1,-5}|", 42, "ab"), "   42|ab   |");
    // The text is three bytes but one character, so width 4 adds three spaces.
    EXPECT_EQ(Format("{0,4}|", "\xE4\xB8\xAD"), "   \xE4\xB8\xAD|") << "alignment counts characters";
    // The specifier is applied before the padding: 7 becomes 07, then one space fills the width of
    // 3 on the right.
    EXPECT_EQ(Format("{0, -3 :D2}|", 7), "07 |");
    // Pairs of braces are read from the left: two give a literal '{', then {0} is the item, then
    // two give '}'.
    EXPECT_EQ(Format("{{{0}}} {{}}", 1), "{1} {}");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("+{0}", 12.5f), "+12.5");
    EXPECT_EQ(Format("{0},{1},{2}", 1u, -2, 3.5), "1,-2,3.5");
    const std::string owned = "owned";
    EXPECT_EQ(Format("{0}", owned), "owned");

    FormatCulture comma;
    comma.DecimalSeparator = ",";
    comma.GroupSeparator = ".";
    comma.PercentSpace = false;
    EXPECT_EQ(FormatIn(comma, "{0:N2} {1:P0}", 1234.5, 0.5), "1.234,50 50%");
}

TEST(TextFormat, BadFormatsGiveClearErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {"{0", "is not closed"},
        {"{x}", "has no valid index"},
        {"}", "unmatched '}' at position 0"},
        {"a {2}", "format item {2} has no argument (2 given)"},
        {"{0,abc}", "bad alignment"},
        {"{0,99999}", "bad alignment"},
        {"{1:D2}", "\"D\" needs a whole number"},
        {"{0:Q}", "unknown format specifier \"Q\""},
        {"{0:'open}", "unclosed quote"},
        {"{0:{1}}", "'{' inside the format item"},
        {"{9999999}", "has no valid index"},
    };
    for (const auto& [format, expected] : cases) {
        std::string out;
        std::string error;
        // One whole and one fractional number: {1:D2} meets the fraction, and {2} is the first
        // index out of range.
        const FormatArg args[] = {FormatArg(1), FormatArg(1.5)};
        EXPECT_FALSE(TextFormat::TryFormat(format, args, out, &error)) << format;
        EXPECT_NE(error.find(expected), std::string::npos) << format << ": " << error;
    }
    LogCapture log;
    const std::string text = Format("{0}/{1}.dat", "only one");
    EXPECT_EQ(text, "[format error: format item {1} has no argument (1 given)]");
    // The log carries the format string itself, which helps to find the call that passed too few
    // arguments.
    EXPECT_TRUE(log.Contains("{0}/{1}.dat", LogLevel::Error));
}

} // namespace
} // namespace wh

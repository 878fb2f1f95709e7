#include "game/framework/FloatExtension.h"

#include <cmath>

#include "engine/formats/TextFormat.h"

namespace wh {
namespace {

constexpr const char* Suffixes[] = {"K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                                    "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp",
                                    "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
constexpr int SuffixCount = static_cast<int>(sizeof(Suffixes) / sizeof(Suffixes[0]));

} // namespace

std::string FloatExtension::ToShortFormatAddSub(float value) {
    const std::string text = ChangeNomalNumber(value);
    return value >= 0 ? Format("+{0}", text) : text;
}

std::string FloatExtension::ChangeNomalNumber(float value) {
    float a = std::fabs(value);
    if (!std::isfinite(a)) {
        // Infinity would scale forever and NaN never; show them as the formatter names them.
        return Format("{0}", value);
    }
    if (a < 1000.0f) {
        return value < 0 ? Format("-{0:F0}", a) : Format("{0:F0}", a);
    }
    int n = 0;
    while (a >= 1000.0f) {
        a *= 0.001f; // single precision, as the scaling decides the suffix before rounding
        ++n;
    }
    const char* suffix = n <= SuffixCount ? Suffixes[n - 1] : "";
    return value < 0 ? Format("-{0:0.##}{1}", a, suffix) : Format("{0:0.##}{1}", a, suffix);
}

} // namespace wh

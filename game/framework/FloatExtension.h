#pragma once
// Large numbers for display: 1500 reads "1.5K", 1234567 "1.23M"; after K, M,
// B and T come aa, bb, ... zz.
#include <string>

namespace wh {

class FloatExtension {
public:
    static std::string ToShortFormat(float value) { return ChangeNomalNumber(value); }
    static std::string ToShortFormat(int value) { return ChangeNomalNumber(static_cast<float>(value)); }
    /// The same with "+" in front of values of 0 or more.
    static std::string ToShortFormatAddSub(float value);
    static std::string ToShortFormatAddSub(int value) { return ToShortFormatAddSub(static_cast<float>(value)); }
    /// Below 1000 the whole number; otherwise scaled by 1/1000 until below
    /// 1000, at most two decimals, and the suffix of the number of scalings
    /// (none beyond the 30th).
    static std::string ChangeNomalNumber(float value);
};

} // namespace wh

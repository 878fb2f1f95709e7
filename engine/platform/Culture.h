#pragma once
// The formatting culture: separators, names and standard date/time patterns
// used when numbers and dates become text. The game starts with the
// invariant culture so saved texts read back the same on every machine;
// tests may install another one.
#include <array>
#include <string>
#include <string_view>

namespace wh {

class Culture {
public:
    std::string Name; ///< "" for the invariant culture, else a tag such as "zh-TW"
    std::string NumberDecimalSeparator = ".";
    std::string NumberGroupSeparator = ",";
    std::string DateSeparator = "/"; ///< what '/' in a date pattern becomes
    std::string TimeSeparator = ":"; ///< what ':' in a date pattern becomes
    std::string ShortDatePattern = "MM/dd/yyyy";
    std::string LongDatePattern = "dddd, dd MMMM yyyy";
    std::string ShortTimePattern = "HH:mm";
    std::string LongTimePattern = "HH:mm:ss";
    std::string AMDesignator = "AM";
    std::string PMDesignator = "PM";
    std::array<std::string, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> AbbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 12> MonthNames{"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    std::array<std::string, 12> AbbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    /// Culture-independent formatting (the default culture).
    static const Culture& Invariant();

    /// A copy of the culture in force; safe to call from any thread.
    static Culture Current();
    static void SetCurrent(const Culture& culture);
    /// Back to the invariant culture.
    static void ResetCurrent();

    /// Replaces '.' in `invariantNumber` (text made by an invariant
    /// formatter, e.g. "1234.5") with this culture's decimal separator.
    std::string LocalizeNumber(std::string_view invariantNumber) const;
};

} // namespace wh

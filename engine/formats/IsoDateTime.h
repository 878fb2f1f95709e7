#pragma once
// The save files' date-time text: ISO 8601 with seven fraction digits and the
// zone marker, "2025-03-01T08:12:00.0000000+01:00" for a local time with its
// offset, "...Z" for universal time and no marker for an unspecified one.
// This is only the text form; calendar arithmetic lives with the clock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wh {

struct IsoDateTime {
    enum class Zone : std::uint8_t { Unspecified, Utc, Local };

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; ///< 9999-12-31 23:59:59.9999999

    std::int64_t Ticks = 0; ///< 100 ns units since 0001-01-01 00:00 on the clock face, 0..MaxTicks
    Zone Kind = Zone::Unspecified;
    int OffsetMinutes = 0; ///< Local only: clock face minus universal time, -840..840

    /// Empty when a field is out of range.
    static std::optional<IsoDateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0, std::int64_t fractionTicks = 0,
                                                Zone kind = Zone::Unspecified, int offsetMinutes = 0);

    /// "yyyy-MM-ddTHH:mm:ss.fffffff" plus "Z", "+HH:mm"/"-HH:mm" or nothing.
    std::string ToString() const;
    /// Accepts what ToString writes, with 0-7 fraction digits and optional seconds;
    /// a bare date reads as midnight. Empty on anything else.
    static std::optional<IsoDateTime> Parse(std::string_view text);

    friend bool operator==(const IsoDateTime&, const IsoDateTime&) = default;
};

} // namespace wh

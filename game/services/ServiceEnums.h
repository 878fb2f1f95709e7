#pragma once
// The enums the ads and analytics services share with the screens. The value
// names are wire names: a placement's name is what PlayAwardVideo takes, what
// the reward event carries and the analytics "location"; the others name
// analytics events or parameters. Keep every spelling as it is.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

/// The placement of a rewarded video.
enum class AwardAdType : std::int32_t {
    chapter = 0,
    main = 1,
    arena = 2,
    equipSlotLevel = 3,
    groupSkilLvUp = 4,
    heroUnlock = 5,
    heroLvUp = 6,
    territory = 7,
    fastTerritory = 8,
    offline = 9,
    fastOffline = 10,
    rankLvUp = 11,
    heroSkillLvUp = 12,
    soldierLvUp = 13,
    supply = 14,
    free = 15,
    welfare = 16,
    gift = 17,
    helpSlotLevel = 18,
    replenish = 19,
    multipReplenish = 20,
    multipWelfareDaily = 21,
    multipWelfareSign = 22,
    multipTask = 23,
    prayFree = 24,
};
inline constexpr std::array<std::string_view, 25> AwardAdTypeNames{"chapter",
                                                                   "main",
                                                                   "arena",
                                                                   "equipSlotLevel",
                                                                   "groupSkilLvUp",
                                                                   "heroUnlock",
                                                                   "heroLvUp",
                                                                   "territory",
                                                                   "fastTerritory",
                                                                   "offline",
                                                                   "fastOffline",
                                                                   "rankLvUp",
                                                                   "heroSkillLvUp",
                                                                   "soldierLvUp",
                                                                   "supply",
                                                                   "free",
                                                                   "welfare",
                                                                   "gift",
                                                                   "helpSlotLevel",
                                                                   "replenish",
                                                                   "multipReplenish",
                                                                   "multipWelfareDaily",
                                                                   "multipWelfareSign",
                                                                   "multipTask",
                                                                   "prayFree"};

/// The placement name; "" for a value outside the enum.
constexpr std::string_view NameOf(AwardAdType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < AwardAdTypeNames.size() ? AwardAdTypeNames[i] : std::string_view{};
}
constexpr std::optional<AwardAdType> AwardAdTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < AwardAdTypeNames.size(); ++i)
        if (AwardAdTypeNames[i] == name) return static_cast<AwardAdType>(i);
    return std::nullopt;
}

/// What a screen reports of its ad button.
enum class EADBtnState : std::int32_t { Show = 0, Close = 1, Click = 2, Success = 3, Cancel = 4 };

/// A rewarded-ad load step; the name follows "ads_RV_" in the event name.
enum class ADLoadState : std::int32_t { request = 0, loaded = 1 };
constexpr std::string_view NameOf(ADLoadState state) {
    return state == ADLoadState::request ? "request" : state == ADLoadState::loaded ? "loaded" : "";
}

/// How a PVP match ended; the name is the "result" of "end_pvp".
enum class PVPEndType : std::int32_t { quit = 0, out_time = 1, nomal = 2 };
constexpr std::string_view NameOf(PVPEndType type) {
    switch (type) {
    case PVPEndType::quit:
        return "quit";
    case PVPEndType::out_time:
        return "out_time";
    case PVPEndType::nomal:
        return "nomal";
    }
    return "";
}

/// A prayer draw; the name is the "pray_type" of "WelfarePray".
enum class WelfarePrayType : std::int32_t { free = 0, even10 = 1, one = 2 };
constexpr std::string_view NameOf(WelfarePrayType type) {
    switch (type) {
    case WelfarePrayType::free:
        return "free";
    case WelfarePrayType::even10:
        return "even10";
    case WelfarePrayType::one:
        return "one";
    }
    return "";
}

} // namespace game

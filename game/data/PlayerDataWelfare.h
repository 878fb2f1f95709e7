#pragma once
// Save section 10: welfare claims, sign-in days, prayers and the date-keyed
// daily counters of free prayers, treasure boxes and free store items.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/data/SaveDateTime.h"
#include "game/data/SaveDropProp.h"
#include "game/data/SaveMap.h"

namespace game {

class PlayerDataWelfare {
public:
    static constexpr const char* SectionName = "PlayerDataWelfare";

    SaveMap<std::string, bool> WelfareDailyState; ///< "yyyy-MM-dd_id" -> claimed
    wh::DateTime lastGetTime;
    SaveMap<std::uint32_t, std::int32_t> DailyGetCount;
    std::vector<std::uint32_t> SignedDay;
    std::uint32_t PrayHeroUID = 0;
    wh::DateTime LastPrayFree;
    std::int32_t Pray10 = 0;
    std::vector<wh::DropPropData> PrayDropData;          ///< prayers granted but not yet handed out
    SaveMap<std::string, std::int32_t> PrayFreeCount;    ///< "PrayFree_{date}" -> count
    SaveMap<std::string, std::int32_t> TreasureGetCount; ///< "TreasureKey_{date}" -> count
    wh::DateTime LastTimeTreasure;
    SaveMap<std::string, std::int32_t> StoreFreeCount; ///< "StoreFree_{date}_{id}" -> count
    wh::DateTime LastTimeStoreFree;

    // Key formats of the date-keyed maps; not saved.
    std::string WelfareDailyKey = "{0}_{1}";
    std::string PrayFreeKey = "PrayFree_{0}";
    std::string TreasureKey = "TreasureKey_{0}";
    std::string StoreFreeKey = "StoreFree_{0}_{1}";

    static PlayerDataWelfare CreateNew() { return {}; }

    template <class Archive> void Describe(Archive& a) {
        a("WelfareDailyState", WelfareDailyState);
        a("lastGetTime", lastGetTime);
        a("DailyGetCount", DailyGetCount);
        a("SignedDay", SignedDay);
        a("PrayHeroUID", PrayHeroUID);
        a("LastPrayFree", LastPrayFree);
        a("Pray10", Pray10);
        a("PrayDropData", PrayDropData);
        a("PrayFreeCount", PrayFreeCount);
        a("TreasureGetCount", TreasureGetCount);
        a("LastTimeTreasure", LastTimeTreasure);
        a("StoreFreeCount", StoreFreeCount);
        a("LastTimeStoreFree", LastTimeStoreFree);
    }
    friend bool operator==(const PlayerDataWelfare&, const PlayerDataWelfare&) = default;
};

} // namespace game

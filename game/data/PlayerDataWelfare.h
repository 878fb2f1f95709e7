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
    std::string WelfareDailyKeyFormat = "{0}_{1}";
    std::string PrayFreeKeyFormat = "PrayFree_{0}";
    std::string TreasureKeyFormat = "TreasureKey_{0}";
    std::string StoreFreeKeyFormat = "StoreFree_{0}_{1}";

    static constexpr std::int32_t MaxFreePray = 5; ///< free prayers per day
    static constexpr std::int32_t MaxTreasure = 3; ///< treasure boxes per day

    static PlayerDataWelfare CreateNew() { return {}; }

    // ---- daily state (PlayerDataWelfare.cpp); dates are "yyyy-MM-dd" of the local clock
    std::string TimeKey(const wh::DateTime& time, std::uint32_t id) const;
    bool GetWelfareDailyState(const wh::DateTime& time, std::uint32_t id) const;
    /// Marks the day's gift `id` claimed and counts it; the section is written at once.
    void SetWelfareDailyState(const wh::DateTime& time, std::uint32_t id);
    int SignedDayNum() const;
    bool GetSignedData(std::uint32_t id) const;
    /// Takes sign-in day `id` once; the section is written at once.
    void SetSignedDay(std::uint32_t id);
    std::string PrayFreeKey(const wh::DateTime& time) const;
    bool CanFree() const; ///< free prayers left today
    void SetPrayFree();
    /// The rewards of a draw before they are granted; the section is written at once.
    void SetLastPray(const std::vector<wh::DropPropData>& list);
    /// Empties the pending prizes; the section is written at once.
    void ClearPray();
    /// Empties the pending prizes and grants each once, as one saved step
    /// (the prayer-award screen's claim).
    void ClaimPray(bool needNumAnim);
    /// Start-up: ClaimPray without the animation, when prizes are pending.
    void CheckLastPray();
    /// Grants the rewards of sign-in day `id` `multip` times (with the fly-in)
    /// and takes the day, as one saved step; false when the day was taken.
    bool ClaimSignedDay(std::uint32_t id, const std::vector<wh::DropPropData>& rewards, int multip);
    /// The same for today's gift `id`; false when it was claimed today.
    bool ClaimWelfareDaily(const wh::DateTime& now, std::uint32_t id,
                           const std::vector<wh::DropPropData>& rewards, int multip);
    std::string TreasureKey(const wh::DateTime& time) const;
    bool CanTreasure() const; ///< treasure boxes left today
    void SetTreasure();
    std::string StoreFreeKey(const wh::DateTime& time, std::uint32_t id) const;
    bool CanStoreFree(std::uint32_t id, std::int32_t limit) const;
    void SetStoreFree(std::uint32_t id);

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

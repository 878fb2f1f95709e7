#pragma once
// Save section 9: the assist slots.
#include <cstdint>
#include <memory>

#include "game/data/FHeroHelpData.h"
#include "game/data/SaveMap.h"

namespace game {

class PlayerDataHelp {
public:
    static constexpr const char* SectionName = "PlayerDataHelp";

    SaveMap<std::uint32_t, std::shared_ptr<FHeroHelpData>> HelpData; ///< slot id -> slot

    /// The slot; an absent one is created at level 0 with no hero.
    FHeroHelpData& GetDataBySlot(std::uint32_t slot);
    /// Raises an existing slot's level; false (nothing changed) for an absent slot.
    bool LevelUp(std::uint32_t slot);
    /// The first slot (map order) holding `heroUid`, or null.
    FHeroHelpData* GetHeroSlot(std::uint32_t heroUid) const;
    /// Places `heroUid` (0 empties it) in an existing slot; false for an absent slot.
    bool UseHero(std::uint32_t slot, std::uint32_t heroUid);

    static PlayerDataHelp CreateNew() { return {}; }
    template <class Archive> void Describe(Archive& a) { a("HelpData", HelpData); }
};

} // namespace game

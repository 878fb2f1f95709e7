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

    static PlayerDataHelp CreateNew() { return {}; }
    template <class Archive> void Describe(Archive& a) { a("HelpData", HelpData); }
};

} // namespace game

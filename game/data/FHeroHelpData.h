#pragma once
// One assist slot: its level and the hero placed in it.
#include <cstdint>

namespace game {

class FHeroHelpData {
public:
    std::uint32_t SlotID = 0;  ///< HeroHelpData row
    std::int32_t SlotLv = 0;   ///< 0 when created
    std::uint32_t HeroUID = 0; ///< 0 = no hero

    FHeroHelpData() = default;
    explicit FHeroHelpData(std::uint32_t slotId) : SlotID(slotId) {}

    template <class Archive> void Describe(Archive& a) {
        a("SlotID", SlotID);
        a("SlotLv", SlotLv);
        a("HeroUID", HeroUID);
    }
    friend bool operator==(const FHeroHelpData&, const FHeroHelpData&) = default;
};

} // namespace game

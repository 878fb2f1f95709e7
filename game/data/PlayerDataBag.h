#pragma once
// Save section 4: the item stacks in the bag.
#include <cstdint>
#include <memory>

#include "game/data/FPropData.h"
#include "game/data/SaveMap.h"

namespace game {

class PlayerDataBag {
public:
    static constexpr const char* SectionName = "PlayerDataBag";

    SaveMap<std::uint32_t, std::shared_ptr<FPropData>> propData; ///< item id -> stack

    /// The count of item `id`, 0 without a stack.
    std::int32_t GetPropNum(std::uint32_t id) const {
        const auto* stack = propData.Find(id);
        return stack && *stack ? (*stack)->Num : 0;
    }

    static PlayerDataBag CreateNew() { return {}; }
    template <class Archive> void Describe(Archive& a) { a("propData", propData); }
};

} // namespace game

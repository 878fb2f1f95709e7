#pragma once
// The equipment of one of an army chief's six slots.
#include <cstdint>

namespace wh {

class SlotData {
public:
    std::uint32_t DegreeID = 0; ///< equipment degree (equipment id * 1000 + grade); 0 = empty
    std::uint32_t Level = 1;    ///< strengthen level of the slot

    SlotData() = default;
    /// A degree id from 1 to 999 is no degree: it is logged and kept.
    SlotData(std::uint32_t degreeId, std::uint32_t level);
};

} // namespace wh

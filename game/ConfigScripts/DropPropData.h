#pragma once
// One reward entry: a kind, an id, a count and a chance.
#include <cstdint>

#include "game/ConfigScripts/ConfigEnums.h"

namespace wh {

class DropPropData {
public:
    wh::PropType PropType = wh::PropType::None;
    std::uint32_t PropID = 0; ///< item, degree, hero or special-group id; 0 for currencies
    std::int32_t PropNum = 0; ///< count or amount
    std::int32_t PropRate = 0; ///< chance out of 10000 in a drop table; 1 for entries made by code

    DropPropData() = default;
    /// Made by code: the chance is 1.
    DropPropData(wh::PropType type, std::uint32_t id, std::int32_t num) : PropType(type), PropID(id), PropNum(num), PropRate(1) {}
    friend bool operator==(const DropPropData&, const DropPropData&) = default;
};

} // namespace wh

#pragma once
// One stack of an item in the bag.
#include <cstdint>

namespace game {

class FPropData {
public:
    std::uint32_t PropID = 0; ///< PropData row
    std::int32_t Num = 0;     ///< count, >= 0
    bool CanSale = false;     ///< the row's CanSale was above 0 when the stack was made

    FPropData() = default;
    FPropData(std::uint32_t id, bool canSale) : PropID(id), CanSale(canSale) {}

    template <class Archive> void Describe(Archive& a) {
        a("PropID", PropID);
        a("Num", Num);
        a("CanSale", CanSale);
    }
    friend bool operator==(const FPropData&, const FPropData&) = default;
};

} // namespace game

#pragma once
// One timed effect on one battle unit. The buff kinds (attack, defence,
// speed, HP drain, stun, invincibility, ...) derive from this; a unit only
// keeps them in its list and calls the three operations below.
#include <cstdint>

#include "game/battle/LifeHandle.h"

namespace wh {
class BuffData;
}

namespace game {

class BuffBase {
public:
    virtual ~BuffBase() = default;

    UnitHandle mAttacker;                    ///< the giver, or none
    UnitHandle mOwner;                       ///< the unit the buff is on
    const wh::BuffData* mBuffData = nullptr; ///< its row; ID is what a repeat is compared by

    /// Each frame while the owner is neither dead nor frozen.
    virtual void OnUpdate() {}
    /// Each fixed step while the owner is neither dead nor frozen; ends the
    /// buff once its time or count is used up.
    virtual void FixedUpdate() {}
    /// Undoes the buff's effect on the owner and removes it from the owner's list.
    virtual void ExitBuff() = 0;
    /// The permanent kind is not shown on the owner's HP bar.
    virtual bool IsPermanent() const { return false; }
};

} // namespace game

#pragma once
// Builds a buff from its design row. Each buff kind registers its maker by
// buff type; a row whose type has no maker builds nothing (and says so once
// per type), so a unit never holds half a buff.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "game/ConfigScripts/ConfigEnums.h"

namespace wh {
class BuffData;
}

namespace game {

class BuffBase;
class Unit;

class BuffFactory {
public:
    /// Makes the buff of one kind for `row`, bound to `owner`, crediting `attacker`
    /// (may be null), with its first effect applied; null when it cannot.
    using Maker =
        std::function<std::shared_ptr<BuffBase>(const wh::BuffData& row, Unit* attacker, Unit& owner)>;

    /// The buff of row `buffID`; null when the row is missing or its kind has no maker.
    static std::shared_ptr<BuffBase> CreateBuff(std::uint32_t buffID, Unit* attacker, Unit& owner);

    static void Register(wh::BuffType type, Maker maker);
    /// Forgets every maker (tests, a new session).
    static void Reset();
};

} // namespace game

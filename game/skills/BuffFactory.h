#pragma once
// Builds a buff from its design row: the kind of the row's type, started
// (applied once) and not yet in any list; the caller adds it to the owner's.
// A maker registered for a type takes the place of the built-in kind (tests
// use it for stand-in buffs). A row whose type names no kind (None, above
// Invincible) builds nothing and says so once per type, so a unit never holds
// half a buff.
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

    /// The buff of row `buffID`; null when the row is missing or its type names no kind.
    static std::shared_ptr<BuffBase> CreateBuff(std::uint32_t buffID, Unit* attacker, Unit& owner);
    /// The same for a row at hand.
    static std::shared_ptr<BuffBase> CreateBuff(const wh::BuffData& row, Unit* attacker, Unit& owner);
    /// The built-in kind of `type`, not started; null for None and unknown types.
    static std::shared_ptr<BuffBase> NewKind(wh::BuffType type);

    static void Register(wh::BuffType type, Maker maker);
    /// Forgets every registered maker: the built-in kinds build again.
    static void Reset();
};

} // namespace game

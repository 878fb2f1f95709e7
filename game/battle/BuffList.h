#pragma once
// The passes over a unit's buff list that the battle's units and the menu
// battle's units share: the repeat test, the tick and the clear-out.
#include <memory>
#include <vector>

namespace game {

class BuffBase;
class Unit;

namespace BuffList {

/// False when `attacker` already gave this unit the buff `buffId`.
bool CanAdd(const std::vector<std::shared_ptr<BuffBase>>& buffs, const Unit* attacker, int buffId);

/// Ticks every buff once (`fixed`: the fixed step). A buff may end and
/// leave the list during the walk: the walk goes over the list as it was
/// (copied into `pass`, reused), so every other buff is ticked exactly
/// once; buffs given during the walk start at the next tick. The walk
/// stops once `owner` dies.
void Tick(const std::vector<std::shared_ptr<BuffBase>>& buffs, std::vector<std::shared_ptr<BuffBase>>& pass,
          const Unit& owner, bool fixed);

/// Ends every buff, newest first (each takes itself out of the list as it
/// ends, so a copy is walked), then empties the list.
void ExitAll(std::vector<std::shared_ptr<BuffBase>>& buffs);

} // namespace BuffList

} // namespace game

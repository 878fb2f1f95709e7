#pragma once
// One army of a battle as its units see it: its side (layer), its design
// record (colour), its chief and soldiers in joining order, whether it is
// dead, and the flag that asks for a combat recount. The army's own work
// (formation, movement, AI, absorbing soldiers) builds on this class.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "game/battle/LifeHandle.h"

namespace wh {
class GroupData;
}

namespace game {

class NPCUnit;
class PlayerUnit;

class PlayerGroup : public wh::Behaviour {
public:
    int mGroupLayer = 0;                       ///< the battle side: 0 the player, 1.. the computer armies
    std::shared_ptr<wh::GroupData> mGroupData; ///< the army's record (colour, name); may be null in tests
    bool NeedUpdateCombat = false;             ///< a unit's HP changed since the last recount
    float Combat = 0;                          ///< the sum of the units' combat values at the last recount

    std::uint32_t LifeId() const { return LifeId_; }
    /// A new life for a pooled group: no units, alive.
    void Reset();

    /// Makes `chief` the group's chief and first unit.
    void SetChief(PlayerUnit& chief);
    PlayerUnit* Chief() const;
    bool IsChief(const NPCUnit& unit) const;
    /// Adds a soldier (once).
    void AddSoldier(NPCUnit& unit);
    /// Takes a unit out. In the arena the group dies with its chief; elsewhere with its last unit.
    void RemoveSoldier(NPCUnit& unit);
    bool IsDie() const { return _isDie; }
    /// Living units, the chief included.
    int UnitCount() const;
    /// Whether at least `n` units live (stops counting there: hit walks ask it for every unit).
    bool HasAtLeast(int n) const;
    /// The units in joining order (the chief first); entries of earlier lives read as none.
    const std::vector<UnitHandle>& Units() const { return Units_; }
    /// Sums the units' combat values and clears the flag.
    void UpdateCombat();
    /// The group's tint for its units and effects (white without a record).
    glm::vec4 GroupColor() const;
    /// The local player's group (BattleHooks.IsLocalPlayer, else layer LAYER_PLAYER).
    bool IsLocalPlayer() const;

protected:
    void FixedUpdate() override;

private:
    std::vector<UnitHandle> Units_;
    UnitHandle Chief_;
    bool _isDie = false;
    std::uint32_t LifeId_ = 1;
};

} // namespace game

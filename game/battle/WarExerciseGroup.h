#pragma once
// One side of the menu battle: a chief and twelve soldiers in a fixed block
// (short reach in front), spawned from an army record, let loose, called back
// to their slots, and revived or rebuilt for the next bout. No group AI, no
// movement of its own, no absorption: the menu-battle system runs the bouts,
// and a side is beaten once none of its units is active any more (a unit
// leaves the active list only when its death has played out).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/battle/LifeHandle.h"
#include "game/battle/WarExerciseData.h"

namespace wh {
class Transform;
}

namespace game {

class WarExerciseUnit;

class WarExerciseGroup : public wh::Behaviour {
public:
    static constexpr int InitialSlots = 20;

    int _roleCount = 12;                 ///< soldiers per spawn
    glm::vec4 RoleColor{1.0f};           ///< tint of every unit of the side
    bool CanHurt = false;                ///< the side's units ignore damage (the player's side)
    float Rolesize = 1.5f;               ///< formation spacing, set by the system
    glm::vec3 startPos{0.0f};            ///< local position of the first soldier slot

    /// Spawns the side at `position` for a bout; nothing without data.
    void Init(const glm::vec3& position, const WarExerciseGroupData* data);
    void GoFight(bool fight);
    /// The chief to its slot and soldier i to slot i.
    void UpdateSoldierPos();
    void ChangeState(EWarExerciseGroupState state);
    EWarExerciseGroupState State() const { return _state; }
    /// No unit of the side is active.
    bool Die() const { return _activateUnits.empty(); }
    /// Every active unit dies at once, last first; the list is emptied.
    void Dead();
    /// A unit's death has played out: it leaves the active list and is hidden.
    void RecycleUnit(WarExerciseUnit& unit);
    void DestroySoldiers();
    void DestroyGenerals();
    /// The first soldier kind of the last army with this id; an empty record when none.
    WarExerciseSoldierData GetSoldierDataByID(std::uint32_t id) const;

    const std::vector<UnitHandle>& ActivateUnits() const { return _activateUnits; }
    WarExerciseUnit* Generals() const;
    const std::vector<wh::Ref<WarExerciseUnit>>& SoldierUnits() const { return _soldierUnits; }
    wh::Transform* SoldierFlag() const { return _soldierFlag; }
    const std::vector<wh::Transform*>& SoldiersPos() const { return _soldiersPos; }

    /// The block layout for `n` soldiers at spacing `s`: the first slot's local
    /// position, the chief's, and the slot of soldier `i`.
    struct Layout {
        int columns = 1;
        int rows = 0;
        glm::vec3 start{0.0f};
        glm::vec3 chief{0.0f};
        glm::vec3 Slot(int i, float s) const;
    };
    static Layout ComputeLayout(int n, float s);

private:
    void PreCreateSoldierPos();
    void ResetSoldierPos();
    void DoSpawnGenerals();
    void DoSpawnWEPlayer();
    void SetUpUnit(WarExerciseUnit& unit, wh::Transform& slot, int camp, const WarExerciseSoldierData& kind);
    void SoldierSort();

    std::vector<UnitHandle> _activateUnits;
    EWarExerciseGroupState _state = EWarExerciseGroupState::None;
    WarExerciseGroupData _wxData;
    wh::Transform* _soldierFlag = nullptr;
    std::vector<wh::Transform*> _soldiersPos;
    wh::Ref<WarExerciseUnit> _generalsUnit;
    std::vector<wh::Ref<WarExerciseUnit>> _soldierUnits;
};

} // namespace game

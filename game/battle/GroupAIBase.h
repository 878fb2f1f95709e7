#pragma once
// The strategy an army follows as a whole: wait, hunt another army, pick up
// neutral soldiers, chase, run away, or yield to the player's joystick. The
// army calls CheckGroupState every frame while it lives and the match plays.
// This base decides nothing: its state work is empty and the game never
// ends for it. The arena's and the levels' strategies derive from it.
//
// The base also gives both strategies their shared pieces: the safe-zone test
// (RunAwayFog, answered by ArenaZoneQuery) and the move-target orders that
// go to the army's movement strategy.
#include <cstdint>

#include <glm/vec3.hpp>

#include "game/battle/BattleTypes.h"
#include "game/battle/LifeHandle.h"

namespace wh {
class Transform;
}

namespace game {

class PlayerGroup;

enum class GroupStateEnum : std::int32_t {
    Manual = 0,
    Idle = 1,
    BattleGroup = 2,
    FindSoldier = 3,
    Chase = 4,
    RunAwary = 5,
    Dead = 6,
};

class GroupAIBase {
public:
    GroupStateEnum GroupState = GroupStateEnum::Idle;
    PlayerGroup* playerGroup = nullptr; ///< the owner; outlives its AI
    bool canRunAwary = true;            ///< a run-away may still be considered
    GroupHandle groupTarget;            ///< the army being fought or chased

    explicit GroupAIBase(PlayerGroup* owner = nullptr) : playerGroup(owner) {}
    virtual ~GroupAIBase() = default;

    /// Runs the work of the current state.
    virtual void CheckGroupState();
    virtual void DoManual() { RunAwayFog(); }
    virtual void DoIdle() {}
    virtual void DoBattleGroup() {}
    virtual void DoTargetSoldier() {}
    virtual void DoChase() {}
    virtual void DoRunAwary() {}
    /// Records whether the army stands outside the safe zone (its
    /// needRunAwayFog); true only for a computer army that is outside.
    virtual bool RunAwayFog();
    virtual bool GameOver() { return false; }
    /// Stores a new state in the AI and the army, and lets the bubbles comment.
    virtual void ChangeGroupState(GroupStateEnum state);
    virtual void GroupStateIdle() {}
    virtual void AttackedTheGroup(PlayerGroup* /*othergroup*/, bool /*isAttacker*/) {}
    virtual void OnInManualChange() {}
    virtual void OnAttackedAdd(PlayerGroup* /*othergroup*/) {}
    virtual void GroupStateBattleGroup(PlayerGroup* /*group*/) {}

    PlayerGroup* GroupTarget() const { return groupTarget.Get(); }

protected:
    /// The player's finger is on the joystick (the army's InManual).
    bool InManual() const;
    /// The army belongs to the local player.
    bool IsPlayer() const;
    /// Where the army measures its distances from: its flag soldier, else its own transform.
    glm::vec3 FlagPosition() const;
    /// Move-target orders to the army's movement strategy (nothing without one).
    void SetMoveTarget(wh::Transform* target);
    void SetMoveTarget(const glm::vec3& point);
    void ClearMoveTarget();
    bool HasMoveTarget() const;
    /// Battle state of the whole army.
    void ChangeBattleState(EBattleState state);
    /// Game time in seconds.
    static float Now();
};

} // namespace game

#pragma once
// The arena's army AI. Every frame it decides, by its state, whether the army
// waits, hunts another army, heads for a neutral soldier, chases an army that
// runs, runs away itself, or (the player's army) yields to the joystick.
//
// Idle: a computer army outside the zone's warning square walks to the zone
// centre; otherwise it rolls 0..9 and, by its size, may hunt an army it can
// take on (more than 12 units: roll > 1; 9 to 12: roll > 4; 8 or fewer:
// never), else goes for a neutral soldier, else for the nearest army inside
// the zone. The player's army engages an army close to it, then (outside the
// tutorial) one it can take on.
// BattleGroup: the army fights; weaker than CombatBattleGroup (0.8) of its
// target it runs with a 30 in 100 roll (a failed roll keeps it in the fight
// until it next idles); it chases a target that runs or that the player steers.
// Chase lasts at most timeChase (5) seconds; RunAwary at most timeRunAwary (8).
// Leaving the safe zone drops any fight at once.
//
// Every roll is drawn through GroupAIRandom (the battle's sim stream). For the
// player's army each state change also sets the camera's distance: near (25)
// while it fights or chases, far (35) otherwise.
#include "game/battle/GroupAIBase.h"
#include "game/battle/LifeHandle.h"

namespace game {

class NPCUnit;

class GroupAIPVP : public GroupAIBase {
public:
    UnitHandle soldierTarget;     ///< the neutral soldier headed for
    float timeStartChase = 0;     ///< game time the chase began, seconds
    float timeStartRunAwary = 0;  ///< game time the run-away began, seconds

    using GroupAIBase::GroupAIBase;

    void DoManual() override;
    void DoIdle() override;
    void DoBattleGroup() override;
    void DoTargetSoldier() override;
    void DoChase() override;
    void DoRunAwary() override;
    bool GameOver() override;
    void ChangeGroupState(GroupStateEnum state) override;
    void GroupStateIdle() override;
    void AttackedTheGroup(PlayerGroup* othergroup, bool isAttacker) override;
    void OnInManualChange() override;
    void OnAttackedAdd(PlayerGroup* othergroup) override;
    void GroupStateBattleGroup(PlayerGroup* group) override;

    /// Enters Chase against `group`.
    void GroupStateChase(PlayerGroup* group);
    /// Enters RunAwary (the move target is kept).
    void GroupStateRunAway();
    /// Enters FindSoldier, heading for `soldier`.
    void GroupStateTargetSoldier(NPCUnit* soldier);
    /// The run-away test: weaker than the target, and the 30-in-100 roll wins.
    bool NeedRunAwary();
    /// Looks for a free neutral soldier within SearchSoldierDistance (soldierTarget).
    void SearchSoldier();
    /// Fights the weakest living attacker when it can take it on, else idles.
    void FindMinCombatBattle();
    /// Living armies in the attacker list.
    int AttackerCount() const;

private:
    /// Tells the current target this army stopped attacking it, and forgets it.
    void LeaveTarget();
    /// The soldier headed for is gone or an army took it.
    bool SoldierLost() const;
};

} // namespace game

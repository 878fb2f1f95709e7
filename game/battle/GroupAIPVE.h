#pragma once
// The levels' army AI (every game type but the arena). An idle army looks for
// its level target (GroupAISearch::SearchBattleGroupPVE): one close enough
// (under ChaseDistance) is fought at once, a farther one only becomes the
// move target. With no target left it asks the registry to sweep the sides,
// which may end the level. A fighting army idles when its target is gone.
// It never runs away, chases or yields to a joystick.
#include "game/battle/GroupAIBase.h"

namespace game {

class GroupAIPVE : public GroupAIBase {
public:
    using GroupAIBase::GroupAIBase;

    void DoIdle() override;
    void DoBattleGroup() override;
    bool GameOver() override;
    void GroupStateIdle() override;
    void GroupStateBattleGroup(PlayerGroup* group) override;
};

} // namespace game

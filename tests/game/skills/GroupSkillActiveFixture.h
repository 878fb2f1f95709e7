#pragma once
// Shared by the tests of the ten active kinds: the control fixture with the
// built-in kinds (not the counting test kind), real soldiers on the test
// ground, and a cast that hands back the running skill.
#include <cstdint>
#include <memory>
#include <vector>

#include "GroupSkillControlFixture.h"
#include "game/battle/UnitCharacter.h"
#include "game/skills/GroupSkillActive.h"

namespace game::test {

class GroupSkillActiveFixture : public GroupSkillControlFixture {
protected:
    BGroupSkillBonus OwnBonus, EnemyBonus;
    std::vector<bool> Heard; ///< every started flag the casts reported
    GroupSkillControl::SkillLevels NoSkills; ///< OnInit with it ends every running skill

    void SetUp() override {
        GroupSkillControlFixture::SetUp();
        GroupSkillFactory::ResetActive(); // the real kinds
    }

    /// A level row of `type` for skill id `id` (a fresh id per row).
    wh::GroupSkillUpgradeData& Row(wh::GroupSkillType type, float lifeTime = 0, float interval = 0,
                                   float radius = 5) {
        auto& row = Skill(NextId_++, 1, type);
        row.LifeTime = lifeTime;
        row.Interval = interval;
        row.Radius = radius;
        row.CD = 30;
        return row;
    }

    /// Casts `row` for side `layer` (0 or 1) at the other side, its cooldown
    /// made ready first; the running skill, or null when none stays.
    std::shared_ptr<GroupSkillBase> Cast(const wh::GroupSkillUpgradeData& row, int layer = 0) {
        GroupSkillControl& control = layer == 0 ? Own : Enemy;
        control.SetCD(row.ID, -1);
        const std::size_t before = control.RunningSkills().size();
        control.OnUseSkill(layer, 1 - layer, layer == 0 ? &OwnBonus : &EnemyBonus, &row,
                           [this](bool started) { Heard.push_back(started); });
        if (control.RunningSkills().size() == before) return nullptr;
        return control.RunningSkills().back();
    }

    /// A group of soldiers only on `layer`. It fights on when one of them falls
    /// (an arena army falls with its chief, and these have none).
    PlayerGroup& Army(int layer) {
        PlayerGroup& g = W.Group(layer);
        g.isPVP = false;
        return g;
    }

    /// A soldier of kind 101 in `group` at `at`, with a round 1000 HP and 200 attack.
    NPCUnit* Soldier(PlayerGroup& group, glm::vec3 at) {
        NPCUnit* u = W.Spawn(101, &group, at);
        EXPECT_NE(u, nullptr);
        if (!u) return nullptr;
        BattleUnitData& d = *u->BattleData;
        d.BaseMaxHP = 1000;
        d.BaseAttack = 200;
        d._add_per_HP = d._add_per_Attack = 0;
        d._add_real_HP = d._add_real_Attack = 0;
        d.FixMaxHp();
        d.FixAtt();
        d.FillHP();
        return u;
    }
    /// Aims the kinds that look for `layer`'s largest group at `unit`.
    void AimAt(int layer, NPCUnit* unit) {
        Sides.Largest[layer] = GroupSkillTarget::OfUnit(unit);
        Sides.ByHp[layer] = GroupSkillTarget::OfUnit(unit);
        Sides.Random[layer] = GroupSkillTarget::OfUnit(unit);
    }
    static float Speed(const NPCUnit* u) { return u->Character->mSpeed(); }
    static float BaseSpeed(const NPCUnit* u) { return u->Character->mBaseSpeed(); }
    static void Kill(NPCUnit* u) { u->Damage(u->BattleData->MaxHP() * 10, -100, nullptr, nullptr); }

private:
    std::uint32_t NextId_ = 500;
};

} // namespace game::test

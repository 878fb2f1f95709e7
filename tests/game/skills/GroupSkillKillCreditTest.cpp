// A kill by a group skill, as the battle registry credits it: the caster's
// side has its cooldowns cut by the victim's refund, and no army is credited
// with the kill (so none gets a kill reward).
#include "GroupSkillActiveFixture.h"

namespace game::test {
namespace {

using wh::GroupSkillType;

class SkillKills : public GroupSkillActiveFixture {
protected:
    void SetUp() override {
        GroupSkillActiveFixture::SetUp();
        GroupSkillSides::SetCurrent(nullptr); // the registry is the sides from its first army on
    }
    void TearDown() override {
        W.Registry().ClearGroup(); // the sides' skills end while their rows still exist
        GroupSkillActiveFixture::TearDown();
    }
    /// An army of the match on `layer` with one soldier at `at`, its side set up with `skills`.
    PlayerGroup& Army(int layer, const GroupSkillControl::SkillLevels& skills, glm::vec3 at) {
        PlayerGroup& g = W.RegisteredGroup(layer, skills);
        W.Registry().InitGroupSkill(layer, skills);
        EXPECT_TRUE(Soldier(g, at));
        g.UpdateFlagSoldier();
        return g;
    }
};

TEST_F(SkillKills, AKillBySkillCutsTheCastersCooldownsAndCreditsNoArmy) {
    auto& thunder = Row(GroupSkillType::Thunder, 1);
    thunder.Value3 = 500;
    auto& rain = Row(GroupSkillType::ArrowRain, 3, 1);
    rain.InitCD = 20;
    GroupSkillControl::SkillLevels skills;
    skills.Set(CommonFunction::GroupSkillID(thunder.ID), 1);
    skills.Set(CommonFunction::GroupSkillID(rain.ID), 1);
    Army(0, skills, {0, 0, 0});
    PlayerGroup& foe = Army(1, {}, {10, 0, 0});
    NPCUnit* victim = dynamic_cast<NPCUnit*>(foe.Units().front().Get());
    ASSERT_NE(victim, nullptr);
    victim->BattleData->NowHP = 100;
    RoleSpawner& spawner = W.Spawner();

    std::vector<bool> heard;
    W.Registry().UseGroupSkill(0, 1, CommonFunction::GroupSkillID(thunder.ID), 1,
                               [&](bool ok) { heard.push_back(ok); });
    ASSERT_EQ(heard, std::vector<bool>{true});
    ASSERT_TRUE(victim->IsDead());
    EXPECT_TRUE(foe.IsDie());
    EXPECT_NEAR(W.Registry().GetPlayerCD(rain.ID, 0), 20 - victim->nPCData->ReduceSkillCD, 1e-4)
        << "the caster's side is refunded";
    EXPECT_EQ(victim->_attackerGroup.Get(), nullptr) << "no army killed it";
    EXPECT_EQ(spawner.mRoleCount(), 0) << "so no army is rewarded";
}

} // namespace
} // namespace game::test

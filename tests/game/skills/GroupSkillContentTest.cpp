// The shipped group skills: every active skill the game offers (and the
// army's built-in speed skill) casts at level 1 with its shipped rows, and
// the ones with a timeline show their effects, all of which load cleanly.
#include <string>

#include "GroupSkillControlFixture.h"
#include "engine/core/Log.h"

namespace game::test {
namespace {

TEST(GroupSkillContent, EveryShippedActiveSkillCastsAndShowsItsTimeline) {
    BattleTestWorld w; // the shipped asset tree and tables
    const auto& m = wh::ConfigManager::Instance();
    TestSides sides;
    GroupSkillControl own, enemy;
    sides.Controls = {{0, &own}, {1, &enemy}};
    GroupSkillSides::SetCurrent(&sides);
    PlayerGroup& mine = w.Group(0);
    PlayerGroup& theirs = w.Group(1);
    NPCUnit* flag = w.Spawn(101, &mine, {0, 0, 0});
    NPCUnit* foe = w.Spawn(101, &theirs, {2, 0, 0});
    ASSERT_TRUE(flag && foe);
    flag->BattleData->NowHP /= 3;
    for (int layer : {0, 1}) {
        const auto aim = GroupSkillTarget::OfUnit(layer == 0 ? flag : foe);
        sides.Largest[layer] = sides.ByHp[layer] = sides.Random[layer] = aim;
    }
    // Soldier-only armies that fight on when one falls (an arena army falls
    // with its chief, and these have none), so the host's soldiers find
    // their army after Hellfire's soldier has gone.
    mine.isPVP = theirs.isPVP = false;
    w.Spawner();
    const std::uint64_t madeBefore = UnitManager::Instance().CreatedCount();

    std::vector<const wh::GroupSkillUpgradeData*> rows = {
        wh::GroupSkillUpgradeDataConfig::GetSkillUpgradeData(wh::GlobalConst::GROUPSKILLID_SPEED,
                                                             wh::GlobalConst::GROUPSKILLLV_SPEED)};
    for (const wh::GroupSkillData* g : m.GroupSkillData->GetDataList())
        if (g->mType == wh::ESkillType::Active)
            rows.push_back(wh::GroupSkillUpgradeDataConfig::GetSkillUpgradeData(g->ID, 1));
    ASSERT_EQ(rows.size(), 9u) << "the speed skill and the eight offered active kinds";
    BGroupSkillBonus bonus;
    const GroupSkillControl::SkillLevels none;
    float now = 1;
    for (const wh::GroupSkillUpgradeData* row : rows) {
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE("level row " + std::to_string(row->ID));
        wh::Time::State().GameTime = now;
        own.SetCD(row->ID, -1);
        std::vector<bool> heard;
        own.OnUseSkill(0, 1, &bonus, row, [&](bool ok) { heard.push_back(ok); });
        EXPECT_EQ(heard, std::vector<bool>{true});
        const bool runs = row->SkillType != wh::GroupSkillType::UnderWorldSoldier;
        ASSERT_EQ(own.RunningSkills().size(), runs ? 1u : 0u);
        if (runs) {
            const auto skill = own.RunningSkills().front();
            wh::Time::State().GameTime = now + 0.25f;
            own.OnUpdate();
            own.OnFixedUpdate();
            const bool shows = !wh::ConfigParse::StringIsNull(row->EffectTypeID);
            EXPECT_EQ(skill->LiveEffectCount() > 0, shows);
        }
        own.OnInit(nullptr, &none);
        now += 60;
    }
    EXPECT_EQ(UnitManager::Instance().CreatedCount() - madeBefore, 1u + 3u) << "Hellfire's soldier and the host's three";
    // Nothing missing or malformed (the battle registry is not part of this test).
    for (const auto& message : w.Log.Messages()) {
        const bool registry = message.Text.rfind("no battle registry", 0) == 0 ||
                              message.Text.rfind("no group-skill control", 0) == 0;
        EXPECT_TRUE(registry || message.Level < wh::LogLevel::Warning) << message.Text;
    }
    GroupSkillSides::SetCurrent(nullptr);
}

} // namespace
} // namespace game::test

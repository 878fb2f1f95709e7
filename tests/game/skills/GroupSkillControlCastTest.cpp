// Casting a group skill: the whole path from the cast to the skill's end and
// the cooldown after it, the cases a cast is refused, and the aim of each kind.
#include "GroupSkillControlFixture.h"

namespace game::test {
namespace {

using wh::ESkillType;
using wh::GroupSkillType;

/// Collects what a cast's callback heard.
struct Heard {
    // One entry per answer, in order. An empty list means that the callback was not called, which
    // differs from a single false.
    std::vector<bool> calls;
    // The returned callback points back at this object, so it must outlive any cast that can still
    // answer.
    GroupSkillControl::StartCallback Callback() {
        return [this](bool started) { calls.push_back(started); };
    }
};

// Times in this test follow from a cast at 2 with LifeTime 1 and CD 8: the skill ends at 3 and is
// ready again at 10.
TEST_F(GroupSkillControlFixture, ACastRunsItsLifeThenWaitsForItsCooldown) {
    // The level row's ID is skill id * 1000 + level, so skill 3 at level 1 is 3001, the key that
    // the cooldown checks below use.
    auto& row = Skill(3, 1, GroupSkillType::ArrowRain);
    row.CD = 8;
    row.LifeTime = 1;
    const GroupSkillTarget aim = Aim(1, {4, 0, 0});
    // Arrow rain takes its aim from the largest group of the target layer, so the entry goes under
    // layer 1 and not under the caster's layer 0.
    Sides.Largest[1] = aim;
    GroupSkillControl::SkillLevels levels;
    levels.Set(3, 1);
    Own.OnInit(nullptr, &levels);

    Heard heard;
    SetNow(2);
    Own.OnUseSkill(0, 1, nullptr, &row, heard.Callback());
    EXPECT_EQ(heard.calls, std::vector<bool>{true});
    ASSERT_EQ(Own.RunningSkills().size(), 1u);
    // A copy of the handle, because the control drops the skill from its list when it ends and the
    // test still asks it about its end afterwards.
    const auto skill = Own.RunningSkills().front();
    EXPECT_EQ(skill->mGroupSkillData, Tables.GroupSkillData->GetData(3));
    EXPECT_EQ(skill->AttackerLayer(), 0);
    EXPECT_EQ(skill->TargetLayer(), 1);
    EXPECT_EQ(skill->CastPosition(), aim.Position());
    EXPECT_FLOAT_EQ(skill->CastPosition().x, 4);
    EXPECT_FALSE(Own.CheckCD(3001));
    EXPECT_FLOAT_EQ(Own.SkillCD(3001), 8);

    // While it is on cooldown a second cast is refused and builds nothing.
    Own.OnUseSkill(0, 1, nullptr, &row, heard.Callback());
    EXPECT_EQ(heard.calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(Log.Built, 1);

    // Fixed steps until its life is over: it ends once and leaves the side.
    for (float t = 2.02f; t < 3.2f; t += 0.02f) {
        // The clock moves before each step, since the test kind ends itself in the fixed step once
        // now minus cast time reaches LifeTime. The loop runs on to about 3.2, past the end at 3,
        // so a second exit would show up in the count.
        SetNow(t);
        Own.OnFixedUpdate();
    }
    EXPECT_EQ(Log.Exits, 1);
    EXPECT_TRUE(skill->IsEnded());
    EXPECT_TRUE(Own.RunningSkills().empty());
    // The tick count is taken after the end, so one more step shows that the control no longer
    // ticks the finished skill.
    const int ticks = Log.FixedTicks;
    Own.OnFixedUpdate();
    EXPECT_EQ(Log.FixedTicks, ticks);

    // Ready again at cast time + CD.
    SetNow(9.99f);
    // 9.99 - 2 is 7.99, just short of the 8 seconds; at 10 the full length has passed.
    EXPECT_FALSE(Own.CheckCD(3001));
    SetNow(10);
    EXPECT_TRUE(Own.CheckCD(3001));
    Own.OnUseSkill(0, 1, nullptr, &row, heard.Callback());
    EXPECT_EQ(heard.calls, (std::vector<bool>{true, false, true}));
}

// Each case breaks one condition of a cast, and the build count tells how far it got: 0 means
// refused before an object was made, 1 with no start means that the object was built and then
// thrown away.
TEST_F(GroupSkillControlFixture, RefusedCastsSetNoCooldownAndKeepNothing) {
    struct Case {
        const char* name;
        GroupSkillType type;
        bool ended;    ///< the match has been won
        bool notReady; ///< cooldown still running
        bool aims;     ///< the sides offer targets
        bool starts;   ///< the kind starts when built
        bool sides;    ///< a registry is set
        bool started;
        int built;
    };
    const Case cases[] = {
        {"match over: before any build", GroupSkillType::ArrowRain, true, false, true, true, true, false, 0},
        {"on cooldown", GroupSkillType::ArrowRain, false, true, true, true, true, false, 0},
        {"enemy-aimed kind, no enemy", GroupSkillType::ArrowRain, false, false, false, true, true, false, 0},
        {"kind did not start", GroupSkillType::ArrowRain, false, false, true, false, true, false, 1},
        {"no registry of sides", GroupSkillType::ArrowRain, false, false, true, true, false, false, 0},
        {"own-aimed kind casts", GroupSkillType::IncAtt, false, false, true, true, true, true, 1},
        {"kind with no class yet", GroupSkillType::Thunder, false, false, true, true, true, false, 0},
        {"income kind never casts", GroupSkillType::OfflineExpSpeed, false, false, true, true, true, false,
         0},
    };
    PlayerData* player = PlayerData::Instance();
    ASSERT_NE(player, nullptr);
    player->GameType = EGameType::PVP;
    // An empty builder stands for a kind without a class. The fixture resets the registered
    // builders in its teardown, so this does not reach other tests.
    GroupSkillFactory::RegisterActive(GroupSkillType::Thunder, {}); // a kind without a class
    const GroupSkillTarget own = Aim(0), enemy = Aim(1);
    std::uint32_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log = {};
        // The fixture's builder reads this flag when it builds, so it has to be set before the
        // cast.
        KindStarts = c.starts;
        Match.state = c.ended ? EGamePlayState::OnWin : EGamePlayState::OnPlay;
        Sides.Largest.clear();
        if (c.aims) Sides.Largest = {{0, own}, {1, enemy}};
        GroupSkillSides::SetCurrent(c.sides ? &Sides : nullptr);
        // A new id per case gives each its own row and cooldown key, starting with 101001.
        auto& row = Skill(++id, 1, c.type);
        row.CD = 5;
        // At game time 0 a start cooldown of 3 leaves 3 seconds. It differs from the CD of 5, so a
        // refused cast that set the cooldown anyway would be noticed.
        row.InitCD = c.notReady ? 3 : 0;
        GroupSkillControl::SkillLevels levels;
        levels.Set(id, 1);
        // Setting the side up also ends a skill that the case before left running, so the running
        // count below belongs to this cast alone.
        Own.OnInit(nullptr, &levels);
        const float before = Own.SkillCD(row.ID);

        Heard heard;
        // Layer -100 means that there is no target side.
        Own.OnUseSkill(0, c.aims ? 1 : -100, nullptr, &row, heard.Callback());
        EXPECT_EQ(heard.calls, std::vector<bool>{c.started});
        EXPECT_EQ(Log.Built, c.built);
        EXPECT_EQ(Own.RunningSkills().size(), c.started ? 1u : 0u);
        EXPECT_FLOAT_EQ(Own.SkillCD(row.ID), c.started ? 5.0f : before);
    }
    // A cast without a level row does nothing and tells nobody.
    Match.state = EGamePlayState::OnPlay;
    GroupSkillSides::SetCurrent(&Sides);
    Heard heard;
    Own.OnUseSkill(0, 1, nullptr, nullptr, heard.Callback());
    EXPECT_TRUE(heard.calls.empty());
}

TEST_F(GroupSkillControlFixture, BonusKindsCastByHandAddTheirValueAgain) {
    auto& row = Skill(11, 1, GroupSkillType::BIncAtt, ESkillType::Buff);
    // 200 thousandths is 0.2. Set-up adds it once and the first cast by hand adds it again, which
    // makes 0.4.
    row.Value = 200;
    row.CD = 3;
    GroupSkillControl::SkillLevels levels;
    levels.Set(11, 1);
    BGroupSkillBonus bonus;
    Own.OnInit(&bonus, &levels);
    EXPECT_FLOAT_EQ(bonus.mAddAttfScale, 0.2f);
    Heard heard;
    Own.OnUseSkill(0, -100, &bonus, &row, heard.Callback());
    EXPECT_EQ(heard.calls, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(bonus.mAddAttfScale, 0.4f);
    EXPECT_FLOAT_EQ(Own.SkillCD(row.ID), 3);
    EXPECT_TRUE(Own.RunningSkills().empty()); // nothing to tick
    // Cast again: it starts, but its row counts once per record.
    Own.SetCD(row.ID, -1);
    Own.OnUseSkill(0, -100, &bonus, &row, heard.Callback());
    EXPECT_EQ(heard.calls, (std::vector<bool>{true, true}));
    EXPECT_FLOAT_EQ(bonus.mAddAttfScale, 0.4f);
}

TEST_F(GroupSkillControlFixture, EachKindIsAimedAtItsSide) {
    // Three separate units on the same side, so a kind that asks the registry for the wrong sort
    // of aim gets a different unit and fails.
    const GroupSkillTarget ownLargest = Aim(0), ownWounded = Aim(0), ownRandom = Aim(0);
    const GroupSkillTarget enemyLargest = Aim(1);
    Sides.Largest = {{0, ownLargest}, {1, enemyLargest}};
    // Wounded and random aims exist for layer 0 only; asking for them on the enemy's side would
    // give an empty target.
    Sides.ByHp = {{0, ownWounded}};
    Sides.Random = {{0, ownRandom}};
    struct Case {
        GroupSkillType type;
        bool pvp;
        const GroupSkillTarget* aim; ///< null: none
        bool canUse;                 ///< with a ready cooldown
    };
    // No aim does not mean no cast: the bonus kinds and Hellfire outside PVP are usable without a
    // target, while the offline income kind and None are refused even when ready.
    const Case cases[] = {
        {GroupSkillType::IncSpeed, true, &ownLargest, true},
        {GroupSkillType::IncAtt, true, &ownLargest, true},
        {GroupSkillType::Invincible, true, &ownLargest, true},
        {GroupSkillType::RecoverHP, true, &ownWounded, true},
        {GroupSkillType::ArrowRain, true, &enemyLargest, true},
        {GroupSkillType::DecSpeed, true, &enemyLargest, true},
        {GroupSkillType::Thunder, true, &enemyLargest, true},
        {GroupSkillType::Trap, true, &enemyLargest, true},
        {GroupSkillType::IncHP, true, nullptr, true},
        {GroupSkillType::IncGroupSkillAtt, true, nullptr, true},
        {GroupSkillType::Hellfire, true, &ownRandom, true},
        {GroupSkillType::Hellfire, false, nullptr, true},
        {GroupSkillType::UnderWorldSoldier, true, &ownRandom, true},
        {GroupSkillType::OfflineExpMaxProfit, true, nullptr, false},
        {GroupSkillType::None, true, nullptr, false},
    };
    std::uint32_t id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Sides.PVP = c.pvp;
        const GroupSkillTarget aim = GroupSkillFactory::FindTarget(c.type, 0, 1);
        if (c.aim) {
            EXPECT_TRUE(aim.TargetUnit == c.aim->TargetUnit.Get());
        } else {
            EXPECT_FALSE(aim.Exists());
        }
        auto& row = Skill(++id, 1, c.type);
        Own.SetCD(row.ID, -1);
        EXPECT_EQ(Own.CanUseGroupSkill(0, 1, &row), c.canUse);
        // The same row and aim with 10 seconds to wait: the cooldown alone must now refuse each
        // kind.
        Own.SetCD(row.ID, 10);
        EXPECT_FALSE(Own.CanUseGroupSkill(0, 1, &row));
    }
    // The enemy-aimed kinds have nothing to aim at without a target side.
    auto& rain = Skill(++id, 1, GroupSkillType::ArrowRain);
    Own.SetCD(rain.ID, -1);
    // The cooldown is ready and layer 1 still has its aim, so the missing target side is what
    // refuses this cast.
    EXPECT_FALSE(Own.CanUseGroupSkill(0, -100, &rain));
    EXPECT_FALSE(Own.CanUseGroupSkill(0, 1, nullptr));
}

} // namespace
} // namespace game::test

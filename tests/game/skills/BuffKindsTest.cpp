// What each buff kind does to its unit and gives back when it ends.
#include <gtest/gtest.h>

#include "BuffTestWorld.h"
#include "game/battle/PlayerUnit.h"
#include "game/battle/UnitCharacter.h"
#include "game/skills/BuffFactory.h"
#include "game/skills/BuffKinds.h"

using namespace game;
using game::test::AddBuffRow;
using game::test::BuffRow;
using game::test::BuffTestWorld;

namespace {

// Each case gets its own world and soldier, so no change from one row can leak into the next
// reading.
TEST(BuffKinds, AttributeKindsChangeTheirStatAndGiveAllOfItBack) {
    struct Case {
        const char* What;
        BuffRow Row;
        // Four steps make one second. A row with gap 1 and count 2 has been applied at 0 s and 1 s
        // by then and is still held, because its count ends it only at the following step.
        int Ticks;   ///< quarter seconds after creation before reading
        int Attack;  ///< base 200
        int Defence; ///< base 100
        float Speed; ///< times the base speed
    };
    using T = wh::BuffType;
    // Value1 is a flat amount and Value2 a share in thousandths; the flat part goes in before the
    // share. 50 and 100 give (200 + 50) x 1.1 = 275, or (200 - 50) x 0.9 = 135 for the decrease.
    // Repeats add up inside each part: DecDef twice is (100 - 20) x 0.8 = 64. The speed kinds take
    // their share from Value1, so twice 300 leaves 0.4 of the base speed.
    const Case cases[] = {
        {"IncAtt 50 and 10 %", {T::IncAtt, 0, 0, 0, 50, 100}, 0, 275, 100, 1},
        // (1 + 0.3) x (200 + 150) is 455, but attributes are single precision with
        // truncation: 0.1f three times plus 1 is 1.2999999f, and 454.99998 cuts to 454.
        {"IncAtt three times by 2 s", {T::IncAtt, 2.5f, 1, 0, 50, 100}, 8, 454, 100, 1},
        {"DecAtt 50 and 10 %", {T::DecAtt, 0, 0, 0, 50, 100}, 0, 135, 100, 1},
        {"IncDef 20 and 50 %", {T::IncDef, 0, 0, 0, 20, 500}, 0, 200, 180, 1},
        {"DecDef twice", {T::DecDef, 0, 1, 2, 10, 100}, 4, 200, 64, 1},
        {"IncSpeed 50 %", {T::IncSpeed, 0, 0, 0, 500, 0}, 0, 200, 100, 1.5f},
        {"DecSpeed 30 % twice", {T::DecSpeed, 0, 1, 2, 300, 0}, 4, 200, 100, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        BuffTestWorld w;
        PlayerGroup& g = w.Group(1);
        NPCUnit* u = w.Soldier(g);
        const float base = u->Character->mBaseSpeed();
        // With a base speed of zero every speed factor would match and the speed checks would
        // prove nothing.
        ASSERT_GT(base, 0.0f);
        u->AddBuff(nullptr, AddBuffRow(c.Row));
        ASSERT_EQ(u->Buffs.size(), 1u);
        w.Tick(c.Ticks);
        EXPECT_EQ(u->BattleData->NowAttack, c.Attack);
        EXPECT_EQ(u->BattleData->NowDefence, c.Defence);
        EXPECT_NEAR(u->Character->mSpeed(), base * c.Speed, 1e-4f);
        // Ended by hand, since most rows have neither a life nor a count and would stay on. The
        // exit also takes the buff off the unit's list.
        u->Buffs.back()->ExitBuff();
        EXPECT_TRUE(u->Buffs.empty());
        EXPECT_EQ(u->BattleData->NowAttack, 200);
        EXPECT_EQ(u->BattleData->NowDefence, 100);
        EXPECT_NEAR(u->Character->mSpeed(), base, 1e-4f);
    }
}

TEST(BuffKinds, CurrentHPFollowsTheMaximumButNeverExceedsIt) {
    struct Case {
        const char* What;
        BuffRow Row;
        int HP; ///< before, of 1000
        int MaxDuring, HPDuring;
        int HPAfter; ///< after the buff ended (maximum 1000 again)
    };
    using T = wh::BuffType;
    // A higher maximum lifts the current HP by the same amount: 800 of 1000 becomes 1000 of 1200.
    // At the end HP is only cut to the restored maximum, so 600 of 1100 stays 600. A lower maximum
    // cuts HP only where it is above it, and what was cut does not come back: 1000 becomes 800 and
    // stays 800.
    const Case cases[] = {
        {"IncHP 20 % at 800", {T::IncHP, 0, 0, 0, 0, 200}, 800, 1200, 1000, 1000},
        {"IncHP 20 % at full: the gain goes with the maximum",
         {T::IncHP, 0, 0, 0, 0, 200},
         1000,
         1200,
         1200,
         1000},
        {"IncHP flat 100", {T::IncHP, 0, 0, 0, 100, 0}, 500, 1100, 600, 600},
        {"DecHP 20 % at full: kept within the new maximum", {T::DecHP, 0, 0, 0, 0, 200}, 1000, 800, 800, 800},
        {"DecHP 20 % at half", {T::DecHP, 0, 0, 0, 0, 200}, 500, 800, 500, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        BuffTestWorld w;
        PlayerGroup& g = w.Group(1);
        NPCUnit* u = w.Soldier(g);
        // Set after Soldier, which fills the HP up, and before the buff, which works from the
        // current value.
        u->BattleData->NowHP = c.HP;
        u->AddBuff(nullptr, AddBuffRow(c.Row));
        EXPECT_EQ(u->BattleData->MaxHP(), c.MaxDuring);
        EXPECT_EQ(u->BattleData->NowHP, c.HPDuring);
        u->Buffs.back()->ExitBuff();
        EXPECT_EQ(u->BattleData->MaxHP(), 1000);
        EXPECT_EQ(u->BattleData->NowHP, c.HPAfter);
    }
}

TEST(BuffKinds, LossHPIsFixedAtCreationWhileSuckBloodFollowsTheMaximumAndHealsItsGiver) {
    BuffTestWorld w;
    PlayerGroup& own = w.Group(1);
    PlayerGroup& enemy = w.Group(2);
    NPCUnit* poisoned = w.Soldier(own);
    NPCUnit* drained = w.Soldier(own, {2, 0, 0});
    w.Soldier(own, {4, 0, 0});
    NPCUnit* giver = w.Soldier(enemy, {0, 0, 6});
    // Starts well below its maximum so that the healing can be seen.
    giver->BattleData->NowHP = 500;
    poisoned->AddBuff(giver, AddBuffRow({wh::BuffType::LossHP, 0, 1, 0, 100, 0}));
    drained->AddBuff(giver, AddBuffRow({wh::BuffType::SuckBlood, 0, 1, 0, 100, 0}));
    EXPECT_EQ(poisoned->BattleData->NowHP, 900);
    EXPECT_EQ(drained->BattleData->NowHP, 900);
    EXPECT_EQ(giver->BattleData->NowHP, 600) << "SuckBlood heals its giver by what it took";
    // The maximum doubles after the first application. Only now do the two kinds differ, as a
    // tenth of 1000 and a tenth of 2000 are taken at the next repeat.
    for (NPCUnit* u : {poisoned, drained}) {
        u->BattleData->BaseMaxHP = 2000;
        u->BattleData->FixMaxHp();
    }
    w.Tick(4);
    EXPECT_EQ(poisoned->BattleData->NowHP, 800) << "100 a time, from the maximum at creation";
    EXPECT_EQ(drained->BattleData->NowHP, 700) << "200 a time, from the current maximum";
    EXPECT_EQ(giver->BattleData->NowHP, 800);
    w.Tick(4);
    EXPECT_EQ(giver->BattleData->NowHP, 1000) << "never above the giver's maximum";

    // Without a giver the drain heals nobody.
    NPCUnit* lone = w.Soldier(own, {6, 0, 0});
    lone->AddBuff(nullptr, AddBuffRow({wh::BuffType::SuckBlood, 0, 0, 0, 100, 0}));
    EXPECT_EQ(lone->BattleData->NowHP, 900);
    EXPECT_EQ(giver->BattleData->NowHP, 1000);
}

TEST(BuffKinds, RecoverHPHealsAShareOfTheMaximumWithinIt) {
    BuffTestWorld w;
    PlayerGroup& g = w.Group(1);
    NPCUnit* u = w.Soldier(g);
    u->BattleData->NowHP = 850;
    u->AddBuff(nullptr, AddBuffRow({wh::BuffType::RecoverHP, 0, 1, 3, 100, 0}));
    EXPECT_EQ(u->BattleData->NowHP, 950);
    // One second brings the second of three applications: 950 + 100 would be 1050 and is held at
    // 1000.
    w.Tick(4);
    EXPECT_EQ(u->BattleData->NowHP, 1000);
}

TEST(BuffKinds, PermanentHandsItsBuffToEveryMemberOnceAndToItsGiverWithoutMembers) {
    BuffTestWorld w;
    const int stat = AddBuffRow({wh::BuffType::IncAtt, 0, 0, 0, 0, 100});
    // Value1 of a Permanent row is the id of the buff it hands out, so the IncAtt row has to be
    // added first.
    const int army = AddBuffRow({wh::BuffType::Permanent, 0, 1, 0, stat, 0});
    PlayerGroup& g = w.Group(1);
    NPCUnit* chief = w.Soldier(g, {0, 0, 0}, true);
    NPCUnit* a = w.Soldier(g, {2, 0, 0});
    NPCUnit* b = w.Soldier(g, {4, 0, 0});
    ASSERT_TRUE(dynamic_cast<PlayerUnit*>(chief));
    chief->AddBuff(chief, army);
    for (NPCUnit* u : {chief, a, b})
        EXPECT_EQ(u->BattleData->NowAttack, 220);
    // The chief holds the army buff and the attack buff it received from it, while the other
    // members hold only the latter.
    ASSERT_EQ(chief->Buffs.size(), 2u);
    // The army buff is the newest although it was added first: it hands out its buff while being
    // created and is listed only afterwards.
    EXPECT_TRUE(chief->Buffs.back()->IsPermanent());
    NPCUnit* late = w.Soldier(g, {6, 0, 0});
    EXPECT_EQ(late->BattleData->NowAttack, 200);
    // One step is enough for the latecomer, because a Permanent buff repeats at every fixed step
    // whatever its GapTime says.
    w.Tick();
    EXPECT_EQ(late->BattleData->NowAttack, 220);
    w.Tick(8);
    for (NPCUnit* u : {chief, a, b, late}) {
        EXPECT_EQ(u->BattleData->NowAttack, 220) << "nobody gets it twice";
        EXPECT_EQ(u->Buffs.size(), u == chief ? 2u : 1u);
    }

    // Without members: to the giver once, then it ends.
    PlayerGroup& other = w.Group(2);
    NPCUnit* loner = w.Soldier(other, {0, 0, 8});
    NPCUnit* giver = w.Soldier(other, {2, 0, 8});
    // Takes the unit out of its group, so the buff finds no members and turns to the giver.
    loner->selfGroup.Reset();
    loner->AddBuff(giver, army);
    EXPECT_EQ(giver->BattleData->NowAttack, 220);
    EXPECT_EQ(loner->BattleData->NowAttack, 200);
    // The army buff has done its work but stays listed until the next step ends it.
    ASSERT_EQ(loner->Buffs.size(), 1u);
    w.Tick();
    EXPECT_TRUE(loner->Buffs.empty());
    EXPECT_EQ(giver->Buffs.size(), 1u);
}

TEST(BuffKinds, TheFactoryBuildsEveryKindAndNothingForNone) {
    BuffTestWorld w;
    PlayerGroup& g = w.Group(1);
    NPCUnit* u = w.Soldier(g);
    // Goes one past the kinds at both ends: 0 is none and 15 has no kind, so both must give null.
    for (int type = 0; type <= 15; ++type) {
        SCOPED_TRACE(type);
        // The values stay 0, so the HP-taking kinds take nothing and the one unit lives through
        // the whole loop.
        const int id = AddBuffRow({static_cast<wh::BuffType>(type), 0, 0, 0});
        const auto buff = BuffFactory::CreateBuff(std::uint32_t(id), nullptr, *u);
        EXPECT_EQ(buff != nullptr, type >= 1 && type <= 14);
        if (buff) {
            EXPECT_EQ(buff->mExecuteCount, 1) << "applied once at creation";
            // The buff was made without AddBuff, so the test has to end it itself before the next
            // kind is tried on the same unit.
            buff->ExitBuff();
        }
    }
    // An id without a row gives null as well.
    EXPECT_EQ(BuffFactory::CreateBuff(12345678u, nullptr, *u), nullptr);
}

} // namespace

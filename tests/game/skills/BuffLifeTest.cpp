// A buff's clocks: applied at creation, repeated after GapTime, ended by its
// life or its application count (the exit test wins over a repeat due in the
// same step), ended all at once, newest first, when the unit dies, and never
// carried into a pooled unit's next life.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuffTestWorld.h"
#include "game/battle/UnitManager.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/MessageID.h"
#include "game/skills/BuffFactory.h"
#include "game/skills/BuffKinds.h"

using namespace game;
using game::test::AddBuffRow;
using game::test::BuffRow;
using game::test::BuffTestWorld;
using game::test::MessageLog;

namespace {

// The test watches mExecuteCount and the unit's buff list from outside, one step at a time, and
// compares the moments at which they change.
TEST(BuffLife, AppliesRepeatsAndEndsOnItsClocks) {
    struct Case {
        const char* What;
        BuffRow Row;
        std::vector<float> Applied; ///< seconds after creation
        float Exit;                 ///< seconds after creation
    };
    using T = wh::BuffType;
    // With life 5 and gap 2 the buff applies at 0, 2 and 4 s and ends at 5 s, before a fourth
    // application at 6 s. A count ends the buff one step after its last application, so count 3
    // with gap 1 applies last at 2 s and is gone at 2.25 s.
    const Case cases[] = {
        {"life 5, gap 2", {T::IncAtt, 5, 2, 0}, {0, 2, 4}, 5},
        {"life 4, gap 2: the end beats the repeat due then", {T::IncAtt, 4, 2, 0}, {0, 2}, 4},
        {"count 3, gap 1: ends at the step after the third", {T::IncAtt, 0, 1, 3}, {0, 1, 2}, 2.25f},
        {"count 1: once, gone at the first step", {T::LossHP, 0, 0, 1}, {0}, 0.25f},
        {"no gap: applied once, ends by life", {T::DecDef, 1.5f, 0, 0}, {0}, 1.5f},
        {"a stun ignores gap and count", {T::Dizziness, 1.5f, 0.5f, 2}, {0}, 1.5f},
        {"Permanent counts fixed steps", {T::Permanent, 0, 5, 3}, {0, 0.25f, 0.5f}, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        BuffTestWorld w;
        PlayerGroup& g = w.Group(1);
        NPCUnit* u = w.Soldier(g);
        ASSERT_NE(u, nullptr);
        // Lets the clock move on first, so that the times have to be measured from the buff's
        // creation and not from zero.
        w.Tick(2);
        const float t0 = w.Now();
        u->AddBuff(nullptr, AddBuffRow(c.Row));
        BuffBase* buff = BuffTestWorld::Newest(*u);
        ASSERT_NE(buff, nullptr);
        // Shares ownership, because the unit drops the buff when it ends while the raw pointer is
        // still read in the loop and after it.
        std::shared_ptr<BuffBase> keep = u->Buffs.back();
        // The application at creation has already happened, so it is entered as time 0 before the
        // first step.
        std::vector<float> applied(std::size_t(buff->mExecuteCount), 0.0f);
        float exit = -1;
        // Forty steps are ten seconds, twice the longest life in the table. A buff that never ends
        // leaves exit at -1 and fails below instead of looping on.
        for (int i = 0; i < 40 && exit < 0; ++i) {
            const int before = buff->mExecuteCount;
            w.Tick();
            // Adds one entry per application, so two in the same step would show up as the same
            // time twice.
            for (int n = before; n < buff->mExecuteCount; ++n)
                applied.push_back(w.Now() - t0);
            if (!BuffTestWorld::Holds(*u, buff)) exit = w.Now() - t0;
        }
        // Comparing floats exactly is fine here, as multiples of a quarter second have no
        // rounding.
        EXPECT_EQ(applied, c.Applied);
        EXPECT_FLOAT_EQ(exit, c.Exit);
        EXPECT_TRUE(keep->HasExited());
    }
}

/// Stands in for IncAtt and notes the order in which buffs end.
class NotingBuff : public BuffIncAtt {
public:
    explicit NotingBuff(std::vector<unsigned>& log) : Log_(log) {}
    void ExitBuff() override {
        // Noted before the base class ends the buff, and only while it has not exited, so a second
        // call adds no second entry.
        if (!HasExited() && mBuffData) Log_.push_back(mBuffData->ID);
        BuffIncAtt::ExitBuff();
    }

private:
    // Not owned: the vector has to live as long as a buff may still be ended.
    std::vector<unsigned>& Log_;
};

TEST(BuffLife, DeathEndsEveryBuffNewestFirstAndTakesEachBack) {
    BuffTestWorld w;
    std::vector<unsigned> ended;
    // Replaces the builder for IncAtt, so the plain AddBuff calls below produce noting buffs. The
    // builder itself has to call Start, which ties the buff to its owner and row.
    BuffFactory::Register(wh::BuffType::IncAtt, [&](const wh::BuffData& row, Unit* attacker, Unit& owner) {
        auto b = std::make_shared<NotingBuff>(ended);
        b->Start(attacker, owner, row);
        return b;
    });
    PlayerGroup& g = w.Group(1);
    NPCUnit* u = w.Soldier(g);
    w.Soldier(g, {2, 0, 0}); // the group outlives the unit
    const int a = AddBuffRow({wh::BuffType::IncAtt, 0, 0, 0, 10, 0});
    const int b = AddBuffRow({wh::BuffType::IncAtt, 0, 0, 0, 20, 0});
    const int c = AddBuffRow({wh::BuffType::IncAtt, 0, 0, 0, 30, 0});
    for (int id : {a, b, c})
        u->AddBuff(nullptr, id);
    EXPECT_EQ(u->BattleData->NowAttack, 260);
    u->Damage(5000, 3, nullptr, nullptr);
    ASSERT_TRUE(u->IsDead());
    // The reverse of the order in which they were added.
    EXPECT_EQ(ended, (std::vector<unsigned>{unsigned(c), unsigned(b), unsigned(a)}));
    EXPECT_TRUE(u->Buffs.empty());
    EXPECT_EQ(u->BattleData->NowAttack, 200);
    u->AddBuff(nullptr, a);
    EXPECT_TRUE(u->Buffs.empty()) << "a dead unit takes no buff";
}

TEST(BuffLife, BuffsEndingInOnePassNeitherSkipNorRepeatTheOthers) {
    BuffTestWorld w;
    PlayerGroup& g = w.Group(1);
    NPCUnit* u = w.Soldier(g);
    const int shortLived = AddBuffRow({wh::BuffType::IncDef, 1.0f, 0, 0, 5, 0});
    // Its gap equals the step, so it applies once in every step and its count shows how often each
    // pass visited it.
    const int ticking = AddBuffRow({wh::BuffType::IncAtt, 0, BuffTestWorld::StepSeconds, 0, 1, 0});
    u->AddBuff(nullptr, shortLived);
    u->AddBuff(nullptr, shortLived);
    u->AddBuff(nullptr, ticking);
    // Puts short buffs on both sides of the counting one, at places 0, 1 and 3 around place 2, so
    // removals happen before and after it in the same pass.
    u->AddBuff(nullptr, shortLived);
    ASSERT_EQ(u->Buffs.size(), 4u);
    const std::shared_ptr<BuffBase> counter = u->Buffs[2];
    w.Tick(3);
    // One application at creation and one in each of three steps.
    ASSERT_EQ(counter->mExecuteCount, 4);
    w.Tick(); // the three short buffs end around the counting one
    // A pass that skipped the buff would leave 4, and one that visited it twice would give 6.
    EXPECT_EQ(counter->mExecuteCount, 5);
    ASSERT_EQ(u->Buffs.size(), 1u);
    EXPECT_EQ(u->Buffs[0], counter);
    EXPECT_EQ(u->BattleData->NowDefence, 100);
}

TEST(BuffLife, APooledUnitStartsItsNextLifeWithoutTheLastOnesBuffs) {
    BuffTestWorld w;
    PlayerGroup& g = w.Group(1);
    NPCUnit* u = w.Soldier(g);
    w.Soldier(g, {2, 0, 0});
    // None of the three rows has a life or a count, so only the recycling can end these buffs.
    u->AddBuff(nullptr, AddBuffRow({wh::BuffType::Invincible, 0, 0, 0}));
    u->AddBuff(nullptr, AddBuffRow({wh::BuffType::Dizziness, 0, 0, 0}));
    u->AddBuff(nullptr, AddBuffRow({wh::BuffType::IncAtt, 0, 0, 0, 50, 0}));
    // A copy of the list, which keeps the old buffs alive for the checks after the unit has let go
    // of them.
    const std::vector<std::shared_ptr<BuffBase>> old = u->Buffs;
    ASSERT_EQ(old.size(), 3u);
    g.RemoveSoldier(*u);
    UnitManager::Instance().RecycleUnit(*u); // back to the pool alive, buffs and all
    NPCUnit* again = w.Soldier(g, {4, 0, 0});
    // The checks below mean something only if this is the same object; a different unit would be
    // free of buffs anyway.
    ASSERT_EQ(again, u) << "the pool hands the same model out again";
    EXPECT_TRUE(again->Buffs.empty());
    for (const auto& b : old) {
        EXPECT_TRUE(b->HasExited());
        EXPECT_EQ(b->mOwner.Get(), nullptr) << "the old buff does not know the new life";
    }
    EXPECT_FALSE(again->IsDizziness());
    EXPECT_EQ(again->BattleData->NowAttack, 200);
    again->Damage(100, 3, nullptr, nullptr);
    EXPECT_EQ(again->BattleData->NowHP, 900) << "no invincibility left over";
}

TEST(BuffLife, OverlappingStunsAndShieldsLastUntilTheLastEnds) {
    BuffTestWorld w;
    PlayerGroup& g = w.Group(1);
    NPCUnit* u = w.Soldier(g);
    u->AddBuff(nullptr, AddBuffRow({wh::BuffType::Invincible, 1.0f, 0, 0}));
    // Applied again every half second, yet one exit has to release it. If each repeat added a
    // hold, the unit would still be shielded at the end.
    u->AddBuff(nullptr, AddBuffRow({wh::BuffType::Invincible, 2.0f, 0.5f, 0})); // repeats hold once
    u->AddBuff(nullptr, AddBuffRow({wh::BuffType::Dizziness, 1.0f, 0, 0}));
    u->AddBuff(nullptr, AddBuffRow({wh::BuffType::Dizziness, 2.0f, 0, 0}));
    w.Tick(5); // 1.25 s: the first of each has ended
    EXPECT_EQ(u->Buffs.size(), 2u);
    u->Damage(100, 3, nullptr, nullptr);
    EXPECT_EQ(u->BattleData->NowHP, 1000) << "still shielded";
    EXPECT_TRUE(u->IsDizziness());
    u->Damage(-50, wh::GlobalConst::LAYER_NO, nullptr, nullptr); // heals pass a shield
    // Nine steps in all, 2.25 s, which is past the longer life of 2 s.
    w.Tick(4);
    EXPECT_TRUE(u->Buffs.empty());
    EXPECT_FALSE(u->IsDizziness());
    u->Damage(100, 3, nullptr, nullptr);
    EXPECT_EQ(u->BattleData->NowHP, 900);
}

TEST(BuffLife, AFirstApplicationThatKillsLeavesNothingBehind) {
    for (wh::BuffType kind : {wh::BuffType::LossHP, wh::BuffType::SuckBlood}) {
        SCOPED_TRACE(int(kind));
        BuffTestWorld w;
        // Even a registered side-less layer would hear of a kill credited to it.
        w.RegisteredGroup(wh::GlobalConst::LAYER_NO);
        // Listens from before the kill, so a credit sent during AddBuff is counted.
        MessageLog credits({MessageID::UI_UPDATE_REDUCECD});
        PlayerGroup& g = w.RegisteredGroup(1);
        NPCUnit* u = w.Soldier(g);
        w.Soldier(g, {2, 0, 0});
        // An older buff that the death has to take back, although it happens in the middle of
        // adding another.
        u->AddBuff(nullptr, AddBuffRow({wh::BuffType::IncAtt, 0, 0, 0, 50, 0}));
        // 1000 thousandths are the whole maximum, so the application at creation already takes all
        // 1000 HP.
        u->AddBuff(nullptr, AddBuffRow({kind, 0, 1, 0, 1000, 0}));
        EXPECT_TRUE(u->IsDead());
        EXPECT_TRUE(u->Buffs.empty()) << "the killing buff is not listed on the dead unit";
        EXPECT_EQ(u->BattleData->NowAttack, 200);
        EXPECT_EQ(credits.Count(MessageID::UI_UPDATE_REDUCECD), 0) << "a buff without a giver kills for no side";
    }
}

} // namespace

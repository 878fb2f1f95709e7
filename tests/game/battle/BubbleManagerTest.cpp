// Speech bubbles: who speaks which line when, one bubble of each kind at a
// time, lines said once per level, and that a bubble leaves with its speaker.
#include <gtest/gtest.h>

#include <memory>

#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BubbleItem.h"
#include "game/battle/BubbleManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/GameState.h"
#include "game/framework/LevelInterface.h"
#include "tests/game/battle/BattleTestWorld.h"

namespace game::test {
namespace {

// A level that does nothing but report the play state a test has set, so a match can be won by one
// assignment.
struct RunningMatch : LevelInterface {
    EGamePlayState State = EGamePlayState::OnPlay;
    void OnLoad() override {}
    void OnUpdate() override {}
    void OnExitLevel() override {}
    EGamePlayState PlayState() const override { return State; }
};

// Replaces a configuration table with an empty one for its lifetime. The old table is moved aside,
// not copied, and moved back by the destructor; the slot is held by reference and must outlive the
// swap.
template <class Config> struct TableSwap {
    std::unique_ptr<Config>& Slot;
    std::unique_ptr<Config> Saved;
    explicit TableSwap(std::unique_ptr<Config>& slot) : Slot(slot), Saved(std::move(slot)) {
        Slot = std::make_unique<Config>();
    }
    ~TableSwap() { Slot = std::move(Saved); }
};

/// Our side (layer 0: a chief and four soldiers) against one enemy group,
/// the battle state entered, and bubble tables of our own lines.
class BubbleFixture : public ::testing::Test {
protected:
    // The order of these members matters. Battle hands out a pointer to Match, and W loads the
    // shipped tables before the swaps below empty three of them. Destruction runs backwards, so
    // the shipped tables are back before W goes.
    RunningMatch Match;
    GameState Battle{[this](int) -> LevelInterface* { return &Match; }};
    BattleTestWorld W;
    wh::ConfigManager& Tables = wh::ConfigManager::Instance();
    TableSwap<wh::BubbleFunnyDataConfig> Funny{Tables.BubbleFunnyData};
    TableSwap<wh::BubbleBattleDataConfig> States{Tables.BubbleBattleData};
    TableSwap<wh::BubbleConditionDataConfig> Events{Tables.BubbleConditionData};
    BubbleManager* Bubbles = nullptr;
    PlayerGroup* Mine = nullptr;
    PlayerGroup* Theirs = nullptr;
    NPCUnit* MyChief = nullptr;
    NPCUnit* MySoldier = nullptr;
    NPCUnit* TheirChief = nullptr;

    void SetUp() override {
        ASSERT_NE(PlayerData::Instance(), nullptr);
        PlayerData::Instance()->GameType = EGameType::PVP;
        Battle.OnLoad();
        Mine = &W.RegisteredGroup(wh::GlobalConst::LAYER_PLAYER);
        Theirs = &W.RegisteredGroup(wh::GlobalConst::LAYER_ENEMY);
        MyChief = W.Spawn(11, Mine, {0, 0, 0}, 0, 1, true);
        // MySoldier ends as the last of the four, at x = 3.
        for (int i = 0; i < 4; ++i) MySoldier = W.Spawn(101, Mine, {float(i), 0, -2});
        TheirChief = W.Spawn(11, Theirs, {0, 0, 10}, 180, 1, true);
        W.Spawn(101, Theirs, {1, 0, 10});
        Bubbles = W.World.CreateObject("Bubbles").AddComponent<BubbleManager>();
        // Done once both armies stand, so a test starts with no lines marked as said.
        Bubbles->ResetBubbleData();
        // Seeded last, so the draws of a test do not depend on how many the setup used.
        BattleRandom::Seed(5);
    }
    void TearDown() override {
        // One test has already left the battle by itself, so Exit runs a second time there.
        Battle.Exit();
    }

    // The raw columns are filled first and DeserializeMember is called before the row is added,
    // the order that the two helpers below keep as well. Both languages get the same text, so the
    // checks on content hold in either.
    void AddFunny(std::uint32_t id, std::string npc = "") {
        auto row = std::make_shared<wh::BubbleFunnyData>();
        row->ID = id;
        row->NPCID = std::move(npc);
        row->GradeLevel = 1;
        row->Word_EN = row->Word_CNTraditional = "funny " + std::to_string(id);
        row->DeserializeMember();
        Funny.Slot->AddData(std::move(row));
    }
    // The condition is the state number later passed to ShowBattle; several rows may share one,
    // and then they compete.
    void AddState(std::uint32_t id, int condition, int rate = 100) {
        auto row = std::make_shared<wh::BubbleBattleData>();
        row->ID = id;
        row->GradeLevel = 1;
        row->Condition = condition;
        row->Rate = rate;
        row->Word_EN = row->Word_CNTraditional = "state " + std::to_string(id);
        row->DeserializeMember();
        States.Slot->AddData(std::move(row));
    }
    // The value is compared with what happened, such as the number of soldiers collected; the kill
    // events in these tests use 0.
    void AddEvent(std::uint32_t id, BubbleConditionType kind, int value, int rate = 100) {
        auto row = std::make_shared<wh::BubbleConditionData>();
        row->ID = id;
        row->GradeLevel = 1;
        row->Condition = int(kind);
        row->ConditionValue = value;
        row->Rate = rate;
        row->Word_EN = row->Word_CNTraditional = "event " + std::to_string(id);
        row->DeserializeMember();
        Events.Slot->AddData(std::move(row));
    }
    static bool Up(const BubbleItem* b) { return BubbleManager::Shows(b); }
};

// The clock runs from the reset: nothing at 14.9 s, a bubble at 15.1 s, still there at 16.9 s,
// gone at 17.2 s, and the next one up at 30.2 s.
TEST_F(BubbleFixture, ChatterEveryFifteenSecondsShowsForTwo) {
    AddFunny(1);
    Bubbles->FunnyRate = 99; // every attempt speaks
    Bubbles->ResetBubbleData();
    W.StepSeconds(14.9);
    EXPECT_FALSE(Up(Bubbles->Funny()));
    W.StepSeconds(0.2);
    ASSERT_TRUE(Up(Bubbles->Funny()));
    EXPECT_EQ(Bubbles->Funny()->Content(), "funny 1");
    ASSERT_NE(Bubbles->Funny()->Target(), nullptr);
    EXPECT_EQ(Bubbles->Funny()->Target()->selfGroup.Get(), Mine); // a unit of our side speaks
    W.StepSeconds(1.8);
    EXPECT_TRUE(Up(Bubbles->Funny()));
    W.StepSeconds(0.3);
    EXPECT_FALSE(Up(Bubbles->Funny()));
    W.StepSeconds(13.0); // the next attempt at 30 s
    EXPECT_TRUE(Up(Bubbles->Funny()));
}

TEST_F(BubbleFixture, ChatterRateUnderASeed) {
    AddFunny(1);
    // Out of 100 attempts a rate of 60 must speak 52 to 70 times. The band for 0 reaches up to 4,
    // so an occasional line is accepted even at that rate.
    for (const auto& [rate, low, high] : {std::tuple{60, 52, 70}, std::tuple{0, 0, 4}}) {
        Bubbles->FunnyRate = rate;
        int said = 0;
        for (int i = 0; i < 100; ++i) {
            // Closed before each attempt, or a bubble left from an earlier one would be counted
            // again.
            Bubbles->CloseFunny();
            Bubbles->ShowFunny();
            said += Up(Bubbles->Funny());
        }
        EXPECT_GE(said, low) << "rate " << rate;
        EXPECT_LE(said, high) << "rate " << rate;
    }
}

TEST_F(BubbleFixture, ChatterIsSilentWhenTheMatchIsOver) {
    AddFunny(1);
    // At this rate chance cannot explain a silence, which leaves the state of the match as its
    // cause.
    Bubbles->FunnyRate = 99;
    Match.State = EGamePlayState::OnWin;
    Bubbles->ShowFunny();
    EXPECT_FALSE(Up(Bubbles->Funny()));
    Battle.Exit(); // no battle running at all
    // Set back to playing, so the second silence comes from the missing battle and not from the
    // won state.
    Match.State = EGamePlayState::OnPlay;
    Bubbles->ShowFunny();
    EXPECT_FALSE(Up(Bubbles->Funny()));
}

TEST_F(BubbleFixture, StateLinesAreSaidOncePerLevel) {
    AddState(1, 4);
    AddState(2, 4);
    int said = 0;
    // Far more attempts than lines: some may say nothing, and once both lines are used up the rest
    // must stay silent.
    for (int attempt = 0; attempt < 60; ++attempt) {
        Bubbles->CloseBattle();
        // A line is recorded when it is said, so growth of this list is the sign that an attempt
        // spoke.
        const std::size_t before = Bubbles->OldBattleBubbleID.size();
        Bubbles->ShowBattle(4, *Mine);
        said += Bubbles->OldBattleBubbleID.size() > before;
    }
    EXPECT_EQ(said, 2); // both lines, each once
    EXPECT_NE(Bubbles->OldBattleBubbleID[0], Bubbles->OldBattleBubbleID[1]);
    // No row has state 3, so this call takes the path with nothing to choose from.
    Bubbles->ShowBattle(3, *Mine); // a state without lines says nothing
    Bubbles->ResetBubbleData();
    EXPECT_TRUE(Bubbles->OldBattleBubbleID.empty());
}

TEST_F(BubbleFixture, AShowingStateBubbleBlocksTheNextStateLine) {
    AddState(1, 6);
    AddState(2, 6);
    while (Bubbles->OldBattleBubbleID.empty()) Bubbles->ShowBattle(6, *Mine);
    ASSERT_TRUE(Up(Bubbles->Battle()));
    // No time passes here, so the first bubble stays up. The second line is still unsaid, so only
    // the showing bubble can keep the record at one entry.
    for (int i = 0; i < 20; ++i) Bubbles->ShowBattle(6, *Mine);
    EXPECT_EQ(Bubbles->OldBattleBubbleID.size(), 1u);
}

TEST_F(BubbleFixture, KillLinesAndTheEventBubbleBlocksOtherEvents) {
    AddEvent(1, BubbleConditionType::SelfKillEnemyHero, 0);
    AddEvent(2, BubbleConditionType::SelfKillEnemyGroup, 0);
    // The arguments are the victim, the killing group and the killing unit; the killer becomes the
    // speaker.
    Bubbles->OnPlayerDamage(*TheirChief, Mine, MyChief);
    ASSERT_TRUE(Up(Bubbles->Condition()));
    EXPECT_EQ(Bubbles->Condition()->Content(), "event 1");
    EXPECT_EQ(Bubbles->Condition()->Target(), MyChief);
    Bubbles->OnKillGroup(Mine, *Theirs); // blocked while the first shows
    // A blocked event is not recorded as said, which is why its line can still appear once the
    // first bubble has gone.
    EXPECT_EQ(Bubbles->OldConditionBubbleID, (std::vector<std::uint32_t>{1}));
    W.StepSeconds(2.1);
    EXPECT_FALSE(Up(Bubbles->Condition()));
    Bubbles->OnKillGroup(Mine, *Theirs);
    EXPECT_EQ(Bubbles->Condition()->Content(), "event 2");
    Bubbles->CloseCondition();
    Bubbles->OnKillGroup(Theirs, *Mine); // only our kills are commented
    EXPECT_EQ(Bubbles->OldConditionBubbleID.size(), 2u);
}

TEST_F(BubbleFixture, CollectCountsTheSoldiersOnly) {
    // Five units with a living chief: four soldiers.
    AddEvent(1, BubbleConditionType::CollectSoldier, 5);
    Bubbles->CollectSoldier(*Mine);
    EXPECT_FALSE(Up(Bubbles->Condition()));
    AddEvent(2, BubbleConditionType::CollectSoldier, 4);
    // One call need not speak, so up to twenty are allowed, stopping at the first bubble.
    for (int i = 0; i < 20 && !Up(Bubbles->Condition()); ++i) Bubbles->CollectSoldier(*Mine);
    ASSERT_TRUE(Up(Bubbles->Condition()));
    EXPECT_EQ(Bubbles->Condition()->Content(), "event 2");
    Bubbles->CollectSoldier(*Theirs); // not our group: nothing
    EXPECT_EQ(Bubbles->OldConditionBubbleID.size(), 1u);
}

TEST_F(BubbleFixture, ABubbleClosesWhenItsSpeakerDies) {
    AddEvent(1, BubbleConditionType::SelfKillEnemyHero, 0);
    // The soldier is named as the killer, so the bubble hangs on a unit that can die without the
    // chief falling.
    Bubbles->OnPlayerDamage(*TheirChief, Mine, MySoldier);
    ASSERT_TRUE(Up(Bubbles->Condition()));
    EXPECT_EQ(Bubbles->Condition()->Target(), MySoldier);
    // More damage than any level-1 soldier survives, dealt without an attacker or a group, so no
    // new kill line is asked for.
    MySoldier->Damage(1'000'000, wh::GlobalConst::LAYER_NO, nullptr, nullptr);
    // Two frames are far less than the two seconds a bubble lasts, so it can only have closed
    // because of the death.
    W.Step(2);
    EXPECT_FALSE(Up(Bubbles->Condition()));
    // The target is dropped as well, so the bubble keeps no pointer to a dead unit.
    EXPECT_EQ(Bubbles->Condition()->Target(), nullptr);
}

} // namespace
} // namespace game::test

// HP numbers from a pool of twenty, and the HP bars the manager keeps.
#include <gtest/gtest.h>

#include "BattleTestWorld.h"
#include "engine/fx/TextMesh.h"
#include "game/battle/HPItem.h"
#include "game/battle/HPProItem.h"

using namespace game;
using game::test::BattleTestWorld;

namespace {

/// The numbers on show, in the order they were taken.
std::vector<HPItem*> Showing(wh::World& world) {
    std::vector<HPItem*> out;
    for (HPItem* item : world.FindObjectsOfType<HPItem>(true))
        if (item->Showing()) out.push_back(item);
    return out;
}

} // namespace

TEST(HPNumbers, TwentyAtOnceThenTheNextWaitsForOneToFinish) {
    BattleTestWorld w;
    HP::ShowHP({0, 0, 0}, -1, false, false);
    HP* hp = HP::Existing();
    ASSERT_TRUE(hp);
    EXPECT_EQ(hp->FreeNumbers(), std::size_t(HP::PoolSize - 1));
    for (int i = 1; i < HP::PoolSize; ++i)
        HP::ShowHP({0, 0, 0}, float(-i), false, false);
    EXPECT_EQ(hp->FreeNumbers(), 0u);
    HP::ShowHP({0, 0, 0}, -21, false, false);
    EXPECT_EQ(Showing(w.World).size(), std::size_t(HP::PoolSize))
        << "the twenty-first change shows no number";
    w.StepSeconds(HPItem::ShowTime + 0.1);
    EXPECT_EQ(hp->FreeNumbers(), std::size_t(HP::PoolSize)) << "each number came back";
    HP::ShowHP({0, 0, 0}, -22, false, false);
    EXPECT_EQ(hp->FreeNumbers(), std::size_t(HP::PoolSize - 1));
}

TEST(HPNumbers, GainsLossesAndGroupLosses) {
    struct Case {
        float Change;
        bool Self, Group;
        const char* Text;
        bool Gain, GroupStyle;
        float Shows;
    };
    const Case cases[] = {
        {50, false, false, "+50", true, false, 1.0f}, {-50, true, false, "-50", false, false, 1.0f},
        {0, false, false, "0", false, false, 1.0f},   {-40, false, true, "-40", false, true, 2.0f},
        {30, false, true, "+30", true, false, 1.0f}, // a gain is never shown as a group loss
    };
    for (const Case& c : cases) {
        BattleTestWorld w;
        HP::ShowHP({1, 2, 3}, c.Change, c.Self, c.Group);
        const std::vector<HPItem*> shown = Showing(w.World);
        ASSERT_EQ(shown.size(), 1u) << c.Change;
        const HPItem& item = *shown[0];
        EXPECT_EQ(item.ValueText(), c.Text);
        EXPECT_EQ(item.IsGain(), c.Gain) << c.Change;
        EXPECT_EQ(item.IsGroup(), c.GroupStyle) << c.Change;
        EXPECT_EQ(item.IsSelf(), c.Self) << c.Change;
        EXPECT_GE(item.AnimationIndex(), 0);
        EXPECT_LT(item.AnimationIndex(), HPItem::AnimationCount);
        ASSERT_TRUE(item.GetObject().GetComponent<wh::TextMesh>());
        EXPECT_EQ(item.GetObject().GetComponent<wh::TextMesh>()->GetText(), c.Text);
        w.StepSeconds(c.Shows - 0.1);
        EXPECT_TRUE(item.Showing()) << c.Change;
        w.StepSeconds(0.2);
        EXPECT_FALSE(item.Showing()) << c.Change;
    }
}

TEST(HPNumbers, TheirAnimationsDoNotDrawFromTheMatchStream) {
    BattleTestWorld w;
    wh::Random::Global().Seed(99);
    const std::uint32_t expected = wh::Random(99).NextUInt();
    for (int i = 0; i < 5; ++i)
        HP::ShowHP({0, 0, 0}, -5, false, false);
    EXPECT_EQ(wh::Random::Global().NextUInt(), expected);
}

TEST(HPBars, BarsFollowTheHPPartAndAreRemovedOnceOrAllTogether) {
    BattleTestWorld w;
    PlayerGroup& g = w.Group(0);
    NPCUnit* unit = w.Spawn(11, &g, {0, 0, 0}, 0, 1, true);
    ASSERT_TRUE(unit);
    HP* hp = HP::Instance();
    ASSERT_TRUE(hp);
    HPProItem* bar = hp->AddHPPro(*unit);
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->Target());
    EXPECT_EQ(bar->Target()->GetObject().Name(), "HP");
    unit->SetHpPro(bar);
    EXPECT_TRUE(bar->GetObject().ActiveSelf());
    EXPECT_TRUE(bar->Own());
    unit->Damage(unit->BattleData->MaxHP() / 2, 3, nullptr, nullptr);
    EXPECT_NEAR(bar->Fraction(), float(unit->BattleData->NowHP) / float(unit->BattleData->MaxHP()), 1e-6f);
    EXPECT_EQ(bar->ShownHP(), unit->BattleData->NowHP);
    EXPECT_EQ(hp->Bars().size(), 1u);

    HP::DesHPPro(nullptr);
    EXPECT_EQ(hp->Bars().size(), 1u);
    NPCUnit* other = w.Spawn(12, &w.Group(1), {3, 0, 0}, 0, 1, true);
    ASSERT_TRUE(hp->AddHPPro(*other));
    HP::DesHPPro(bar);
    EXPECT_EQ(hp->Bars().size(), 1u);
    hp->ClearAllHPPro();
    EXPECT_TRUE(hp->Bars().empty());
    hp->ClearAllHPPro();
    EXPECT_TRUE(hp->Bars().empty());
}

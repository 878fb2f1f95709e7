// HP numbers from a pool of twenty, and the HP bars the manager keeps.
#include <gtest/gtest.h>

#include "BattleTestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/fx/TextMesh.h"
#include "game/battle/HPItem.h"
#include "game/battle/HPProItem.h"
#include "game/skills/BuffBase.h"
#include "game/ui/hud/BuffIconList.h"
#include "game/ui/hud/BuffItem.h"
#include "game/ui/hud/HudScreens.h"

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
    w.StepSeconds(1.1); // a number shows for 1 s
    EXPECT_EQ(hp->FreeNumbers(), std::size_t(HP::PoolSize)) << "each number came back";
    HP::ShowHP({0, 0, 0}, -22, false, false);
    EXPECT_EQ(hp->FreeNumbers(), std::size_t(HP::PoolSize - 1));
}

// Exactly one of the six meshes shows a change: the side's gain mesh for a
// gain, its single-unit or army loss mesh otherwise. A change of 0 is a loss
// but keeps the single number's animation and time, also for an army.
TEST(HPNumbers, TheMeshTableByGainSideAndArmy) {
    struct Case {
        float Change;
        bool Self, Group;
        HPItem::Mesh Shown;
        const char* Text;
        const char* State; ///< animation state without its number
        float Shows;       ///< seconds
    };
    const Case cases[] = {
        {50, true, false, HPItem::Gain, "+50", "UI_HP_HPItem_", 1.0f},
        {50, false, false, HPItem::OtherGain, "+50", "UI_HP_HPItem_", 1.0f},
        {30, true, true, HPItem::Gain, "+30", "UI_HP_HPItem_", 1.0f}, // a gain is never an army's loss
        {-50, true, false, HPItem::Loss, "-50", "UI_HP_HPItem_", 1.0f},
        {-50, false, false, HPItem::OtherLoss, "-50", "UI_HP_HPItem_", 1.0f},
        {-40, true, true, HPItem::GroupPlayer, "-40", "UI_HP_GroupHPItem_", 2.0f},
        {-40, false, true, HPItem::GroupEnemy, "-40", "UI_HP_GroupHPItem_", 2.0f},
        {0, false, false, HPItem::OtherLoss, "-0", "UI_HP_HPItem_", 1.0f},
        {0, true, true, HPItem::GroupPlayer, "-0", "UI_HP_HPItem_", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Change << " self " << c.Self << " group " << c.Group);
        EXPECT_EQ(HPItem::MeshFor(c.Change, c.Self, c.Group), c.Shown);
        BattleTestWorld w;
        HP::ShowHP({1, 2, 3}, c.Change, c.Self, c.Group);
        const std::vector<HPItem*> shown = Showing(w.World);
        ASSERT_EQ(shown.size(), 1u);
        const HPItem& item = *shown[0];
        EXPECT_EQ(item.ValueText(), c.Text);
        EXPECT_EQ(item.ShownMesh(), c.Shown);
        for (int m = 0; m < HPItem::MeshCount; ++m) {
            wh::TextMesh* mesh = item.MeshText(HPItem::Mesh(m));
            ASSERT_TRUE(mesh) << HPItem::MeshNames[m];
            EXPECT_EQ(mesh->GetObject().ActiveSelf(), m == c.Shown) << HPItem::MeshNames[m];
        }
        EXPECT_EQ(item.MeshText(c.Shown)->GetText(), c.Text);
        EXPECT_GE(item.AnimationIndex(), 1);
        EXPECT_LE(item.AnimationIndex(), HPItem::AnimationCount);
        EXPECT_EQ(item.AnimationState(), c.State + std::to_string(item.AnimationIndex()));
        const wh::Animator* anim = item.GetObject().GetComponent<wh::Animator>();
        ASSERT_TRUE(anim);
        w.Step(); // a state asked for starts on the next frame
        EXPECT_TRUE(anim->GetCurrentStateInfo().IsName(item.AnimationState()));
        w.StepSeconds(c.Shows - 0.1);
        EXPECT_TRUE(item.Showing());
        w.StepSeconds(0.2);
        EXPECT_FALSE(item.Showing());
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

// A unit's bar carries the HUD's icon list: a fifth buff takes the place of
// the oldest icon, a removed buff gives its icon back, and a bar switched
// off hides them all.
TEST(HPBars, AFifthBuffOnAUnitEvictsTheOldestIcon) {
    HudScreens::Register();
    BattleTestWorld w;
    NPCUnit* unit = w.Spawn(11, &w.Group(0), {0, 0, 0}, 0, 1, true);
    ASSERT_TRUE(unit);
    HPProItem* bar = HP::Instance()->AddHPPro(*unit);
    ASSERT_TRUE(bar);
    unit->SetHpPro(bar);
    const int buffs[] = {1120, 1420, 10220, 10520, 10521}; // timed buffs of five skills
    for (int id : buffs)
        unit->AddBuff(nullptr, id);
    ASSERT_EQ(unit->Buffs.size(), 5u);
    std::vector<const BuffBase*> lastFour;
    for (std::size_t i = 1; i < unit->Buffs.size(); ++i)
        lastFour.push_back(unit->Buffs[i].get());
    EXPECT_EQ(bar->ShownBuffs(), lastFour);
    const auto shownIcons = [&] {
        int n = 0;
        for (BuffItem* icon : bar->GetObject().GetComponentsInChildren<BuffItem>(true))
            if (icon->GetObject().ActiveSelf()) ++n;
        return n;
    };
    EXPECT_EQ(shownIcons(), 4);
    auto* list = bar->GetObject().GetComponent<BuffIconList>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->IconOf(*lastFour[0]));
    EXPECT_EQ(list->IconOf(*lastFour[0])->IconName(), unit->Buffs[1]->Icon());
    EXPECT_FALSE(list->IconOf(*unit->Buffs[0]));

    unit->RemoveBuff(unit->Buffs[2].get());
    lastFour.erase(lastFour.begin() + 1);
    EXPECT_EQ(bar->ShownBuffs(), lastFour);
    EXPECT_EQ(shownIcons(), 3);

    bar->GetObject().SetActive(false);
    EXPECT_TRUE(bar->ShownBuffs().empty());
    EXPECT_EQ(shownIcons(), 0);
}

// Two armies made the way a match makes them (the army template, the chief
// from the army record, soldiers joining by kind) meet on open ground: their
// units close in on their own, fight with their skills and skill objects, and
// one army falls with its chief.
#include <gtest/gtest.h>

#include <memory>

#include "BattleTestWorld.h"
#include "engine/core/Time.h"
#include "game/ConfigScripts/UnitTables.h"
#include "game/battle/SkillUnit.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"

using namespace game;
using game::test::BattleTestWorld;
using wh::GlobalConst;

namespace {

constexpr std::uint32_t SoldierKinds[] = {101, 102, 103, 104, 105};

// Builds an army of eleven, a chief and ten soldiers, and returns null if the template, its
// component or a soldier cannot be made. Layer and position are set before SetValue, because that
// call creates the chief at the army's place.
PlayerGroup* MakeArmy(BattleTestWorld& w, int layer, std::uint32_t chief, glm::vec3 at) {
    wh::SceneObject* o = CommonFunction::CreateSoldier(GlobalConst::PATH_PLAYERGROUP, nullptr);
    if (!o) return nullptr;
    auto* g = o->GetComponent<PlayerGroup>();
    if (!g) return nullptr;
    g->Reset();
    g->mGroupLayer = layer;
    g->GetTransform().SetPosition(at);
    auto data = std::make_shared<wh::GroupData>();
    data->ChiefData = std::make_shared<wh::GroupNPCData>(chief, 5);
    // The record gets an entry for each kind before the soldiers are added, so they join as kinds
    // the army already has data for.
    for (std::uint32_t kind : SoldierKinds)
        data->SoldierData->Set(kind, std::make_shared<wh::GroupNPCData>(kind, 3));
    g->SetValue(data, false);
    for (int i = 0; i < 10; ++i) {
        const std::uint32_t kind = SoldierKinds[i % 5];
        NPCUnit* soldier = UnitManager::Instance().AddNpc(kind, &w.Roles->GetTransform());
        if (!soldier) return nullptr;
        // Soldiers stand in two rows of five, 1.5 units apart. For i = 7 the column is 2 and the
        // row 1, which gives an offset of x = 2 * 1.5 - 3 = 0 and z = 1.5. The place is set before
        // Born and before the soldier joins.
        soldier->GetTransform().SetPosition(at +
                                            glm::vec3(float(i % 5) * 1.5f - 3.0f, 0, float(i / 5) * 1.5f));
        soldier->Born();
        g->AddSoldier(*soldier, kind);
    }
    return g;
}

// Points one army at the other: the target goes to the group's AI and to the group itself, and
// then the state allows fighting. It works one way, so the test calls it once for each side.
void Engage(PlayerGroup& a, PlayerGroup& b) {
    a.GroupAI->groupTarget = GroupHandle(&b);
    a.SetAttackTarget(&b);
    a.ChangeBattleState(EBattleState::CanFight);
}

} // namespace

TEST(ArmiesFight, TwoArmiesCloseInFightAndOneFallsWithItsChief) {
    BattleTestWorld w(WARHOST_TEST_ASSETS, 60.0f);
    PlayerGroup* red = MakeArmy(w, 1, 13, {0, 0, -14});
    PlayerGroup* blue = MakeArmy(w, 2, 11, {0, 0, 14});
    ASSERT_TRUE(red && blue);
    for (PlayerGroup* g : {red, blue}) {
        ASSERT_TRUE(g->Chief());
        EXPECT_EQ(g->Chief()->UnitCamp, EUnitCamp::Player);
        EXPECT_EQ(g->UnitCount(), 11);
        // Eleven units is the first count that widens the circle from 5 to 6.
        EXPECT_EQ(g->circleRadius(), 6.0f);
        EXPECT_EQ(g->FlagSoldier(), g->Chief());
    }
    w.Step(10);
    Engage(*red, *blue);
    Engage(*blue, *red);

    // Smallest distance between a unit of one army and a unit of the other. Handles whose unit is
    // gone are skipped, and with no pair left the result stays 1e9, which cannot lower the running
    // minimum.
    auto closest = [&] {
        float best = 1e9f;
        for (const UnitHandle& a : red->Units())
            for (const UnitHandle& b : blue->Units())
                if (a.Get() && b.Get())
                    best = std::min(
                        best, glm::distance(a->GetTransform().Position(), b->GetTransform().Position()));
        return best;
    };
    const float apart = closest();
    // The armies are set 28 apart and red's second row stands 1.5 closer, so about 26.5 is
    // expected here. The check makes sure that meeting later means they really walked.
    ASSERT_GT(apart, 20.0f);
    bool sawSkillObject = false;
    float nearest = apart;
    const float start = wh::Time::GameTime();
    // Ends at the first fallen army or after 240 seconds of game time, so a stalemate fails the
    // test instead of hanging it.
    while (!red->IsDie() && !blue->IsDie() && wh::Time::GameTime() - start < 240.0f) {
        w.Step();
        nearest = std::min(nearest, closest());
        // Looked for on each step, as a skill object may be gone again before the fight ends. An
        // empty handle casts to null and counts as none.
        for (const UnitHandle& h : UnitManager::Instance().mUnits())
            sawSkillObject |= dynamic_cast<SkillUnit*>(h.Get()) != nullptr;
    }
    EXPECT_LT(nearest, 3.0f) << "the armies met";
    EXPECT_TRUE(sawSkillObject) << "the archer chief's volley flew as skill objects";
    // Unequal flags rule out two endings at once: time running out with both standing, and both
    // falling in the same step.
    ASSERT_NE(red->IsDie(), blue->IsDie()) << "one army fell within four minutes";
    PlayerGroup* fallen = red->IsDie() ? red : blue;
    PlayerGroup* standing = red->IsDie() ? blue : red;
    EXPECT_EQ(fallen->Chief(), nullptr) << "it fell with its chief";
    EXPECT_FALSE(fallen->GetObject().ActiveSelf());
    EXPECT_TRUE(standing->Chief() && !standing->Chief()->IsDead());
    // The peak strength outlasts the fall, even though the units are gone.
    EXPECT_EQ(fallen->MaxSoldierNum(), 11);
}

// The area hit test over the registry: creation order, the side, camp and
// chief filters, the HitCount cut, and a walk that survives kills which
// create or remove units.
#include <gtest/gtest.h>

#include <functional>

#include "BattleTestWorld.h"
#include "game/battle/BattleEventData.h"
#include "game/framework/GlobalConst.h"

using namespace game;
using game::test::BattleTestWorld;

namespace {

// Calls UnitManager::PlayHit on units that note their own names when hurt, then compares the list
// with the names expected, in order. HitWorld empties this list when it is built, and its Make
// places a unit, gives it a group and registers it. The walk follows the order of registration, so
// the order of the Make calls is part of each test.
std::vector<std::string> Hurt;

// Death is a plain flag and a hit only records, so no unit dies from being hit and each test
// decides who counts as dead.
class ProbeUnit : public PlayerUnit {
public:
    bool Dead = false;
    std::function<void()> OnHurt;
    bool IsDead() const override { return Dead; }
    // Inside the class the bare name Hurt means this method, so the list needs the leading "::".
    void Hurt(const HitData&, Unit*, const wh::SkillLevel*) override {
        ::Hurt.push_back(GetObject().Name());
        // Runs in the middle of PlayHit's walk, which lets a test change the registry while it is
        // being gone through.
        if (OnHurt) OnHurt();
    }
};

struct HitWorld : BattleTestWorld {
    HitWorld() { ::Hurt.clear(); }
    // Without a group the unit belongs to no side. The camp is set to NPC so that only a test that
    // changes it meets the neutral filter.
    ProbeUnit* Make(const std::string& name, PlayerGroup* group, glm::vec3 at, bool chief = false) {
        wh::SceneObject& o = World.CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto* u = o.AddComponent<ProbeUnit>();
        u->UnitCamp = EUnitCamp::NPC;
        if (group) {
            if (chief)
                group->SetChief(*u);
            else
                group->AddSoldier(*u);
        }
        UnitManager::Instance().Register(*u);
        return u;
    }
    /// A box 2 wide and 6 deep straight ahead of the attacker at the origin.
    static HitData Box(int hitCount) {
        // Size is the full extent and Offset the centre: 6 deep around z = 3 covers z from 0 to 6,
        // and 2 wide covers x from -1 to 1.
        HitData hit;
        hit.Size = {2, 2, 6};
        hit.Offset = {0, 0, 3};
        hit.HitCount = hitCount;
        return hit;
    }
    wh::SkillLevel Skill;
};

} // namespace

TEST(AreaHit, HitCountCutsTheWalkInRegistryOrder) {
    struct Case {
        int HitCount;
        std::vector<std::string> Hurt;
    };
    // A is the nearest at z = 1 but registered last, so a cut to 2 gives B and C: order of
    // registration, not distance. Zero and negative counts mean no limit, and 5 is simply more
    // than there are.
    const Case cases[] = {
        {2, {"B", "C"}}, {0, {"B", "C", "A"}}, {-1, {"B", "C", "A"}}, {1, {"B"}}, {5, {"B", "C", "A"}}};
    for (const Case& c : cases) {
        HitWorld w;
        PlayerGroup& mine = w.Group(1);
        PlayerGroup& theirs = w.Group(2);
        ProbeUnit* attacker = w.Make("Attacker", &mine, {0, 0, 0});
        w.Make("B", &theirs, {0, 0, 3});
        w.Make("C", &theirs, {0, 0, 5});
        w.Make("A", &theirs, {0, 0, 1});
        EXPECT_TRUE(UnitManager::Instance().PlayHit(HitWorld::Box(c.HitCount), attacker, &w.Skill));
        EXPECT_EQ(::Hurt, c.Hurt) << "HitCount " << c.HitCount;
    }
}

TEST(AreaHit, OnlyLivingEnemiesOfAnotherSideAreHit) {
    for (EGameType type : {EGameType::PVP, EGameType::Level}) {
        HitWorld w;
        w.SetGameType(type);
        // The two calls with side 1 make two separate groups, so Ally shares the attacker's side
        // but not its group.
        PlayerGroup& mine = w.Group(1);
        PlayerGroup& ally = w.Group(1);
        PlayerGroup& big = w.Group(2);
        PlayerGroup& lone = w.Group(3);
        ProbeUnit* attacker = w.Make("Attacker", &mine, {0, 0, 0});
        w.Make("OwnSoldier", &mine, {0, 0, 1});
        w.Make("Ally", &ally, {0, 0, 1.5f});
        w.Make("NoGroup", nullptr, {0, 0, 2});
        w.Make("Neutral", &big, {0.5f, 0, 2})->UnitCamp = EUnitCamp::Neutral;
        w.Make("Dead", &big, {0, 0, 2.5f})->Dead = true;
        w.Make("ProtectedChief", &big, {0, 0, 3}, true);
        w.Make("Soldier", &big, {0, 0, 3.5f});
        w.Make("LoneChief", &lone, {0, 0, 4}, true);
        // At x = 3 it lies beside the box, which ends at x = 1.
        w.Make("Outside", &big, {3, 0, 3});
        EXPECT_TRUE(UnitManager::Instance().PlayHit(HitWorld::Box(0), attacker, &w.Skill));
        // ProtectedChief still has soldiers in its group and is spared in PVP only. LoneChief has
        // none and is hit in both game types.
        const std::vector<std::string> pvp = {"Soldier", "LoneChief"};
        const std::vector<std::string> level = {"ProtectedChief", "Soldier", "LoneChief"};
        EXPECT_EQ(::Hurt, type == EGameType::PVP ? pvp : level) << int(type);
    }
}

TEST(AreaHit, AttackersThatCannotHitHitNothing) {
    HitWorld w;
    PlayerGroup& theirs = w.Group(2);
    w.Make("Target", &theirs, {0, 0, 2});
    ProbeUnit* loner = w.Make("Loner", nullptr, {0, 0, 0});
    ProbeUnit* dead = w.Make("DeadAttacker", &w.Group(1), {0, 0, 0});
    dead->Dead = true;
    UnitManager& units = UnitManager::Instance();
    EXPECT_FALSE(units.PlayHit(HitWorld::Box(0), loner, &w.Skill));
    EXPECT_FALSE(units.PlayHit(HitWorld::Box(0), dead, &w.Skill));
    EXPECT_FALSE(units.PlayHit(HitWorld::Box(0), nullptr, &w.Skill));
    EXPECT_TRUE(::Hurt.empty());
    // The single-target test ignores sides but not the box or the dead.
    ProbeUnit* target = static_cast<ProbeUnit*>(units.mUnits()[0].Get());
    EXPECT_TRUE(units.PlayHit(HitWorld::Box(0), loner, &w.Skill, target));
    // Behind the attacker, outside the box that starts at z = 0.
    target->GetTransform().SetPosition({0, 0, -2});
    EXPECT_FALSE(units.PlayHit(HitWorld::Box(0), loner, &w.Skill, target));
    // One entry for all five calls: only the first single-target hit reached Hurt.
    EXPECT_EQ(::Hurt, std::vector<std::string>{"Target"});
}

// Units removed during the walk must not be hit, and units added during it must wait for the next
// hit, even if they stand in the box.
TEST(AreaHit, KillsThatCreateOrRemoveUnitsNeitherSkipNorRepeatAnyone) {
    HitWorld w;
    PlayerGroup& mine = w.Group(1);
    PlayerGroup& theirs = w.Group(2);
    ProbeUnit* attacker = w.Make("Attacker", &mine, {0, 0, 0});
    ProbeUnit* first = w.Make("First", &theirs, {0, 0, 1});
    ProbeUnit* second = w.Make("Second", &theirs, {0, 0, 2});
    w.Make("Third", &theirs, {0, 0, 3});
    // Hurting the first unit removes the second and brings in two more inside the box.
    first->OnHurt = [&] {
        UnitManager::Instance().RecycleUnit(*second);
        w.Make("Reward1", &theirs, {0, 0, 4});
        w.Make("Reward2", &theirs, {0, 0, 5});
    };
    EXPECT_TRUE(UnitManager::Instance().PlayHit(HitWorld::Box(0), attacker, &w.Skill));
    EXPECT_EQ(::Hurt, (std::vector<std::string>{"First", "Third"}));
    ::Hurt.clear();
    // The second unit is already gone, and another run of the callback would recycle it again and
    // add more rewards.
    first->OnHurt = nullptr;
    EXPECT_TRUE(UnitManager::Instance().PlayHit(HitWorld::Box(0), attacker, &w.Skill));
    // The new units come last, in the order they were made.
    EXPECT_EQ(::Hurt, (std::vector<std::string>{"First", "Third", "Reward1", "Reward2"}));
}

// The group keeps its address through Reset, yet handles taken before it give null while a new
// handle to the same group works. A handle is therefore tied to one life of the group, not just to
// its address.
TEST(AreaHit, AGroupTakenBackForANewLifeIsNoLongerTheOldOne) {
    HitWorld w;
    PlayerGroup& group = w.Group(4);
    ProbeUnit* unit = w.Make("Member", &group, {0, 0, 0});
    const GroupHandle old(&group);
    EXPECT_EQ(unit->selfGroup.Get(), &group);
    group.Reset();
    EXPECT_FALSE(old.Get());
    EXPECT_FALSE(unit->selfGroup.Get()) << "the unit's membership belonged to the last life";
    EXPECT_EQ(group.UnitCount(), 0);
    // An emptied group that begins a new life does not count as fallen, although it has no units.
    EXPECT_FALSE(group.IsDie());
    EXPECT_EQ(GroupHandle(&group).Get(), &group);
}

// Who a skill acts on: every kind of search, its radius and its count limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BattleTestWorld.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/SkillTargetSearch.h"
#include "game/framework/GlobalConst.h"

using namespace game;
using game::test::BattleTestWorld;
using wh::GlobalConst;
using Kind = wh::ESkillTargetEnum;

namespace {

/// Registry order: a neutral soldier first, the attacker (chief of A), its
/// friend, then the five units of B; B's last two stand far away.
struct SearchWorld : BattleTestWorld {
    SearchWorld() {
        // Made before the armies so that it holds the registry's first place, the last one a
        // backward search reaches.
        Neutral = UnitManager::Instance().AddNpc(101, &Roles->GetTransform());
        // 3 away from the attacker, so the range searches of 10 include it.
        Neutral->GetTransform().SetPosition({0, 0, -3});
        Neutral->Born();
        Neutral->Init(1, {}, nullptr);
        Neutral->UnitCamp = EUnitCamp::Neutral;
        A = &Group(1);
        B = &Group(2);
        Attacker = Spawn(11, A, {0, 0, 0}, 0, 1, true);
        Friend = Spawn(101, A, {1, 0, 0});
        // Three stand within 10 and two beyond. The steps of 1 let a radius of 3.2 split the near
        // ones.
        const float z[] = {2, 3, 4, 20, 30};
        for (float at : z)
            Enemies.push_back(Spawn(101, B, {0, 0, at}));
        // B becomes the army that the enemy kinds are expected to search.
        A->SetAttackTarget(B);
    }
    // Runs one search with a skill made up for it: the row gives the kind of target, the level
    // gives the radius and the limit. Each call overwrites both, so one world can serve several
    // searches.
    std::vector<NPCUnit*> Search(Kind kind, float radius, int actNum) {
        Row.ID = 77;
        Row.SkillTarget = kind;
        Level.SkillID = 77;
        Level.UseRadius = radius;
        Level.ActNum = actNum;
        // The search starts from the level, so the row must be listed with the attacker under the
        // same ID, 77, that the level names.
        Attacker->BattleData->SkillDatas.Set(77, &Row);
        std::vector<NPCUnit*> out{Friend}; // a stale entry the search must clear
        SkillTargetSearch::SearchTarget(Level, *Attacker, out);
        return out;
    }
    NPCUnit* E(int i) const { return Enemies[std::size_t(i)]; }

    PlayerGroup* A = nullptr;
    PlayerGroup* B = nullptr;
    NPCUnit* Neutral = nullptr;
    NPCUnit* Attacker = nullptr;
    NPCUnit* Friend = nullptr;
    // In order of distance: E(0) at 2 up to E(4) at 30.
    std::vector<NPCUnit*> Enemies;
    wh::SkillData Row;
    wh::SkillLevel Level;
};

} // namespace

TEST(SkillTargetSearch, EachKindFindsItsTargetsInItsOrder) {
    struct Case {
        const char* What;
        Kind Target;
        float Radius;
        int ActNum;
        // A function and not a list, because the units exist only once the case's own world has
        // been built.
        std::function<std::vector<NPCUnit*>(SearchWorld&)> Expected;
    };
    const Case cases[] = {
        {"none", Kind::None, 10, 0, [](SearchWorld&) { return std::vector<NPCUnit*>{}; }},
        {"self", Kind::Self, 0, 0, [](SearchWorld& w) { return std::vector<NPCUnit*>{w.Attacker}; }},
        {"all: newest first, the registry's first unit and neutrals included", Kind::All, 1, 1,
         [](SearchWorld& w) {
             // Radius 1 and limit 1 are both ignored here, and the attacker is the one unit left
             // out.
             return std::vector<NPCUnit*>{w.E(4), w.E(3), w.E(2), w.E(1), w.E(0), w.Friend, w.Neutral};
         }},
        {"range", Kind::Range, 10, 0,
         [](SearchWorld& w) {
             return std::vector<NPCUnit*>{w.E(2), w.E(1), w.E(0), w.Friend, w.Neutral};
         }},
        {"range limited", Kind::Range, 10, 2,
         [](SearchWorld& w) {
             // The limit ends the walk from the newest unit; it does not choose the nearest. The
             // friend at distance 1 loses to enemies at 4 and 3.
             return std::vector<NPCUnit*>{w.E(2), w.E(1)};
         }},
        {"enemy range: the army's last ones inside, last first", Kind::EnemyRange, 10, 2,
         [](SearchWorld& w) {
             // Units out of range do not use up the limit: E(4) and E(3) are passed over and two
             // are still found.
             return std::vector<NPCUnit*>{w.E(2), w.E(1)};
         }},
        {"enemy range, no limit", Kind::EnemyRange, 10, 0,
         [](SearchWorld& w) {
             // A limit of 0 means no limit.
             return std::vector<NPCUnit*>{w.E(2), w.E(1), w.E(0)};
         }},
        {"enemy without a radius or limit: the whole army, last first", Kind::Enemy, 0, 0,
         [](SearchWorld& w) {
             // For this kind a radius of 0 also means no limit, so the units at 20 and 30 count.
             return std::vector<NPCUnit*>{w.E(4), w.E(3), w.E(2), w.E(1), w.E(0)};
         }},
        {"enemy by radius", Kind::Enemy, 3.2f, 0,
         [](SearchWorld& w) {
             // 3.2 takes in the units at 2 and 3 but not the one at 4.
             return std::vector<NPCUnit*>{w.E(1), w.E(0)};
         }},
        {"friend", Kind::Friend, 0, 0, [](SearchWorld& w) { return std::vector<NPCUnit*>{w.Friend}; }},
        {"group all", Kind::GroupAll, 0, 0,
         [](SearchWorld& w) {
             // Unlike the friend search, this one includes the attacker.
             return std::vector<NPCUnit*>{w.Friend, w.Attacker};
         }},
    };
    for (const Case& c : cases) {
        SearchWorld w;
        EXPECT_EQ(w.Search(c.Target, c.Radius, c.ActNum), c.Expected(w)) << c.What;
    }
}

TEST(SkillTargetSearch, RandomPicksAreDistinctAndLimitedByActNum) {
    SearchWorld w;
    for (PlayerGroup* g : {w.B, w.A})
        for (int actNum : {1, 3, 9}) {
            BattleRandom::Seed(std::uint64_t(actNum));
            // B has five units and A two, so a limit of 3 gives three and two picks, and a limit
            // of 9 gives five and two.
            const Kind kind = g == w.B ? Kind::Enemy : Kind::GroupAll;
            const std::vector<NPCUnit*> got = w.Search(kind, 0, actNum);
            const std::size_t army = std::size_t(g->UnitCount());
            EXPECT_EQ(got.size(), std::min(army, std::size_t(actNum))) << "ActNum " << actNum;
            // A set drops repeats, so equal sizes mean that each pick is a different unit.
            EXPECT_EQ(std::set<NPCUnit*>(got.begin(), got.end()).size(), got.size()) << "no unit twice";
            for (NPCUnit* u : got)
                EXPECT_EQ(u->selfGroup.Get(), g);
        }
}

TEST(SkillTargetSearch, TheDeadTheNeutralAndAMissingArmyAreNoTargets) {
    SearchWorld w;
    // B has no chief: as outside the arena, it lives on until its last unit.
    w.B->isPVP = false;
    w.Friend->Damage(1000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    w.E(4)->Damage(1000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    // The friend was the only other unit in A, and it is gone from the search as soon as the
    // damage is dealt, without a step.
    EXPECT_EQ(w.Search(Kind::Friend, 0, 0), std::vector<NPCUnit*>{}) << "a chief alone has no friend";
    EXPECT_EQ(w.Search(Kind::GroupAll, 0, 0), std::vector<NPCUnit*>{w.Attacker}) << "but is in its own army";
    EXPECT_EQ(w.Search(Kind::Enemy, 0, 0), (std::vector<NPCUnit*>{w.E(3), w.E(2), w.E(1), w.E(0)}));
    // A neutral soldier that sits in an army's list is still no army target.
    w.E(3)->UnitCamp = EUnitCamp::Neutral;
    EXPECT_EQ(w.Search(Kind::Enemy, 0, 0), (std::vector<NPCUnit*>{w.E(2), w.E(1), w.E(0)}));
    // The attacker now has no army, and so no army to attack: both enemy searches must come back
    // empty, and the stale entry must be cleared on this path too.
    w.Attacker->ChangeGroup(nullptr);
    EXPECT_EQ(w.Search(Kind::Enemy, 0, 0), std::vector<NPCUnit*>{});
    EXPECT_EQ(w.Search(Kind::EnemyRange, 10, 0), std::vector<NPCUnit*>{});
}

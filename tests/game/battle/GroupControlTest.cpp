// The battle registry: spawning the arena armies at the scene's points, the
// entry gate, kill credit, the end of the match with its placing, the
// tutorial's hold on it, and the match clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleTestWorld.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/EmbattlePoint.h"
#include "game/battle/GroupControl.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/MessageID.h"
#include "game/data/PlayerData.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/GuideUI.h"

using namespace game;
using game::test::BattleTestWorld;
using game::test::MessageLog;
using wh::GlobalConst;

namespace {

/// Whether the tutorial's first battle runs, and the step it shows.
void InFirstGuide(bool on, int step = 0) {
    // The guide state sits behind a singleton and a static index, not in the test's world, so a
    // test that switches it on also declares a NoGuideAfter.
    game::GuideManager::Instance().InGuide = on;
    // The guide ID is written only when switching on, and only if player data already exists;
    // switching off leaves the ID as it is.
    if (game::PlayerData* player = game::PlayerData::Existing(); player && on) player->SetCurGuideID(0);
    game::GuideUI::curidx = step;
}
/// Leaves no tutorial running for the tests after this one.
struct NoGuideAfter {
    // Running in a destructor, the reset also happens when a failed ASSERT returns early from the
    // test.
    ~NoGuideAfter() { InFirstGuide(false); }
};

/// Every decision the registry announces.
struct Results {
    // A reference, so Results must be declared after the world that owns the registry and is then
    // destroyed before it.
    GroupControl& Registry;
    std::vector<std::pair<bool, int>> Seen;
    // Kept as a member because the same handler has to be given to both += and -=. The lambda
    // captures this, so a copied struct's handler would still write to the original.
    wh::Event<bool, int>::Handler Handler =
        wh::Event<bool, int>::Handler::Lambda([this](bool won, int rank) { Seen.emplace_back(won, rank); });
    explicit Results(GroupControl& registry) : Registry(registry) { Registry.GameOverEvent += Handler; }
    ~Results() { Registry.GameOverEvent -= Handler; }
};

// Makes only the data of an army; a group appears once BronGroup takes it. Each call returns a
// separate object, so no two armies share a soldier map.
std::shared_ptr<wh::GroupData> Army(std::uint32_t chief = 12, int level = 1) {
    auto data = std::make_shared<wh::GroupData>();
    data->ChiefData = std::make_shared<wh::GroupNPCData>(chief, level);
    return data;
}

/// A battle world whose scene holds the group parent and `points` arena points
/// P0, P1, ... at x = 10 i, each turned 30 i degrees.
struct Arena : BattleTestWorld {
    // OnEnterLevel comes last, when the parent and the points are already in the scene. With 0
    // points the embattle component still exists, but its list is empty.
    explicit Arena(int points) {
        Parent = &World.CreateObject(GroupControl::PlayerGroupsName);
        wh::SceneObject& born = World.CreateObject(GroupControl::bornPointName_Arena);
        auto* embattle = born.AddComponent<EmbattlePoint>();
        for (int i = 0; i < points; ++i) {
            wh::SceneObject& p = World.CreateObject("P" + std::to_string(i), &born.GetTransform());
            p.GetTransform().SetPosition({10.0f * float(i), 0, 0});
            p.GetTransform().SetLocalEulerAngles({0, 30.0f * float(i), 0});
            // The order of this list is the point index that PointOf recovers from the position.
            embattle->ArenaPoint.emplace_back(&p.GetTransform());
        }
        Registry().OnEnterLevel();
    }
    /// The index of the point a group stands on, -1 for none.
    static int PointOf(const PlayerGroup& g) {
        // Rounds to the nearest multiple of ten, then checks the distance to it: x = 20 gives 2,
        // while x = 14 rounds to 1 but lies 4 away and gives -1.
        const float x = g.GetTransform().Position().x;
        const int i = int(x / 10.0f + 0.5f);
        return std::abs(x - 10.0f * float(i)) < 0.01f ? i : -1;
    }
    wh::SceneObject* Parent = nullptr;
};

/// One army per layer in `layers`, each a single soldier (it falls at its first death).
struct Sides : BattleTestWorld {
    // Registers the groups in the order given and spawns one unit in each. Units and Army are
    // keyed by layer, not by position in the list.
    explicit Sides(const std::vector<int>& layers, int level = 1) {
        for (int layer : layers) {
            PlayerGroup& g = RegisteredGroup(layer);
            // The right side is evaluated before the map entry is made, so size() counts the
            // earlier units: layers {0, 1, 2} stand at x = 0, 3 and 6.
            Units[layer] = Spawn(101, &g, {3.0f * float(Units.size()), 0, 0}, 0, level);
            Army[layer] = &g;
        }
    }
    // The damage comes from the fog layer with no killer, so no side earns credit for the fall.
    // at() throws for a layer that was not set up, where [] would insert a null unit.
    void Fall(int layer) { Units.at(layer)->Damage(100000000, GlobalConst::LAYER_FOG, nullptr, nullptr); }
    std::map<int, NPCUnit*> Units;
    std::map<int, PlayerGroup*> Army;
};

// Both ends are included: Layers(0, 2) is {0, 1, 2}. A start above the end gives an empty list.
std::vector<int> Layers(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

} // namespace

// ---- spawning -------------------------------------------------------------------

TEST(GroupControlSpawn, TwelveArmiesTakeTheirPointsLayersAndNames) {
    Arena w(12);
    // A fixed seed makes the draw of the player's point repeatable; the checks below still work
    // for whichever point comes out.
    BattleRandom::Seed(11);
    GroupControl::ArmyList others;
    for (int i = 0; i < 11; ++i) {
        others.push_back(Army(12));
        // All eleven opponents carry the same index, yet each is expected on a point of its own,
        // so this value must not decide the place.
        others.back()->EmbattleIdx = 0;
    }
    // The player's army is the second argument and takes layer 0; the opponents take layers 1 to
    // 11 in list order.
    ASSERT_TRUE(w.Registry().BronGroup(&others, Army(11)));
    GroupControl& r = w.Registry();
    EXPECT_EQ(r.LifePlayer(), Layers(0, 11));
    EXPECT_EQ(GroupSkillSides::Current(), &r) << "the registry answers the skills' aims for the match";
    const std::vector<PlayerGroup*> all = r.GetAllGroup();
    ASSERT_EQ(all.size(), 12u);
    PlayerGroup* own = r.GetLocalPlayer();
    ASSERT_TRUE(own);
    EXPECT_EQ(own, all[0]);
    EXPECT_TRUE(own->Manual);
    const int ownPoint = Arena::PointOf(*own);
    // Stops here on -1, since the walk over the remaining points below relies on a real index to
    // skip.
    ASSERT_GE(ownPoint, 0);
    // The opponents take the points left, in order.
    int next = 0;
    // Layer and point advance together until the player's point is skipped. If the player stands
    // on point 4, layers 1 to 4 use points 0 to 3 and layer 5 uses point 5.
    for (int layer = 1; layer <= 11; ++layer, ++next) {
        if (next == ownPoint) ++next;
        PlayerGroup* g = all[std::size_t(layer)];
        EXPECT_EQ(g->mGroupLayer, layer);
        EXPECT_FALSE(g->Manual);
        EXPECT_EQ(Arena::PointOf(*g), next) << "layer " << layer;
        // The group takes over the turn of its point as well as its place; the angles run up to
        // 330 and are expected unwrapped, not as -30.
        EXPECT_NEAR(g->GetTransform().LocalEulerAngles().y, 30.0f * float(next), 0.01f);
        EXPECT_EQ(g->GetObject().Name(), "Player_" + std::to_string(layer) + "_0");
        EXPECT_EQ(g->GetTransform().Parent(), &w.Parent->GetTransform());
        ASSERT_TRUE(g->Chief());
        // The chief hangs under the common role parent and not under its group, so moving the
        // group's transform does not drag the chief along.
        EXPECT_EQ(g->Chief()->GetTransform().Parent(), &w.Roles->GetTransform());
    }
}

TEST(GroupControlSpawn, ThePointsBoundTheArmiesAndTheFirstGuideStartsThePlayerOnTheFirst) {
    struct Case {
        const char* What;
        int Points;
        int Opponents; ///< -1: no opponent list at all
        bool FirstGuide;
        bool Spawned;
        // Counts the player's army too: 4 points and 6 opponents give the player plus 3 opponents,
        // which is 4.
        std::size_t Armies;
        // A part of the expected error text; nullptr leaves the log unchecked.
        const char* Logged;
    };
    const Case cases[] = {
        {"more opponents than points are cut", 4, 6, false, true, 4, "数量超过了最大数量"},
        {"the tutorial's player alone", 3, -1, true, true, 1, nullptr},
        {"no point at all: refused, not drawn from nothing", 0, 2, false, false, 0,
         "offers no arena spawn point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Arena w(c.Points);
        NoGuideAfter reset;
        InFirstGuide(c.FirstGuide);
        // The max keeps -1 from turning into a huge unsigned size. That case builds an empty list
        // here and passes nullptr to BronGroup instead.
        GroupControl::ArmyList others(std::size_t(std::max(0, c.Opponents)));
        for (auto& a : others) a = Army(12);
        EXPECT_EQ(w.Registry().BronGroup(c.Opponents < 0 ? nullptr : &others, Army(11)), c.Spawned);
        EXPECT_EQ(w.Registry().GetAllGroup().size(), c.Armies);
        // The living sides must match the created groups, also after a refusal, when both stay
        // empty.
        EXPECT_EQ(w.Registry().LifePlayer().size(), c.Armies);
        if (c.Logged) {
            EXPECT_TRUE(w.Log.Contains(c.Logged, wh::LogLevel::Error));
        }
        if (c.FirstGuide) {
            ASSERT_TRUE(w.Registry().GetLocalPlayer());
            EXPECT_EQ(Arena::PointOf(*w.Registry().GetLocalPlayer()), 0);
        }
        if (!c.Spawned) {
            // A refused start must not leave the registry answering for a match that does not
            // exist.
            EXPECT_EQ(GroupSkillSides::Current(), nullptr);
        }
    }
}

TEST(GroupControlSpawn, AStartAskedBeforeTheSceneIsInWaitsForTheEntry) {
    // The plain world is used because Arena would already have called OnEnterLevel, and the gate
    // has to start closed.
    BattleTestWorld w;
    GroupControl& r = w.Registry();
    int played = 0;
    r.StartGamePlay([&] { ++played; });
    EXPECT_EQ(played, 0) << "no spawn points yet";
    r.OnEnterLevel();
    EXPECT_EQ(played, 1);
    r.OnEnterLevel();
    EXPECT_EQ(played, 1) << "the waiting start runs once";
    r.StartGamePlay([&] { ++played; });
    EXPECT_EQ(played, 2) << "once entered a start runs at once";
    // Clearing closes the entry gate again, so the next start waits. The second clear has to drop
    // it, or the OnEnterLevel after it would raise the count to 3.
    r.ClearGroup();
    r.StartGamePlay([&] { ++played; });
    r.ClearGroup();
    r.OnEnterLevel();
    EXPECT_EQ(played, 2) << "the match exit drops a start that still waited";
}

// ---- the end of the match -----------------------------------------------------------

TEST(MatchEnd, ThePlacingFollowsTheOrderTheArmiesFall) {
    // Opponents 1 to 9 fall and then the player. Layers 10 and 11 still stand at that moment, so
    // the player comes third.
    std::vector<int> nine = Layers(1, 9);
    nine.push_back(0);
    struct Case {
        const char* What;
        std::vector<int> Falls;
        bool Won;
        int Rank;
    };
    // A falling player's rank is the number of armies still standing plus one: falling first of
    // twelve leaves eleven, hence 12.
    const Case cases[] = {
        {"the player falls first of twelve", {0}, false, 12},
        {"the player falls while two others stand", nine, false, 3},
        {"the last opponent falls", Layers(1, 11), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Sides w(Layers(0, 11));
        // It must not count as a side, or the fall of the last opponent would not leave the player
        // alone and end the match.
        w.Spawn(101, nullptr, {0, 0, 30}); // a neutral soldier nobody took in
        Results results(w.Registry());
        for (int layer : c.Falls) w.Fall(layer);
        // An ASSERT, because the next check reads the first entry and would run past the end of an
        // empty list.
        ASSERT_EQ(results.Seen.size(), 1u);
        EXPECT_EQ(results.Seen[0], std::make_pair(c.Won, c.Rank));
        EXPECT_TRUE(w.Registry().IsGameOver());
        for (int layer = 0; layer <= 11; ++layer)
            if (!w.Units[layer]->IsDead()) w.Fall(layer);
        // Tries to end the match again with the opposite outcome and another rank, after the rest
        // have fallen too. Neither may replace the first decision or raise a second event.
        w.Registry().GameOver(!c.Won, 7);
        EXPECT_EQ(results.Seen.size(), 1u) << "a match ends once";
        EXPECT_EQ(w.Registry().Rank(), c.Rank);
    }
}

// The rank is one plus the number of strictly stronger opponents, and only rank 1 wins: level 5
// against {10, 1, 10} has two above it and places third.
TEST(MatchEnd, AtTheClocksEndOnlyStrictlyStrongerArmiesPlaceAboveThePlayer) {
    struct Case {
        const char* What;
        int Own;                 ///< the player's unit level
        std::vector<int> Others; ///< the opponents' unit levels
        bool Won;
        int Rank;
    };
    const Case cases[] = {
        {"an equal opponent does not push the player down", 5, {5, 1}, true, 1},
        {"all equal", 5, {5, 5, 5}, true, 1},
        {"two stronger, one weaker", 5, {10, 1, 10}, false, 3},
        {"one stronger", 1, {5}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        BattleTestWorld w;
        Results results(w.Registry());
        std::vector<PlayerGroup*> groups;
        for (std::size_t i = 0; i <= c.Others.size(); ++i) {
            PlayerGroup& g = w.RegisteredGroup(int(i));
            // Group 0 is the player and uses Own; opponent i reads entry i - 1 of Others.
            ASSERT_TRUE(w.Spawn(101, &g, {3.0f * float(i), 0, 0}, 0, i == 0 ? c.Own : c.Others[i - 1]));
            // The test runs no frame between spawning and the timeout, so each army's combat value
            // is brought up to date by hand before the armies are compared.
            g.UpdateCombat();
            groups.push_back(&g);
        }
        w.Registry().TimeOutCheckGameOver();
        ASSERT_EQ(results.Seen.size(), 1u);
        EXPECT_EQ(results.Seen[0], std::make_pair(c.Won, c.Rank));
    }
}

TEST(MatchEnd, TheClockEndsAChapterLevelAsALossAndNothingElse) {
    for (EGameType type : {EGameType::Level, EGameType::Endless}) {
        SCOPED_TRACE(int(type));
        Sides w({0, 1});
        w.SetGameType(type);
        Results results(w.Registry());
        w.Registry().TimeOutCheckGameOver();
        if (type == EGameType::Level) {
            ASSERT_EQ(results.Seen.size(), 1u);
            // The loss is reported with rank 1, so for a chapter level the flag tells the outcome
            // and the rank does not.
            EXPECT_EQ(results.Seen[0], std::make_pair(false, 1));
        } else {
            EXPECT_TRUE(results.Seen.empty());
        }
    }
}

TEST(MatchEnd, TheLevelSweepEndsWhenThePlayersSideOrTheLastSideIsLeft) {
    struct Case {
        const char* What;
        std::vector<int> Standing; ///< layers whose army still has a unit
        bool Decided;
        bool Won;
        int Rank;
    };
    // A loss ranks the player behind the sides left: one enemy side gives 2, two give 3. The
    // friends standing without the player still count as a win. Rank 0 in the undecided row is not
    // read.
    const Case cases[] = {
        {"the player with the friends", {0, GlobalConst::LAYER_FRIEND}, true, true, 1},
        {"the player alone", {0}, true, true, 1},
        {"the friends alone", {GlobalConst::LAYER_FRIEND}, true, true, 1},
        {"one enemy side alone", {2}, true, false, 2},
        {"neither the player nor the friends", {1, 2}, true, false, 3},
        {"the player and an enemy still fight", {0, 1}, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        BattleTestWorld w;
        w.SetGameType(EGameType::Level);
        Results results(w.Registry());
        // All four groups are registered in each case, but only those in Standing get a unit. The
        // others are the empty armies the sweep has to remove.
        for (int layer : {0, 1, 2, GlobalConst::LAYER_FRIEND}) {
            PlayerGroup& g = w.RegisteredGroup(layer);
            if (std::find(c.Standing.begin(), c.Standing.end(), layer) != c.Standing.end()) {
                ASSERT_TRUE(w.Spawn(101, &g, {0, 0, 3.0f * float(layer)}));
            }
        }
        w.Registry().CheckGameOver();
        // Compares order as well as content, so Standing has to list its layers in the order the
        // loop registers them.
        EXPECT_EQ(w.Registry().LifePlayer(), c.Standing) << "empty armies and their sides leave";
        if (c.Decided) {
            ASSERT_EQ(results.Seen.size(), 1u);
            EXPECT_EQ(results.Seen[0], std::make_pair(c.Won, c.Rank));
        } else {
            EXPECT_TRUE(results.Seen.empty());
        }
    }
}

TEST(MatchEnd, TheFirstGuideHoldsTheEndBackUpToItsFifthStep) {
    struct Case {
        bool FirstGuide;
        int Step;
        bool Decided;
    };
    // Step 5 is the last that holds the end back and 6 the first that lets it through. Without the
    // guide, step 0 holds nothing.
    const Case cases[] = {{true, 0, false}, {true, 5, false}, {true, 6, true}, {false, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Step);
        Sides w({0, 1, 2});
        NoGuideAfter reset;
        InFirstGuide(c.FirstGuide, c.Step);
        Results results(w.Registry());
        w.Fall(1);
        w.Fall(2);
        EXPECT_EQ(w.Registry().LifePlayer(), std::vector<int>{0}) << "the fallen sides leave all the same";
        EXPECT_EQ(results.Seen.size(), c.Decided ? 1u : 0u);
        // In the held cases this direct call must be refused too; in the others the match is
        // already over.
        w.Registry().GameOver(true, 1);
        EXPECT_EQ(w.Registry().IsGameOver(), c.Decided) << "nor can it be ended by hand";
    }
}

// ---- kill credit ----------------------------------------------------------------------

TEST(KillCredit, AKillerGainsSixTenthsOfTheFallenArmysPeakAndAtLeastOne) {
    // Six tenths, rounded down, with a floor of one: 12 gives 7.2 and so 7, while 1 gives 0.6,
    // which would be 0 but is raised to 1. A peak of 0 also yields 1.
    const std::pair<int, int> counts[] = {{10, 6}, {1, 1}, {2, 1}, {5, 3}, {12, 7}, {0, 1}};
    for (const auto& [peak, gained] : counts)
        EXPECT_EQ(GroupControl::KillRewardCount(peak), gained) << "peak " << peak;

    for (int peak : {10, 1}) {
        SCOPED_TRACE(peak);
        BattleTestWorld w;
        // Fetched before the kill, because without a spawner the reward ends as a logged error
        // instead of soldiers.
        RoleSpawner& spawner = w.Spawner();
        PlayerGroup& winners = w.RegisteredGroup(1);
        PlayerGroup& losers = w.RegisteredGroup(2);
        ASSERT_TRUE(w.Spawn(101, &winners, {0, 0, 0}));
        std::vector<NPCUnit*> units;
        for (int i = 0; i < peak; ++i) units.push_back(w.Spawn(101, &losers, {2.0f + float(i), 0, 3}));
        // The reward is reckoned from this peak, so the setup is confirmed before the kill is
        // credited.
        ASSERT_EQ(losers.MaxSoldierNum(), peak);
        // The registry is told of the kill directly and no unit has to die. The repeated call must
        // add neither soldiers nor a kill: a peak of 10 leaves the winners with 1 + 6 = 7 units.
        w.Registry().GroupAKillGroupB(&winners, losers);
        w.Registry().GroupAKillGroupB(&winners, losers);
        EXPECT_EQ(spawner.mRoleCount(), GroupControl::KillRewardCount(peak)) << "credited once";
        EXPECT_EQ(winners.UnitCount(), 1 + GroupControl::KillRewardCount(peak));
        EXPECT_EQ(winners.KillNum(), 1);
    }
}

TEST(KillCredit, NoCreditToAFallenArmyNorForAnArmyThatFellToNoSide) {
    struct Case {
        const char* What;
        bool KillerFallen;
        bool FirstBlowBySide; ///< false: the army first fell to the zone (no killer)
        EGameType Type;
        int Rewards;
        int KillNum;
        int TargetMessages;
    };
    const Case cases[] = {
        {"a living killer in the arena", false, true, EGameType::PVP, 1, 1, 0},
        {"a killer that has fallen itself", true, true, EGameType::PVP, 0, 0, 0},
        {"a later blow after a death by the zone", false, false, EGameType::PVP, 0, 0, 0},
        {"a chapter level: no reward, the target message", false, true, EGameType::Level, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        BattleTestWorld w;
        w.SetGameType(c.Type);
        // Present even where no reward is due, so a count of 0 means the credit was withheld and
        // not that nobody could spawn it.
        RoleSpawner& spawner = w.Spawner();
        MessageLog messages({MessageID::UI_LEVEL_TARGET_KILLONE});
        PlayerGroup& killers = w.RegisteredGroup(1);
        PlayerGroup& losers = w.RegisteredGroup(2);
        NPCUnit* killer = w.Spawn(101, &killers, {0, 0, 0});
        ASSERT_TRUE(killer && w.Spawn(101, &losers, {2, 0, 0}));
        // The killer is its army's only unit, so this one death fells the whole army before it can
        // be credited.
        if (c.KillerFallen) killer->Damage(100000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
        // The first report settles who felled the army. Reported here without a killer, the fall
        // leaves nothing for the killers to earn from the second call.
        if (!c.FirstBlowBySide) w.Registry().GroupAKillGroupB(nullptr, losers);
        w.Registry().GroupAKillGroupB(&killers, losers);
        // The losers had a single soldier, so a due reward is exactly one.
        EXPECT_EQ(spawner.mRoleCount(), c.Rewards);
        EXPECT_EQ(killers.KillNum(), c.KillNum);
        ASSERT_EQ(messages.Count(MessageID::UI_LEVEL_TARGET_KILLONE), c.TargetMessages);
        if (c.TargetMessages) {
            EXPECT_EQ(messages.Seen[0].second.GetOr<std::string>(0, ""), losers.GetObject().Name());
        }
    }
}

TEST(KillCredit, WithoutASpawnerTheRewardIsLoggedNotLostSilently) {
    BattleTestWorld w;
    PlayerGroup& winners = w.RegisteredGroup(1);
    PlayerGroup& losers = w.RegisteredGroup(2);
    // Spawner() is deliberately not called in this test; the reward is due, but there is nothing
    // to carry it out.
    ASSERT_TRUE(w.Spawn(101, &winners, {0, 0, 0}) && w.Spawn(101, &losers, {2, 0, 0}));
    w.Registry().GroupAKillGroupB(&winners, losers);
    EXPECT_TRUE(w.Log.Contains("reward soldiers", wh::LogLevel::Error));
}

// ---- pause and clear -------------------------------------------------------------------

TEST(GroupControlClear, TheMatchExitLeavesNothingOfTheMatchBehind) {
    Arena w(4);
    GroupControl& r = w.Registry();
    auto self = Army(11);
    GroupControl::ArmyList others{Army(12), Army(12)};
    // Noted before the match, because the running army writes into this same map.
    const std::size_t kinds = others[0]->SoldierData->size();
    ASSERT_TRUE(r.BronGroup(&others, self));
    // From here to GameOver the match state is moved off its starting values, so the checks after
    // ClearGroup show a real reset.
    r.OnPause(false);
    // Keeps the group pointers, since the registry's own list is empty after the clear.
    std::vector<PlayerGroup*> all = r.GetAllGroup();
    ASSERT_EQ(all.size(), 3u);
    r.GroupAKillGroupB(all[1], *all[2]);
    // A soldier joining with a kind the army had no record of adds it to the army's soldier map.
    NPCUnit* extra = w.Spawn(101, nullptr, all[1]->GetTransform().Position());
    ASSERT_TRUE(extra);
    all[1]->AddSoldier(*extra, 0u);
    // The new kind shows up in the caller's data. Left there, it would be carried into the next
    // match, which starts from the same lists.
    ASSERT_EQ(others[0]->SoldierData->size(), kinds + 1);
    r.GameOver(true, 1);

    r.ClearGroup();
    EXPECT_TRUE(r.GetAllGroup().empty());
    EXPECT_TRUE(r.LifePlayer().empty());
    EXPECT_EQ(r.GetLocalPlayer(), nullptr);
    EXPECT_EQ(r.DeadCount(), 0u);
    EXPECT_FALSE(r.IsGameOver());
    EXPECT_TRUE(r.IsPaused());
    // The entry gate is closed again, so the next match needs its own OnEnterLevel.
    EXPECT_FALSE(r.HasEnteredLevel());
    EXPECT_EQ(GroupSkillSides::Current(), nullptr);
    EXPECT_EQ(others[0]->SoldierData->size(), kinds) << "the army's soldier map is as before the match";
    for (int layer : {0, 1, 2}) {
        EXPECT_EQ(r.Control(layer), nullptr);
        EXPECT_EQ(r.Bonus(layer), nullptr);
    }
    // The old pointers can still be read because the groups are switched off and emptied, not
    // destroyed.
    for (PlayerGroup* g : all) {
        EXPECT_FALSE(g->GetObject().ActiveSelf()) << "the groups went back to their pool";
        EXPECT_TRUE(g->Units().empty());
    }
    // The next match starts like the first.
    r.OnEnterLevel();
    // Uses the same army data as the first match, which works only because the clear took the
    // added soldier kind back out.
    ASSERT_TRUE(r.BronGroup(&others, self));
    EXPECT_EQ(r.LifePlayer(), Layers(0, 2));
    EXPECT_EQ(r.GetAllGroup().size(), 3u);
}

// Pauses and resumes through the registry alone; the groups are only read, so their state shows
// that the call was passed on.
TEST(GroupControlClear, PauseReachesEveryCreatedGroup) {
    Sides w({0, 1});
    w.Registry().OnPause(true);
    EXPECT_TRUE(w.Army[0]->IsPaused() && w.Army[1]->IsPaused());
    w.Registry().OnPause(false);
    EXPECT_FALSE(w.Army[0]->IsPaused() || w.Army[1]->IsPaused());
    EXPECT_FALSE(w.Registry().IsPaused());
}

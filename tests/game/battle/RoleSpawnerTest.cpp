// The neutral-soldier spawner: its kinds and weights, the wave table, waves
// one soldier per step inside the zone, absorption by the first army whose
// circle holds a soldier, the soldier the AI goes for, and soldiers made
// inside an army (kill rewards, group skills).
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "BattleTestWorld.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshRenderer.h"
#include "game/ConfigScripts/UnitTables.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/FogofwarSystem.h"
#include "game/battle/RoleSpawner.h"

using namespace game;
using game::test::BattleTestWorld;
using wh::GlobalConst;

namespace {

// Runs the spawner in a real battle world with a zone marker, a started zone and seeded random
// draws. Army and Neutral place the two sides of a scene, then a test calls Tick,
// AllocationRoleToGroup or a create method and reads the result from the free list, the role count
// and each soldier's selfGroup. The kind tables are static and the zone is a singleton, so both
// outlive a world and are reset when one is built and when it goes. The order in which armies are
// made matters, since it settles who absorbs a soldier.
class SpawnerWorld : public BattleTestWorld {
public:
    SpawnerWorld() : BattleTestWorld(WARHOST_TEST_ASSETS, 120.0f) {
        RoleSpawner::ResetStatics();
        // An empty rate list makes the five kinds equally likely.
        RoleSpawner::InitAllNpcType({101, 102, 103, 104, 105}, {});
        FogofwarSystem::Instance().Clear();
        wh::SceneObject& marker = World.CreateObject("Fog");
        marker.SetTag(GlobalConst::FOG_TAG);
        marker.AddComponent<wh::MeshRenderer>()->SetSharedMaterial(std::make_shared<wh::Material>("Zone/SquareBorder"));
        Spawner = World.CreateObject("Spawner").AddComponent<RoleSpawner>();
        BattleRandom::Seed(11);
        Step();
        FogofwarSystem::Instance().Start();
    }
    // This body runs before the base destructor, so the soldiers are cleared while the world they
    // stand in still exists.
    ~SpawnerWorld() {
        Spawner->ClearAllFreedom();
        FogofwarSystem::Instance().Clear();
        RoleSpawner::ResetStatics();
    }
    /// An army of one chief at `at`, listed after the ones made before.
    PlayerGroup& Army(int layer, glm::vec3 at) {
        PlayerGroup& g = RegisteredGroup(layer);
        g.GetTransform().SetPosition(at);
        Spawn(11, &g, at, 0, 1, true);
        // The army gets its own copy of the first design row, which lets the reward test tell a
        // change to the army's record from a change to the shared row.
        g.mGroupData = wh::GroupData::CopyOf(*wh::ConfigManager::Instance().GroupData->GetDataList().front());
        // Absorption goes by this circle, so it is worked out after the chief has joined.
        g.UpdateCircleRadius();
        return g;
    }
    /// A neutral soldier the spawner knows, at `at`.
    NPCUnit* Neutral(glm::vec3 at) {
        // A block of one soldier puts it exactly at `at`, and the newest soldier is last in the
        // free list. Null comes back only when that list is empty.
        Spawner->CreateGuideFreedom(1, nullptr, at);
        auto free = Spawner->FreedomRoles();
        return free.empty() ? nullptr : free.back();
    }
    RoleSpawner* Spawner = nullptr;
};

} // namespace

// The cases sit on both sides of each limit. Up to and including 30 s, fewer than 90 alive gives
// 30, else 10; up to 60 s, fewer than 50 gives 20, else 10; later, fewer than 30 gives 10, up to
// and including 60 gives 5, and more gives 1.
TEST(RoleSpawner, WaveSizeByTimeSinceOpeningAndSoldiersAlive) {
    const struct {
        float T;
        int Alive, Size;
    } cases[] = {{0, 0, 30},   {29, 89, 30},  {29, 90, 10}, {30, 89, 30}, {30, 90, 10}, {30.01f, 49, 20},
                 {30.01f, 50, 10}, {60, 49, 20}, {60, 50, 10}, {61, 29, 10}, {61, 30, 5},  {61, 60, 5},
                 {61, 61, 1},  {150, 0, 10}};
    for (const auto& k : cases)
        EXPECT_EQ(RoleSpawner::WaveSize(k.T, k.Alive), k.Size) << "t " << k.T << ", alive " << k.Alive;
}

TEST(RoleSpawner, KindsAreDrawnByWeightAndUniformlyWithoutWeights) {
    RoleSpawner::ResetStatics();
    BattleRandom::Seed(3);
    RoleSpawner::InitAllNpcType({101, 102, 103}, {0, 7});
    EXPECT_EQ(RoleSpawner::AllRate, 7);
    // The boundaries are running sums: 101 has rate 0 and covers no draw, 102 covers all seven,
    // and 103 has no rate at all. That is why the 50 draws below can only give 102.
    EXPECT_EQ(RoleSpawner::AllRateBoundary, (std::vector<int>{0, 7, 0})) << "a kind without a rate stays 0";
    for (int i = 0; i < 50; ++i) EXPECT_EQ(RoleSpawner::RandomNpcType(), 102u);

    // A second init replaces the first one's kinds and rates without a reset in between.
    RoleSpawner::InitAllNpcType({101, 102, 103}, {});
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(RoleSpawner::RandomNpcType());
    EXPECT_EQ(seen, (std::set<std::uint32_t>{101, 102, 103}));

    // With no kinds to draw from, the result is 0 instead of a read from an empty table.
    RoleSpawner::InitAllNpcType({}, {});
    EXPECT_EQ(RoleSpawner::RandomNpcType(), 0u);
    // This test has no SpawnerWorld to reset the tables at its end.
    RoleSpawner::ResetStatics();
}

TEST(RoleSpawner, AWaveComesOneSoldierPerStepInsideTheZoneAndCompletesPastTheMaximum) {
    SpawnerWorld w;
    RoleSpawner::InitAllNpcType({101, 102}, {1, 1});
    // Far below the wave size of 30, so the wave has to run past the maximum to complete.
    RoleSpawner::mMaxBornNum = 3;
    w.Spawner->OpenRoleSpawnerFreedom();
    w.Spawner->Tick();
    EXPECT_EQ(w.Spawner->mBornOnce(), 30);
    EXPECT_EQ(w.Spawner->mRoleCount(), 1) << "one soldier per step";
    // 29 soldiers are still due, so the last 11 of these ticks must add none.
    for (int i = 0; i < 40; ++i) w.Spawner->Tick();
    EXPECT_EQ(w.Spawner->mRoleCount(), 30) << "a started wave completes however many live";
    for (NPCUnit* u : w.Spawner->FreedomRoles()) {
        const glm::vec3 p = u->GetTransform().Position();
        // The zone is centred on the origin with half-size 90; the extra 1 is slack.
        EXPECT_LE(p.x * p.x + p.z * p.z, 91.0f * 91.0f) << "in the zone's disc";
        EXPECT_EQ(u->UnitCamp, EUnitCamp::Neutral);
        EXPECT_TRUE(u->NPCID() == 101 || u->NPCID() == 102);
    }
    // With 30 alive against a maximum of 3, time passing must not start another wave.
    w.StepSeconds(4);
    w.Spawner->Tick();
    EXPECT_EQ(w.Spawner->CurNeedCreate(), 0) << "no new wave at the maximum";
}

TEST(RoleSpawner, OverlappingCirclesGiveTheSoldierToTheEarlierArmy) {
    // Both orders are tried, so neither the player's layer nor the position can be what decides.
    for (bool playerFirst : {true, false}) {
        SpawnerWorld w;
        PlayerGroup* player = nullptr;
        PlayerGroup* other = nullptr;
        if (playerFirst) {
            player = &w.Army(GlobalConst::LAYER_PLAYER, {0, 0, 0});
            other = &w.Army(1, {3, 0, 0});
        } else {
            other = &w.Army(1, {3, 0, 0});
            player = &w.Army(GlobalConst::LAYER_PLAYER, {0, 0, 0});
        }
        // Halfway between the chiefs at x 0 and 3, so distance favours neither army.
        NPCUnit* soldier = w.Neutral({1.5f, 0, 0});
        ASSERT_TRUE(soldier);
        w.Spawner->OpenRoleSpawnerFreedom();
        w.Spawner->AllocationRoleToGroup();
        EXPECT_EQ(soldier->selfGroup.Get(), playerFirst ? player : other);
        EXPECT_EQ(w.Spawner->FreedomCount(), 0);
        EXPECT_EQ(w.Spawner->mRoleCount(), 1) << "an absorbed soldier still counts";
    }
}

TEST(RoleSpawner, DeadArmiesAndFarSoldiersAreSkipped) {
    SpawnerWorld w;
    PlayerGroup& near = w.Army(1, {0, 0, 0});
    NPCUnit* far = w.Neutral({40, 0, 0});
    ASSERT_TRUE(far);
    w.Spawner->AllocationRoleToGroup();
    EXPECT_FALSE(far->selfGroup);
    near.Chief()->Damage(1000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    // The chief's death ends this army. The check below would prove nothing if the army were still
    // alive.
    ASSERT_TRUE(near.IsDie());
    NPCUnit* close = w.Neutral({1, 0, 0});
    w.Spawner->AllocationRoleToGroup();
    EXPECT_FALSE(close->selfGroup) << "a dead army takes no one";
}

TEST(RoleSpawner, SearchNearSoldierTakesTheFirstFromTheEndWithinRangeElseTheNearest) {
    SpawnerWorld w;
    PlayerGroup& army = w.Army(1, {0, 0, 0});
    w.Spawner->OpenRoleSpawnerFreedom();
    NPCUnit* at50 = w.Neutral({50, 0, 0});
    NPCUnit* at80 = w.Neutral({0, 0, 80});
    // Both are within 100, and the one at 50 is nearer, yet the search walks back from the newest
    // soldier and stops at the first in range.
    EXPECT_EQ(w.Spawner->SearchNearSoldier(army, 100), at80) << "met first from the end, within 100";
    // Clearing also closes the spawner, and a closed one finds no one, hence the second opening.
    w.Spawner->ClearAllFreedom();
    w.Spawner->OpenRoleSpawnerFreedom();
    // The distance is sqrt(85² + 84.8²), about 120, while each coordinate stays under 90: out of
    // range but inside the square zone.
    NPCUnit* at120 = w.Neutral({-85, 0, -84.8f});
    NPCUnit* at150 = w.Neutral({-88, 0, 0}); // inside the zone; moved 150 away below
    ASSERT_TRUE(at50 && at120 && at150);
    // Height counts for the distance but not for the zone, so this soldier is 150 away and still
    // inside.
    at150->GetTransform().SetPosition({0, 150, 0});
    EXPECT_EQ(w.Spawner->SearchNearSoldier(army, 100), at120) << "beyond range: the nearest";
    NPCUnit* outside = w.Neutral({0, 0, 0});
    // 95 is within the range of 100 and this soldier is the newest, so only the zone's half-size
    // of 90 rules it out.
    outside->GetTransform().SetPosition({95, 0, 0});
    EXPECT_EQ(w.Spawner->SearchNearSoldier(army, 100), at120) << "a soldier outside the zone is never a target";
    w.Spawner->ClearAllFreedom();
    EXPECT_EQ(w.Spawner->SearchNearSoldier(army, 100), nullptr) << "closed";
}

TEST(RoleSpawner, RewardSoldiersStandTogetherAtLevelOneAndLeaveTheArmyRecordAlone) {
    SpawnerWorld w;
    RoleSpawner::InitAllNpcType({101, 102, 103}, {1, 1, 1});
    PlayerGroup& army = w.Army(1, {10, 0, 10});
    const wh::GroupData& row = *wh::ConfigManager::Instance().GroupData->GetDataList().front();
    const std::size_t armyKinds = army.mGroupData->SoldierData->size();
    const std::size_t rowKinds = row.SoldierData->size();
    w.Spawner->CreateSoldierForGroup(6, army);
    EXPECT_EQ(army.UnitCount(), 7);
    EXPECT_EQ(w.Spawner->mRoleCount(), 6);
    EXPECT_EQ(w.Spawner->FreedomCount(), 0) << "they join at once";
    glm::vec3 first{};
    // Index 0 is the chief; the six rewards follow.
    for (std::size_t i = 1; i < army.Units().size(); ++i) {
        auto* u = dynamic_cast<NPCUnit*>(army.Units()[i].Get());
        ASSERT_TRUE(u);
        EXPECT_EQ(u->unitLevel, 1);
        const glm::vec3 p = u->GetTransform().Position();
        if (i == 1) first = p;
        EXPECT_LT(glm::distance(p, first), 0.01f) << "one point for all";
    }
    EXPECT_EQ(army.mGroupData->SoldierData->size(), armyKinds) << "no entry added to the army's record";
    EXPECT_EQ(row.SoldierData->size(), rowKinds) << "nor to the design row";
}

// A move that would leave the half-size is dropped whole, not clamped: -50 - 30 = -80 lies beyond
// -72, so -50 stays, while -40 - 30 = -70 is taken.
TEST(RoleSpawner, RewardPointMovesAlongAnAxisOnlyInsideTheZoneHalfSize) {
    const struct {
        float Coordinate, Offset, Half, Want;
    } cases[] = {{80, 1, 90, 81}, {80, -28, 90, 52}, {80, 1, 72, 80}, {-50, -30, 72, -50}, {-40, -30, 72, -70}};
    for (const auto& k : cases)
        EXPECT_EQ(RoleSpawner::RewardCoordinate(k.Coordinate, k.Offset, k.Half), k.Want)
            << k.Coordinate << " + " << k.Offset << " in " << k.Half;
}

TEST(RoleSpawner, ASoldierOfATypeJoinsTheSidesArmyOrNoneIsMade) {
    SpawnerWorld w;
    PlayerGroup& army = w.Army(2, {5, 0, 5});
    NPCUnit* made = w.Spawner->CreateSoldierForType(103, 4, &army.GetTransform(), 2);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->selfGroup.Get(), &army);
    EXPECT_EQ(made->unitLevel, 4);
    // No army stands on layer 3, so no soldier is made and the refusal is logged.
    EXPECT_EQ(w.Spawner->CreateSoldierForType(103, 4, &army.GetTransform(), 3), nullptr);
    EXPECT_TRUE(w.Log.Contains("目标已经死了"));
    EXPECT_EQ(w.Spawner->CreateSoldierForType(103, 4, nullptr, 2), nullptr);
}

TEST(RoleSpawner, ADeadSoldierIsForgotten) {
    SpawnerWorld w;
    PlayerGroup& army = w.Army(1, {0, 0, 0});
    w.Spawner->CreateSoldierForGroup(2, army);
    ASSERT_EQ(w.Spawner->mRoleCount(), 2);
    auto* soldier = dynamic_cast<NPCUnit*>(army.Units()[1].Get());
    soldier->Damage(1000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    // The count falls within the Damage call, with no tick or step between, even though the
    // soldier belonged to an army.
    EXPECT_EQ(w.Spawner->mRoleCount(), 1);
}

TEST(RoleSpawner, TheTutorialBlockStandsInColumnsOfOneKind) {
    SpawnerWorld w;
    RoleSpawner::InitAllNpcType({101, 102}, {1, 1});
    w.Spawner->CreateGuideFreedom(5, nullptr, {0, 0, 0});
    const auto free = w.Spawner->FreedomRoles();
    ASSERT_EQ(free.size(), 5u);
    // Three columns 1.5 apart along x, each further row 1.5 back along z: soldier 3 starts the
    // second row at (0, -1.5).
    const glm::vec3 want[] = {{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}, {0, 0, -1.5f}, {1.5f, 0, -1.5f}};
    for (std::size_t i = 0; i < 5; ++i) {
        const glm::vec3 p = free[i]->GetTransform().Position();
        EXPECT_LT(glm::distance(glm::vec2(p.x, p.z), glm::vec2(want[i].x, want[i].z)), 0.05f) << i;
        // The kind is drawn once for the block; five separate draws from two equal kinds would
        // agree only once in 16.
        EXPECT_EQ(free[i]->NPCID(), free[0]->NPCID());
    }
    w.Spawner->CreateGuideFreedom(0, nullptr, {0, 0, 0});
    EXPECT_EQ(w.Spawner->FreedomCount(), 5);
}

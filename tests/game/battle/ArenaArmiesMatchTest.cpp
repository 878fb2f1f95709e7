// Twelve armies, each only its chief, on ground of the arena's size: they
// take their points, hunt one another under the shrinking zone and fall
// until the registry ends the match once, and every side comes out of it
// with a placing. No neutral soldiers: the battle has no spawner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "BattleTestWorld.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshRenderer.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/EmbattlePoint.h"
#include "game/battle/FogofwarSystem.h"
#include "game/battle/GroupControl.h"
#include "game/skills/SkillMatchCounters.h"

using namespace game;
using game::test::BattleTestWorld;
using wh::GlobalConst;

namespace {

std::shared_ptr<wh::GroupData> Chief(std::uint32_t kind, int level,
                                     const std::vector<wh::GroupSkillType>& skills = {}) {
    auto data = std::make_shared<wh::GroupData>();
    data->ChiefData = std::make_shared<wh::GroupNPCData>(kind, level);
    // The shipped group skills carry their kind's number as their id.
    for (wh::GroupSkillType kind : skills) data->GroupSkill->Set(std::uint32_t(kind), 1);
    return data;
}

struct ChiefsMatch {
    BattleTestWorld w;
    std::vector<std::pair<bool, int>> Ends;
    wh::Event<bool, int>::Handler OnEnd =
        wh::Event<bool, int>::Handler::Lambda([this](bool won, int rank) { Ends.emplace_back(won, rank); });
    std::map<int, int> Placing; ///< side -> place, as the sides fall and when the match ends
    double Seconds = 0;

    /// The computer sides know `skills` (at level 1); with any, the battle
    /// has a spawner for the summons (closed: it makes no waves).
    ChiefsMatch(std::uint64_t seed, int playerLevel, const std::vector<wh::GroupSkillType>& skills = {}) {
        // The arena's ground, its twelve points on a ring facing the centre, and the zone's marker.
        w.Ground(110);
        w.World.CreateObject(GroupControl::PlayerGroupsName);
        wh::SceneObject& born = w.World.CreateObject(GroupControl::bornPointName_Arena);
        auto* points = born.AddComponent<EmbattlePoint>();
        for (int i = 0; i < 12; ++i) {
            const float yaw = 30.0f * float(i);
            wh::SceneObject& p = w.World.CreateObject("P" + std::to_string(i), &born.GetTransform());
            p.GetTransform().SetPosition(glm::vec3(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))) * 60.0f);
            p.GetTransform().SetEulerAngles({0, yaw + 180.0f, 0});
            points->ArenaPoint.emplace_back(&p.GetTransform());
        }
        wh::SceneObject& marker = w.World.CreateObject("Fog");
        marker.SetTag(GlobalConst::FOG_TAG);
        marker.AddComponent<wh::MeshRenderer>()->SetSharedMaterial(std::make_shared<wh::Material>("Zone/SquareBorder"));
        w.Step();
        GroupControl& r = w.Registry();
        r.GameOverEvent += OnEnd;
        r.OnPause(false); // as the match does when it loads: the sides' skills tick from now on
        r.OnEnterLevel();
        BattleRandom::Seed(seed);
        // Chiefs of three kinds at levels 1 to 4, so the fights are uneven.
        GroupControl::ArmyList others;
        const std::uint32_t kinds[] = {11, 12, 13};
        for (int i = 0; i < 11; ++i) others.push_back(Chief(kinds[i % 3], 1 + i % 4, skills));
        if (!skills.empty()) w.Spawner();
        SkillMatchCounters::Reset();
        EXPECT_TRUE(r.BronGroup(&others, Chief(12, playerLevel)));
        FogofwarSystem::Instance().Clear();
        FogofwarSystem::Instance().Start();
    }
    ~ChiefsMatch() {
        w.Registry().GameOverEvent -= OnEnd;
        FogofwarSystem::Instance().Clear();
    }

    /// Steps until the registry ends the match, the clock's end deciding when
    /// nothing else did (as the match clock does at 0). A side that falls is
    /// placed behind every side still alive.
    void Play() {
        GroupControl& r = w.Registry();
        std::vector<int> alive = r.LifePlayer();
        while (Ends.empty() && Seconds < GlobalConst::PVPTIME) {
            w.Step();
            Seconds += 1.0 / 60.0;
            const std::vector<int>& now = r.LifePlayer();
            for (int side : alive)
                if (std::find(now.begin(), now.end(), side) == now.end()) Placing[side] = int(now.size()) + 1;
            alive = now;
        }
        if (Ends.empty()) r.TimeOutCheckGameOver();
        // The sides still standing when it ended: the winner first; at the
        // player's fall or at the clock, the ones the registry ranked ahead.
        if (!Ends.empty() && !Ends[0].first && Placing.count(0) == 0) Placing[0] = Ends[0].second;
        if (!Ends.empty() && Ends[0].first) Placing[0] = 1;
        int next = 1;
        for (int side : r.LifePlayer())
            if (side != 0 && Placing.count(side) == 0) Placing[side] = next++;
    }
};

} // namespace

TEST(ArenaArmiesMatch, TwelveChiefsPlayUntilTheMatchEndsWithAPlacingForEverySide) {
    const struct {
        std::uint64_t Seed;
        int PlayerLevel;
    } cases[] = {{1, 3}, {2, 3}, {3, 3}, {1, 20}, {2, 20}}; // an even player, and one far above the rest
    int wins = 0, losses = 0;
    for (const auto& c : cases) {
        const std::uint64_t seed = c.Seed;
        ChiefsMatch m(seed, c.PlayerLevel);
        ASSERT_EQ(m.w.Registry().LifePlayer().size(), 12u) << "seed " << seed;
        m.Play();
        ASSERT_EQ(m.Ends.size(), 1u) << "the match ends once, seed " << seed;
        const auto [won, rank] = m.Ends[0];
        GroupControl& r = m.w.Registry();
        EXPECT_TRUE(r.IsGameOver());
        EXPECT_GE(rank, 1);
        EXPECT_LE(rank, 12);
        EXPECT_EQ(won, rank == 1) << "seed " << seed;
        (won ? wins : losses) += 1;
        ASSERT_EQ(m.Placing.size(), 12u) << "every side is placed, seed " << seed;
        EXPECT_EQ(m.Placing.at(0), rank) << "the player's place is the registry's, seed " << seed;
        if (m.Seconds < GlobalConst::PVPTIME) {
            // Decided by a fall: the player's, or the last opponent's.
            const bool playerStands = r.IsAlive(GlobalConst::LAYER_PLAYER);
            EXPECT_EQ(playerStands, won) << "seed " << seed;
            if (won) {
                EXPECT_EQ(r.LifePlayer(), std::vector<int>{0}) << "seed " << seed;
            } else {
                EXPECT_EQ(rank, int(r.LifePlayer().size()) + 1) << "behind every side still alive, seed " << seed;
            }
        }
        // Every side that fell is placed behind every side still standing.
        for (const auto& [side, place] : m.Placing) {
            EXPECT_GE(place, 1) << "side " << side;
            EXPECT_LE(place, 12) << "side " << side;
            if (!r.IsAlive(side)) {
                EXPECT_GT(place, int(r.LifePlayer().size())) << "a fallen side " << side << " behind the standing ones";
            }
        }
        // Nothing of a fallen army fights on.
        for (PlayerGroup* g : r.GetAllGroup())
            if (g && g->IsDie()) {
                EXPECT_EQ(g->UnitCount(), 0) << g->GetObject().Name();
            }
    }
    EXPECT_GT(wins, 0) << "a match the player wins";
    EXPECT_GT(losses, 0) << "a match the player loses";
}

TEST(ArenaArmiesMatch, ComputerSidesCastEveryGroupSkillKindTheGameOffers) {
    using K = wh::GroupSkillType;
    // Every active kind with a row in the tables (a trap is never offered to
    // their auto-use: its cast never starts).
    const std::vector<K> kinds = {K::RecoverHP, K::ArrowRain, K::DecSpeed,  K::IncAtt,
                                  K::Invincible, K::Thunder,  K::Hellfire, K::UnderWorldSoldier};
    // A strong player: the match lasts until every side has had each skill ready.
    ChiefsMatch m(4, 20, kinds);
    m.Play();
    ASSERT_EQ(m.Ends.size(), 1u);
    std::uint64_t sum = 0;
    for (K kind : kinds) {
        EXPECT_GE(SkillMatchCounters::CastsOf(int(kind)), 1u) << "kind " << int(kind);
        sum += SkillMatchCounters::CastsOf(int(kind));
    }
    EXPECT_EQ(SkillMatchCounters::CastsOf(int(K::Trap)), 0u);
    EXPECT_EQ(SkillMatchCounters::CastsStarted(), sum) << "no cast of another kind";
    EXPECT_GT(SkillMatchCounters::BuffsApplied(), 0u) << "the auras and the thunder's stun buff units";
}

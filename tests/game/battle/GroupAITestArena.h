#pragma once
// Shared by the army AI and movement tests: a battle world with a safe zone
// the test sizes, armies made the way a match makes them (the army template,
// SetValue, soldiers joining), the arena's own spawner holding free neutral
// soldiers (open for the armies' search but making no waves and absorbing
// nobody) and the battle camera whose target zoom the AI sets.
// Every army is registered with the battle registry, as a match's are. A
// test calls one AI step at a time, or steps the world to let the armies run.
#include <memory>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "BattleTestWorld.h"
#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/UnitTables.h"
#include "game/battle/ArenaZoneQuery.h"
#include "game/battle/CameraControl.h"
#include "game/battle/GroupAIPVP.h"
#include "game/battle/GroupMoveArena.h"
#include "game/battle/RoleSpawner.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"
#include "game/ui/home/GuideManager.h"

namespace game::test {

class TestZone : public ArenaZoneQuery {
public:
    glm::vec3 C{0.0f};
    float Half = 90;
    wh::Transform* Marker = nullptr;
    glm::vec3 Centre() const override { return C; }
    wh::Transform* CentreTransform() const override { return Marker; }
    float HalfSize() const override { return Half; }
};

class AIArena {
public:
    static constexpr std::uint32_t ChiefKind = 12;
    static constexpr std::uint32_t FreeKind = 101;
    static constexpr float Untouched = -1; ///< the camera's target zoom before any AI set one

    explicit AIArena(float groundHalf = 120.0f) : w(WARHOST_TEST_ASSETS, groundHalf) {
        ArenaZoneQuery::Install(&Zone);
        RoleSpawner::ResetStatics();
        RoleSpawner::InitAllNpcType({FreeKind}, {});
        Spawner = w.World.CreateObject("Spawner").AddComponent<RoleSpawner>();
        Spawner->OpenRoleSpawnerFreedom();
        Spawner->_isPause = true; // the test places every soldier itself
        Camera = w.World.CreateObject("BattleCamera").AddComponent<CameraControl>();
        Camera->SetTargetZoom(Untouched);
    }
    ~AIArena() {
        GuideManager::Instance().InGuide = false; // a case may run the first guide
        Spawner->ClearAllFreedom();
        RoleSpawner::ResetStatics();
        ArenaZoneQuery::Install(nullptr);
    }

    /// An army of `units` (its chief and units - 1 soldiers at `soldierLevel`)
    /// standing at `at`, set up for the match; layer 0 is the player's.
    PlayerGroup& Army(int layer, int units, glm::vec3 at, int soldierLevel = 1) {
        wh::SceneObject* o = CommonFunction::CreateSoldier(wh::GlobalConst::PATH_PLAYERGROUP, nullptr);
        EXPECT_TRUE(o);
        auto* g = o->GetComponent<PlayerGroup>();
        g->Reset();
        g->mGroupLayer = layer;
        g->GetTransform().SetPosition(at);
        auto data = std::make_shared<wh::GroupData>();
        data->ChiefData = std::make_shared<wh::GroupNPCData>(ChiefKind, 3);
        Armies.push_back(g);
        g->SetValue(data, layer == wh::GlobalConst::LAYER_PLAYER);
        w.Registry().RegisterGroup(*g);
        for (int i = 1; i < units; ++i)
            w.Spawn(100 + std::uint32_t(1 + i % 5), g,
                    at + glm::vec3(float(i % 5) * 1.5f - 3.0f, 0, -1.5f - float(i / 5) * 1.5f), 0, soldierLevel);
        g->UpdateCombat();
        return *g;
    }

    /// A neutral soldier nobody has taken in yet.
    NPCUnit* FreeSoldier(glm::vec3 at) {
        Spawner->CreateGuideFreedom(1, nullptr, at);
        const std::vector<NPCUnit*> free = Spawner->FreedomRoles();
        EXPECT_FALSE(free.empty());
        NPCUnit* s = free.empty() ? nullptr : free.back();
        Free.emplace_back(s);
        return s;
    }

    static GroupAIPVP& AI(PlayerGroup& g) { return static_cast<GroupAIPVP&>(*g.GroupAI); }
    static GroupMoveArena& MoveOf(PlayerGroup& g) { return static_cast<GroupMoveArena&>(*g.GroupMove()); }

    /// Puts the army straight into `state` against `target`, as if it had entered it.
    static void Put(PlayerGroup& g, GroupStateEnum state, PlayerGroup* target = nullptr) {
        GroupAIPVP& ai = AI(g);
        ai.groupTarget = GroupHandle(target);
        ai.GroupState = state;
        g.GroupState = state;
        g.ChangeBattleState(state == GroupStateEnum::BattleGroup || state == GroupStateEnum::Chase
                                ? EBattleState::CanFight
                                : EBattleState::None);
    }

    BattleTestWorld w;
    TestZone Zone;
    std::vector<PlayerGroup*> Armies;
    std::vector<UnitHandle> Free;
    RoleSpawner* Spawner = nullptr;
    CameraControl* Camera = nullptr;
};

} // namespace game::test

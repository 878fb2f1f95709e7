#pragma once
// Shared by the battle tests: a World on the shipped asset tree and design
// tables, with a "Main" object for the managers, flat walkable ground, the
// battle's components and the animator controllers registered, and helpers
// that put armies and units on the field as the battle does (create, born,
// initialised, joined, activated). Everything global is put back when it goes.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorResolver.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/host/HeadlessHost.h"
#include "engine/nav/NavSystem.h"
#include "game/ConfigScripts/ConfigLoadTool.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleRegistration.h"
#include "game/battle/GroupControl.h"
#include "game/battle/HP.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerUnit.h"
#include "game/battle/RoleSpawner.h"
#include "game/battle/UnitCharacter.h"
#include "game/battle/UnitManager.h"
#include "game/data/EGameType.h"
#include "game/data/PlayerData.h"
#include "game/framework/DespawnGameObject.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/IObserver.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/PoolMember.h"
#include "game/skills/BuffFactory.h"

namespace game::test {

/// The shipped design tables, loaded once for the whole test program.
inline bool LoadShippedTables() {
    static bool loaded = [] {
        wh::ConfigLoadTool::SetAssetRoot(WARHOST_TEST_ASSETS);
        std::string error;
        const bool ok = wh::ConfigManager::Instance().LoadConfig(&error);
        if (!ok) ADD_FAILURE() << error;
        return ok;
    }();
    return loaded;
}

inline void RegisterBattleTestComponents() {
    static bool once = [] {
        wh::HeadlessHost::RegisterEngineComponents();
        if (!wh::ComponentRegistry::Contains("DespawnGameObject"))
            wh::ComponentRegistry::Register<DespawnGameObject>("DespawnGameObject");
        if (!wh::ComponentRegistry::Contains("PoolMember"))
            wh::ComponentRegistry::Register<PoolMember>("PoolMember");
        RegisterBattleComponents();
        return true;
    }();
    (void)once;
}

/// Counts the notifications of the message ids it listens to, with their contents.
struct MessageLog : IObserver {
    std::vector<std::uint32_t> Ids;
    std::vector<std::pair<std::uint32_t, wh::Args>> Seen;
    explicit MessageLog(std::vector<std::uint32_t> ids) : Ids(std::move(ids)) {
        MessageCenter::Instance().RegisterObserver(*this);
    }
    ~MessageLog() override { MessageCenter::Instance().RemoveObserver(*this); }
    void OnRegister() override {}
    void OnRemove() override {}
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override { return Ids; }
    void NotificationHandle(std::uint32_t id, const wh::Args& content) override { Seen.emplace_back(id, content); }
    int Count(std::uint32_t id) const {
        int n = 0;
        for (const auto& [seen, content] : Seen) n += seen == id;
        return n;
    }
};

class BattleTestWorld {
public:
    explicit BattleTestWorld(std::filesystem::path root = WARHOST_TEST_ASSETS, float groundHalf = 40.0f) {
        RegisterBattleTestComponents();
        LoadShippedTables();
        PreviousRoot_ = wh::AssetDatabase::Global().Root();
        wh::AssetDatabase::Global().SetRoot(root);
        wh::SetAnimatorControllerResolver(
            [](const std::string& path) -> std::shared_ptr<const wh::AnimatorController> {
                static std::map<std::string, std::shared_ptr<const wh::AnimatorController>> cache;
                const std::string key = wh::AssetDatabase::Global().Root().string() + "|" + path;
                if (auto it = cache.find(key); it != cache.end()) return it->second;
                auto json = wh::AssetDatabase::Global().Load<wh::JsonAsset>(path);
                if (!json) return nullptr;
                auto controller = wh::LoadController(nlohmann::json(json->Json), path);
                if (controller) cache[key] = controller;
                return controller;
            });
        wh::Random::Global().Seed(7);
        MainObject = &World.CreateObject("Main");
        World.DontDestroyOnLoad(*MainObject);
        Roles = &World.CreateObject("RoleParent");
        Ground(groundHalf);
        SetGameType(EGameType::PVP);
    }
    ~BattleTestWorld() {
        if (GroupControl* registry = GroupControl::Existing()) registry->ClearGroup();
        if (Spawner_) Spawner_->ClearAllFreedom();
        RoleSpawner::ResetStatics();
        UnitManager::Instance().ClearAllUnit();
        BuffFactory::Reset();
        UnitManager::Instance().SetSoundSink(nullptr);
        wh::SetAnimatorControllerResolver(nullptr);
        wh::AssetDatabase::Global().SetRoot(PreviousRoot_);
    }

    void Ground(float half, nlohmann::json obstacles = nlohmann::json::array()) {
        World.ActiveScene().Data()["ground"] = nlohmann::json::array(
            {{{"shape", "quad"}, {"center", {0, 0, 0}}, {"size", {half * 2, half * 2}}}});
        World.ActiveScene().Data()["obstacles"] = std::move(obstacles);
        wh::NavSystem::Of(World).Invalidate(World.ActiveScene());
    }
    void SetGameType(EGameType type) {
        PlayerData::Instance()->GameType = type;
    }

    PlayerGroup& Group(int layer) {
        wh::SceneObject& o =
            World.CreateObject("Player_" + std::to_string(layer) + "_" + std::to_string(Groups_++));
        auto* g = o.AddComponent<PlayerGroup>();
        g->mGroupLayer = layer;
        g->Manual = layer == wh::GlobalConst::LAYER_PLAYER; // the player's side is the local army
        return *g;
    }

    /// The battle registry of this world.
    GroupControl& Registry() { return *GroupControl::Instance(); }
    /// The neutral-soldier spawner, making the shipped soldier kinds (the
    /// reward soldiers of kills come from it).
    RoleSpawner& Spawner() {
        if (!Spawner_) {
            Spawner_ = World.CreateObject("RoleSpawner").AddComponent<RoleSpawner>();
            RoleSpawner::InitAllNpcType({101, 102, 103, 104, 105}, {});
        }
        return *Spawner_;
    }
    /// A group on `layer` that the registry counts as an army of the match.
    PlayerGroup& RegisteredGroup(int layer, const GroupControl::SkillLevels& skills = {}) {
        PlayerGroup& g = Group(layer);
        Registry().RegisterGroup(g, skills);
        return g;
    }

    /// A unit of kind `npcId` at `level`, standing at `at` facing `yawDeg`, in
    /// `group` (as its chief when `chief`), activated and ready to fight.
    NPCUnit* Spawn(std::uint32_t npcId, PlayerGroup* group, glm::vec3 at, float yawDeg = 0.0f, int level = 1,
                   bool chief = false) {
        UnitManager& units = UnitManager::Instance();
        NPCUnit* unit = nullptr;
        if (chief) {
            const wh::NPCData* row = wh::ConfigManager::Instance().NPCData->GetData(npcId);
            if (!row) return nullptr;
            unit = units.AddPlayer(false, *row, &Roles->GetTransform());
        } else {
            unit = units.AddNpc(npcId, &Roles->GetTransform());
        }
        if (!unit) return nullptr;
        unit->GetTransform().SetPosition(at);
        unit->GetTransform().SetEulerAngles({0, yawDeg, 0});
        unit->Born();
        unit->EnableNavMeshAgent();
        unit->Init(level, {}, nullptr);
        if (group) {
            if (auto* p = dynamic_cast<PlayerUnit*>(unit); p && chief)
                group->SetChief(*p);
            else
                group->AddSoldier(*unit);
            unit->BattleData->FixAtt();
            unit->BattleData->FixDef();
            unit->BattleData->FixMaxHp();
            unit->BattleData->FillHP();
            unit->ChangeBattleState(EBattleState::CanFight);
            unit->Activate();
        }
        return unit;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            World.Step(1.0 / 60.0);
    }
    void StepSeconds(double seconds) {
        for (double t = 0; t + 1e-9 < seconds; t += 1.0 / 60.0)
            World.Step(1.0 / 60.0);
    }

    wh::LogCapture Log{wh::LogLevel::Debug};
    wh::World World;
    wh::SceneObject* MainObject = nullptr;
    wh::SceneObject* Roles = nullptr;

private:
    std::filesystem::path PreviousRoot_;
    int Groups_ = 0;
    RoleSpawner* Spawner_ = nullptr;
};

} // namespace game::test

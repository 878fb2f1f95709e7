// Battle units at work: N units of the shipped kinds fighting in place (no
// crowd movement), each step one fixed step and one frame of everything the
// battle does besides the crowd (the unit AI's skill choice, target pick and
// orders, the characters' state reading and action queue, buffs, animation,
// the attack states' events, hits, skill objects, damage, HP numbers,
// effects); and one area hit walking N registered units.
// Targets (Release): 50 us per step at 300 units, 200 us at 1,000.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorResolver.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/host/HeadlessHost.h"
#include "game/ConfigScripts/ConfigLoadTool.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/BattleRegistration.h"
#include "game/battle/GroupAIBase.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerMove.h"
#include "game/battle/PlayerUnit.h"
#include "game/battle/UnitCharacter.h"
#include "game/battle/UnitManager.h"
#include "game/data/EGameType.h"
#include "game/data/PlayerData.h"
#include "game/framework/DespawnGameObject.h"
#include "game/framework/PoolMember.h"

namespace {

using namespace game;

constexpr std::uint32_t Kinds[] = {101, 102, 103, 104, 105};
constexpr float Spacing = 3.0f; ///< world units between neighbouring pairs

void PrepareOnce() {
    static bool done = [] {
        wh::Log::SetFilter(wh::LogLevel::Error);
        wh::HeadlessHost::RegisterEngineComponents();
        if (!wh::ComponentRegistry::Contains("DespawnGameObject"))
            wh::ComponentRegistry::Register<DespawnGameObject>("DespawnGameObject");
        if (!wh::ComponentRegistry::Contains("PoolMember"))
            wh::ComponentRegistry::Register<PoolMember>("PoolMember");
        RegisterBattleComponents();
        wh::AssetDatabase::Global().SetRoot(WARHOST_BENCH_ASSETS);
        wh::ConfigLoadTool::SetAssetRoot(WARHOST_BENCH_ASSETS);
        wh::ConfigManager::Instance().LoadConfig();
        wh::SetAnimatorControllerResolver(
            [](const std::string& path) -> std::shared_ptr<const wh::AnimatorController> {
                static std::map<std::string, std::shared_ptr<const wh::AnimatorController>> cache;
                if (auto it = cache.find(path); it != cache.end()) return it->second;
                auto json = wh::AssetDatabase::Global().Load<wh::JsonAsset>(path);
                auto controller = json ? wh::LoadController(nlohmann::json(json->Json), path) : nullptr;
                cache[path] = controller;
                return controller;
            });
        return true;
    }();
    (void)done;
}

/// N units in facing pairs of two armies, each pair at melee reach, with HP
/// enough to fight for the whole run, attacking whenever ready.
struct Field {
    explicit Field(int count) {
        PrepareOnce();
        wh::Random::Global().Seed(5);
        wh::SceneObject& main = World.CreateObject("Main");
        World.DontDestroyOnLoad(main);
        main.AddComponent<PlayerData>()->GameType = EGameType::PVP;
        wh::SceneObject& roles = World.CreateObject("RoleParent");
        for (int side = 0; side < 2; ++side) {
            wh::SceneObject& o = World.CreateObject("Player_" + std::to_string(side + 1));
            Groups[side] = o.AddComponent<PlayerGroup>();
            Groups[side]->mGroupLayer = side + 1;
            Groups[side]->GroupAI = std::make_unique<GroupAIBase>(Groups[side]);
        }
        const int columns = 25;
        for (int i = 0; i < count; ++i) {
            const int pair = i / 2, side = i % 2;
            const std::uint32_t kind = Kinds[pair % 5];
            NPCUnit* unit = UnitManager::Instance().AddNpc(kind, &roles.GetTransform());
            if (!unit) continue;
            const float x = float(pair % columns) * Spacing, z = float(pair / columns) * Spacing * 2.0f;
            unit->GetTransform().SetPosition({x, 0, z + (side == 0 ? 0.0f : 1.4f)});
            unit->GetTransform().SetEulerAngles({0, side == 0 ? 0.0f : 180.0f, 0});
            unit->Born();
            unit->Init(5, {}, nullptr);
            Groups[side]->AddSoldier(*unit);
            unit->BattleData->ChangeRealMaxHP(100000000);
            unit->BattleData->FixMaxHp();
            unit->BattleData->FillHP();
            unit->ChangeBattleState(EBattleState::CanFight);
            unit->Activate();
            // Fighting in place: the crowd is measured on its own (bench_nav_crowd).
            unit->Character->GetPlayerMove()->EnableNavMeshAgent(false);
            Units.push_back(unit);
            Attacks.push_back(int(kind) * 100 + 1);
        }
        // Each side fights the other; the units' own AI picks skills and targets.
        for (int side = 0; side < 2; ++side) {
            Groups[side]->GroupAI->groupTarget = GroupHandle(Groups[1 - side]);
            Groups[side]->SetAttackTarget(Groups[1 - side]);
        }
        for (int i = 0; i < 10; ++i)
            Step(); // everyone out of Freeze and standing in Ground
    }
    ~Field() { UnitManager::Instance().ClearAllUnit(); }

    /// One frame of 0.02 s: exactly one fixed step (the unit AI among it), then the frame's phases.
    void Step() { World.Step(0.02); }

    wh::World World;
    PlayerGroup* Groups[2] = {};
    std::vector<NPCUnit*> Units;
    std::vector<int> Attacks;
};

void BM_BattleUnitsStep(benchmark::State& state) {
    Field field(int(state.range(0)));
    for (auto _ : state)
        field.Step();
    state.SetItemsProcessed(state.iterations() * std::int64_t(field.Units.size()));
    state.counters["units"] = double(field.Units.size());
}
BENCHMARK(BM_BattleUnitsStep)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_AreaHit(benchmark::State& state) {
    Field field(int(state.range(0)));
    NPCUnit* attacker = field.Units.front();
    const wh::SkillLevel* skill = attacker->BattleData->GetSkillLevelByID(field.Attacks.front());
    HitData hit;
    hit.Size = {1.4f, 2.0f, 2.3f};
    hit.Offset = {0, 0, 1.15f};
    hit.HitCount = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(UnitManager::Instance().PlayHit(hit, attacker, skill));
    state.SetItemsProcessed(state.iterations() * std::int64_t(UnitManager::Instance().mUnits().size()));
}
BENCHMARK(BM_AreaHit)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

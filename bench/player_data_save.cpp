// The player data's full save (the changed ones of the ten sections,
// enciphered, written atomically, the folder synced once) and its start-up
// load, for a realistic mid-game player (a dozen heroes, a hundred pieces)
// and a late-game one (hundreds of heroes and equipment pieces, a full task
// section with shared entries). Targets: a full save with one changed
// section at most 2 ms; a late-game full save at most 5 ms of CPU.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "game/data/PlayerData.h"

namespace {

/// A player with `heroes` heroes (six worn pieces each), `spare` pieces in
/// the bag, `items` item stacks and soldier kinds, and `tasks` tasks.
struct Player {
    std::filesystem::path Dir;
    std::unique_ptr<wh::World> World;

    Player(int heroes, int spare, std::uint32_t items, std::uint32_t tasks) {
        std::string pattern = (std::filesystem::temp_directory_path() / "warhost-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        Dir = pattern;
        wh::DataFolder::Set(Dir);
        wh::Clock::SetManual("2026-01-01T10:00:00");
        World = std::make_unique<wh::World>();
        World->CreateObject("Main");
        game::PlayerData& p = *game::PlayerData::Instance();
        p.Initialize();
        for (int i = 0; i < heroes; ++i) {
            game::FHeroData& hero = p.heroData->AddHero(11 + std::uint32_t(i % 40), 1 + i % 60);
            for (std::uint32_t skill = 1; skill <= 4; ++skill)
                hero.GetSkillLevel(hero.HeroID * 10 + skill);
            for (int slot = 1; slot <= 6; ++slot) {
                auto piece =
                    p.equipData->AddEquip(game::FEquipData(4001 + std::uint32_t(slot) * 1000, slot, 0));
                piece->HeroUID = hero.UID;
                hero.AddEquip(piece->UID, slot);
                hero.GetSlotLevel(slot);
            }
        }
        for (int i = 0; i < spare; ++i)
            p.equipData->AddEquip(game::FEquipData(5001 + std::uint32_t(i % 7) * 1000, 1 + i % 6, 0));
        for (std::uint32_t id = 1; id <= items; ++id) {
            auto stack = std::make_shared<game::FPropData>(id, true);
            stack->Num = int(id) * 3;
            p.bagData->propData.Set(id, stack);
            p.soldierData->GetSoldierData(200 + id).Level = int(id % 50) + 1;
        }
        for (std::uint32_t id = 1; id <= tasks; ++id) {
            auto task = std::make_shared<game::TaskState>(id, game::ETaskState::Unlock, 10,
                                                          game::ETaskType::LevelNum);
            game::TaskMap& page = id <= tasks / 3       ? p.taskData->MainTaskList
                                  : id <= 2 * tasks / 3 ? p.taskData->DailyTaskList
                                                        : p.taskData->AchievementList;
            page.Set(id, task);
            if (id % 2 == 0) p.taskData->OtherTaskCount.Set(id, task);
        }
        p.SaveData(); // every file written once, as after the first save of a session
    }
    ~Player() {
        World.reset();
        wh::DataFolder::Reset();
        wh::Clock::Reset();
        std::error_code ec;
        std::filesystem::remove_all(Dir, ec);
    }
};

struct LateGamePlayer : Player {
    LateGamePlayer() : Player(300, 400, 100, 300) {}
};
struct MidGamePlayer : Player {
    MidGamePlayer() : Player(12, 100, 40, 120) {}
};

/// Changes `sections` of the ten (0, 1 or all): gold, then a soldier, a skill, an item,
/// a hero, a piece, the chapter, a task, an assist slot and the sign-in days.
void Change(game::PlayerData& p, int sections, int round) {
    if (sections >= 1) p.baseData->GoldNum += 1;
    if (sections < 10) return;
    p.soldierData->GetSoldierData(201).Level = round % 50 + 1;
    p.groupSkillData->GroupSkill[1] = round % 20 + 1;
    (*p.bagData->propData.Find(1))->Num = round;
    p.heroData->HeroData.begin()->second->Level = round % 60 + 1;
    p.equipData->EquipData.begin()->second->SlotType = round % 6 + 1;
    p.mapData->curChapterID = std::uint32_t(round % 5 + 1);
    p.taskData->DailyLiveness = round;
    p.helpData->HelpData[1] = std::make_shared<game::FHeroHelpData>(std::uint32_t(round));
    p.welfareData->Pray10 = round;
}

template <class P> void BM_Save(benchmark::State& state) {
    P player;
    game::PlayerData& p = *game::PlayerData::Instance();
    int round = 0;
    for (auto _ : state) {
        Change(p, int(state.range(0)), ++round);
        p.SaveData();
    }
}
BENCHMARK_TEMPLATE(BM_Save, MidGamePlayer)->ArgName("changed")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Save, LateGamePlayer)
    ->ArgName("changed")
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

void BM_StartUpLoad(benchmark::State& state) {
    LateGamePlayer player;
    game::PlayerData& p = *game::PlayerData::Instance();
    p.SaveData();
    for (auto _ : state) {
        p.LoadData();
        benchmark::DoNotOptimize(p.heroData->HeroData.size());
    }
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond);

} // namespace

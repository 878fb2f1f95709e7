// The player data's full save (all ten sections, enciphered, written
// atomically) and its start-up load, for a late-game player: hundreds of
// heroes and equipment pieces, a full task section with shared entries.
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

struct LateGamePlayer {
    std::filesystem::path Dir;
    std::unique_ptr<wh::World> World;

    LateGamePlayer() {
        std::string pattern = (std::filesystem::temp_directory_path() / "warhost-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        Dir = pattern;
        wh::DataFolder::Set(Dir);
        wh::Clock::SetManual("2026-01-01T10:00:00");
        World = std::make_unique<wh::World>();
        World->CreateObject("Main");
        game::PlayerData& p = *game::PlayerData::Instance();
        p.Initialize();
        for (int i = 0; i < 300; ++i) {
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
        for (int i = 0; i < 400; ++i)
            p.equipData->AddEquip(game::FEquipData(5001 + std::uint32_t(i % 7) * 1000, 1 + i % 6, 0));
        for (std::uint32_t id = 1; id <= 100; ++id) {
            auto stack = std::make_shared<game::FPropData>(id, true);
            stack->Num = int(id) * 3;
            p.bagData->propData.Set(id, stack);
            p.soldierData->GetSoldierData(200 + id).Level = int(id % 50) + 1;
        }
        for (std::uint32_t id = 1; id <= 300; ++id) {
            auto task = std::make_shared<game::TaskState>(id, game::ETaskState::Unlock, 10,
                                                          game::ETaskType::LevelNum);
            game::TaskMap& page = id <= 100   ? p.taskData->MainTaskList
                                  : id <= 200 ? p.taskData->DailyTaskList
                                              : p.taskData->AchievementList;
            page.Set(id, task);
            if (id % 2 == 0) p.taskData->OtherTaskCount.Set(id, task);
        }
    }
    ~LateGamePlayer() {
        World.reset();
        wh::DataFolder::Reset();
        wh::Clock::Reset();
        std::error_code ec;
        std::filesystem::remove_all(Dir, ec);
    }
};

void BM_FullSave(benchmark::State& state) {
    LateGamePlayer player;
    game::PlayerData& p = *game::PlayerData::Instance();
    for (auto _ : state)
        p.SaveData();
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMillisecond);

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

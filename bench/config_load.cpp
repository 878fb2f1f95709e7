// Start-up cost of the design data: ConfigManager.LoadConfig over the whole
// shipped data set (all 42 tables, decoded, checked and prepared).
#include <string>

#include <benchmark/benchmark.h>

#include "game/ConfigScripts/ConfigLoadTool.h"
#include "game/ConfigScripts/ConfigManager.h"

namespace {

void BM_ConfigLoad(benchmark::State& state) {
    wh::ConfigLoadTool::SetAssetRoot(WARHOST_BENCH_ASSETS);
    std::string error;
    for (auto _ : state) {
        if (!wh::ConfigManager::Instance().LoadConfig(&error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(wh::ConfigManager::Instance().NPCLevelData.get());
    }
    wh::ConfigManager::Instance().Clear();
}
BENCHMARK(BM_ConfigLoad)->Unit(benchmark::kMillisecond);

} // namespace

// Instantiating a 200-node template, as a screen layout or an army's model
// tree is instantiated, with a behaviour on every node.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/World.h"

namespace {

class Widget : public wh::Behaviour {
public:
    float Speed = 0;
    wh::Ref<wh::SceneObject> Target;
    void LoadFields(wh::FieldReader& f) override {
        Speed = f.Float("speed");
        Target = f.ObjectRef("target");
    }
};

nlohmann::ordered_json Node(int& next, int depth) {
    const int id = next++;
    // Appended, not "lit" + string: g++ 12 reports that form as an overlapping copy (GCC bug 105329).
    nlohmann::ordered_json n = {{"name", std::string("Node").append(std::to_string(id))},
                                // Appended, not "lit" + string: g++ 12 reports that form as an overlapping copy (GCC bug 105329).
                                {"id", std::string("n").append(std::to_string(id))},
                                {"transform", {{"position", {id, 0, 0}}}},
                                {"components", {{{"type", "BenchWidget"}, {"speed", id}, {"target", {{"ref", "n0"}}}}}}};
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    if (depth < 3)
        for (int i = 0; i < 6 && next < 200; ++i) children.push_back(Node(next, depth + 1));
    n["children"] = children;
    return n;
}

void BM_Instantiate200NodeTemplate(benchmark::State& state) {
    wh::ComponentRegistry::Register<Widget>("BenchWidget");
    const auto root = std::filesystem::temp_directory_path() / "warhost-bench-assets";
    std::filesystem::create_directories(root / "Prefabs");
    int next = 0;
    nlohmann::ordered_json tree = Node(next, 0);
    while (next < 200) tree["children"].push_back(Node(next, 3));
    std::ofstream(root / "Prefabs" / "Tree.json") << tree.dump();

    wh::World world;
    wh::AssetDatabase db(root);
    auto tpl = db.Load<wh::TemplateAsset>("Prefabs/Tree");
    if (!tpl) {
        state.SkipWithError("template did not load");
        return;
    }
    for (auto _ : state) {
        wh::SceneObject* obj = wh::Instantiate(*tpl);
        benchmark::DoNotOptimize(obj);
        state.PauseTiming();
        world.DestroyImmediate(*obj);
        state.ResumeTiming();
    }
    state.counters["nodes"] = next;
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_Instantiate200NodeTemplate)->Unit(benchmark::kMicrosecond);

} // namespace

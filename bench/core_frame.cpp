// One frame of a populated world: 5,000 objects, each with a behaviour that
// does a little work in Update, the way battle units and screen widgets do.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {

class Spinner : public wh::Behaviour {
public:
    void Update() override {
        wh::Transform& t = GetTransform();
        t.SetLocalPosition(t.LocalPosition() + glm::vec3(0.0f, 0.0f, wh::Time::DeltaTime()));
    }
};

void BM_FrameOf5000Behaviours(benchmark::State& state) {
    wh::World world;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) world.CreateObject("Unit").AddComponent<Spinner>();
    world.Step(1.0 / 60.0); // Awake/Start out of the way
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOf5000Behaviours)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace

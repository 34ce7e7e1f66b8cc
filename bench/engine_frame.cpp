// One frame of the engine's main loop with 2,000 objects whose components have per-frame and fixed-tick
// hooks and 500 running routines (a mix of next-frame, end-of-frame and scaled-seconds waits).
#include <benchmark/benchmark.h>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace {

struct Mover : engine::Component {
    float speed = 0.01f;
    void Update() override {
        engine::Transform* t = GetTransform();
        t->SetLocalPosition(t->LocalPosition() + engine::Vector3(speed, 0.0f, 0.0f));
    }
    void FixedUpdate() override { speed = -speed; }
};

struct Ticker : engine::Component {
    int steps = 0;
    engine::Routine Loop(int kind) {
        for (;;) {
            switch (kind % 3) {
            case 0: co_await engine::NextFrame(); break;
            case 1: co_await engine::EndOfFrame(); break;
            default: co_await engine::WaitSeconds(0.1f); break;
            }
            ++steps;
        }
    }
};

void BM_EngineFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    engine::Application app;
    engine::GameObject* group = engine::GameObject::Create("Group");
    for (int i = 0; i < objects; ++i)
        engine::GameObject::Create("Object", group->GetTransform())->AddComponent<Mover>();
    auto* ticker = engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    for (int i = 0; i < routines; ++i) ticker->StartRoutine(ticker->Loop(i));
    app.RunFrame(1.0 / 30.0);  // start hooks out of the measurement

    for (auto _ : state) app.RunFrame(1.0 / 30.0);
    benchmark::DoNotOptimize(ticker->steps);
    state.counters["routines"] = static_cast<double>(app.Routines().Count());
}
BENCHMARK(BM_EngineFrame)->Args({2000, 500})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Cost per record of firing an event and dispatching it to a few subscribers in the framework update.
#include <benchmark/benchmark.h>

#include "framework/event_pool.h"

namespace {

class TickEvent : public framework::GameEventArgsOf<TickEvent> {
public:
    int Value = 0;
};

struct Counter {
    long long Sum = 0;
    // The downcast is unchecked; it holds because BM_FireAndDispatch subscribes this handler under
    // TickEvent::EventId() alone.
    void Handle(void*, const framework::GameEventArgs& e) { Sum += static_cast<const TickEvent&>(e).Value; }
};

void BM_FireAndDispatch(benchmark::State& state) {
    const int perUpdate = static_cast<int>(state.range(0));
    framework::EventPool pool;
    Counter counters[3];
    for (Counter& c : counters) pool.Subscribe(TickEvent::EventId(), framework::EventHandler(&c, &Counter::Handle));
    for (auto _ : state) {
        for (int i = 0; i < perUpdate; ++i) {
            auto* e = framework::ReferencePool::Acquire<TickEvent>();
            e->Value = i;
            pool.Fire(nullptr, e);
        }
        // One update per batch, so its fixed cost is spread over perUpdate records: whole at 1, a
        // 5000th each at 5000.
        pool.Update(0, 0);
    }
    benchmark::DoNotOptimize(counters[0].Sum);
    // Items are fired records, not handler calls: with perUpdate 100 an iteration counts 100,
    // though three counters are subscribed.
    state.SetItemsProcessed(state.iterations() * perUpdate);
}
BENCHMARK(BM_FireAndDispatch)->Arg(1)->Arg(100)->Arg(5000);

}  // namespace

BENCHMARK_MAIN();

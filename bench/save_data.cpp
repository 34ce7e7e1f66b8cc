// One burger checkout's save writes (coins, score and the coin achievement record) per second, through the
// save-data component and straight to the durable store, in one run.
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include <benchmark/benchmark.h>

#include "game/data/persistent_data_component.h"
#include "store/sqlite_preference_store.h"

namespace {

struct TempStore {
    // Clears what an interrupted run may have left under the same name, so each benchmark call
    // starts from an empty folder. If Open yields its other alternative, std::get throws
    // std::bad_variant_access.
    TempStore(const char* name) : Folder(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Store = std::move(std::get<0>(store::SqlitePreferenceStore::Open((Folder / "prefs.db").string())));
    }
    ~TempStore() {
        // Members are destroyed only after this body, so the store is let go explicitly before its
        // folder is deleted.
        Store.reset();
        std::filesystem::remove_all(Folder);
    }
    std::filesystem::path Folder;
    std::unique_ptr<store::SqlitePreferenceStore> Store;
};

void BM_CheckoutThroughComponent(benchmark::State& state) {
    TempStore temp("quillory_bench_save_component");
    // Declared after temp and so destroyed before it, while the store it was given still exists.
    Quillory::PersistentDataComponent data(*temp.Store);
    // Thirty digits do not fit in 64 bits, so the additions and decimal conversions work on a
    // large number.
    Quillory::BigInteger coins("123456789012345678901234567890");
    for (auto _ : state) {
        coins += 1500;
        data.SetCoinCount(coins);
        // The score is read back through the component, so this loop also times a getter;
        // BM_CheckoutRawStore keeps its score in a local.
        data.SetScore(data.GetScore() + 1500);
        data.SetAchievementData("TotalGetCoinCount", "{\"id\":12,\"level\":1,\"val\":\"" + coins.ToString() + "\"}");
    }
    state.counters["checkouts/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CheckoutThroughComponent);

void BM_CheckoutRawStore(benchmark::State& state) {
    TempStore temp("quillory_bench_save_raw");
    Quillory::BigInteger coins("123456789012345678901234567890");
    Quillory::BigInteger score = 0;
    for (auto _ : state) {
        coins += 1500;
        score += 1500;
        temp.Store->SetString("CoinCount", coins.ToString());
        temp.Store->SetString("TotalScore", score.ToString());
        temp.Store->SetString("TotalGetCoinCount", "{\"id\":12,\"level\":1,\"val\":\"" + coins.ToString() + "\"}");
    }
    // A checkout is three writes, so 1000 checkouts/s means 3000 SetString calls per second.
    state.counters["checkouts/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CheckoutRawStore);

}  // namespace

BENCHMARK_MAIN();

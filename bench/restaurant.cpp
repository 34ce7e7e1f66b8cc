// A busy restaurant on the headless backend, through the whole game session: all six stations of the first
// scene open and the customer line at its top level, so every common seat is wanted. After a warm-up that
// fills the seats, each iteration is one frame; the counters give the game seconds simulated per wall
// second and the median and worst cost of a frame.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/game_session.h"
#include "backends/headless/headless_backend.h"
#include "engine/application.h"
#include "engine/random.h"
#include "framework/log.h"
#include "game/data/persistent_data_component.h"
#include "game/data/save_keys.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 30;

void BM_BusyRestaurantFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "quillory_bench_restaurant";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    framework::Log::SetStderrLevel(framework::LogLevel::Error);
    engine::Random::Seed(7);
    {
        engine::Application application;
        backends::HeadlessBackend backend(application);
        auto created = app::GameSession::Create(application, data.string(), QUILLORY_SOURCE_ASSETS);
        if (std::holds_alternative<std::string>(created)) {
            state.SkipWithError(std::get<std::string>(created).c_str());
            return;
        }
        auto session = std::move(std::get<std::unique_ptr<app::GameSession>>(created));
        auto* save = session->Registry().GetComponent<Quillory::PersistentDataComponent>();
        save->SetPlayerLevel(60);
        save->SetCustomerUpgradeLevel(30, 1);
        // Written as the unlock tap saves it; the tables that the tap's own check reads are not loaded yet.
        for (int station = 1; station < 6; ++station)
            save->SetBoolValue(fmt::format(fmt::runtime(Quillory::SaveKeys::WorkStationStatus), station, 1), true);

        backend.Run(180.0);  // start-up, then every seat taken and every station busy
        if (session->CurrentPhase() != "ProcedureMain") {
            state.SkipWithError("the game did not reach its main phase");
            return;
        }

        std::vector<double> frameSeconds;
        frameSeconds.reserve(1 << 16);
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            backend.Step();
            frameSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(frameSeconds.begin(), frameSeconds.end());
        state.counters["game_s_per_wall_s"] =
            benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds, benchmark::Counter::kIsRate);
        state.counters["median_frame_us"] = frameSeconds[frameSeconds.size() / 2] * 1e6;
        state.counters["worst_frame_us"] = frameSeconds.back() * 1e6;
    }
    framework::Log::SetStderrLevel(framework::LogLevel::Info);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_BusyRestaurantFrame)->MinTime(3.0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

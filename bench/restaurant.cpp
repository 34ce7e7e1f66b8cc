// The restaurant on the headless backend, through the whole game:
//   - BM_BusyRestaurantFrame: a busy restaurant (all six stations of the first scene open and the customer
//     line at its top level, so every common seat is wanted). After a warm-up that fills the seats, each
//     iteration is one frame; the counters give the game seconds simulated per wall second and per
//     processor second (the latter leaves out the waits for the disk) and the median and worst frame;
//   - BM_FreshSaveFirstHour: the first hour of a new player, as `quillory --headless --seconds 3600` plays
//     it (a new data folder each time); the counters give the game seconds per wall and per processor second;
//   - BM_ColdStart: from an empty application to the game's main phase on a new data folder; median and
//     worst, in wall time;
//   - and, with each, the process's peak resident memory so far.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include "app/game_session.h"
#include "app/options.h"
#include "app/run.h"
#include "backends/headless/headless_backend.h"
#include "bench/bench_game.h"
#include "engine/application.h"
#include "engine/random.h"
#include "framework/log.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 30;

// Processor time of the calling thread so far.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void ReportMedianAndWorst(benchmark::State& state, std::vector<double> seconds, const std::string& name) {
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_" + name + "_us"] = seconds[seconds.size() / 2] * 1e6;
    state.counters["worst_" + name + "_us"] = seconds.back() * 1e6;
}

// One measured frame, kept out of line so that an instruction profiler can count the measured frames alone
// (valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*').
[[gnu::noinline]] void MeasuredFrame(backends::HeadlessBackend& backend) { backend.Step(); }

void BM_BusyRestaurantFrame(benchmark::State& state) {
    const std::filesystem::path data = benchsupport::FreshDataFolder("quillory_bench_restaurant");
    framework::Log::SetStderrLevel(framework::LogLevel::Error);
    engine::Random::Seed(7);
    {
        engine::Application application;
        backends::HeadlessBackend backend(application);
        const auto session = benchsupport::CreateSession(state, application, data);
        if (session == nullptr || !benchsupport::PlayUntilBusy(state, backend, *session)) return;

        std::vector<double> frames;
        frames.reserve(1 << 16);
        const double startCpu = ThreadCpuSeconds();
        for (auto _ : state) {
            const auto start = Clock::now();
            MeasuredFrame(backend);
            frames.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
        const double cpu = ThreadCpuSeconds() - startCpu;
        const double gameSeconds = static_cast<double>(state.iterations()) * kFrameSeconds;
        state.counters["game_s_per_wall_s"] = gameSeconds / std::accumulate(frames.begin(), frames.end(), 0.0);
        state.counters["game_s_per_cpu_s"] = gameSeconds / cpu;
        ReportMedianAndWorst(state, std::move(frames), "frame");
        ReportPeakMemory(state);
    }
    framework::Log::SetStderrLevel(framework::LogLevel::Info);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_BusyRestaurantFrame)->MinTime(3.0)->Unit(benchmark::kMicrosecond);

void BM_FreshSaveFirstHour(benchmark::State& state) {
    constexpr double kHour = 3600.0;
    framework::Log::SetStderrLevel(framework::LogLevel::Error);
    app::Options options;
    options.headless = true;
    options.seconds = kHour;
    options.seed = 3;
    options.assetsDir = QUILLORY_SOURCE_ASSETS;
    double wall = 0.0, cpu = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        options.dataDir = benchsupport::FreshDataFolder("quillory_bench_first_hour").string();
        std::ostringstream out, err;
        state.ResumeTiming();
        const auto start = Clock::now();
        const double startCpu = ThreadCpuSeconds();
        if (app::Run(options, out, err) != 0) {
            state.SkipWithError(("the run failed: " + err.str()).c_str());
            break;
        }
        cpu += ThreadCpuSeconds() - startCpu;
        wall += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double gameSeconds = static_cast<double>(state.iterations()) * kHour;
    state.counters["game_s_per_wall_s"] = gameSeconds / wall;
    state.counters["game_s_per_cpu_s"] = gameSeconds / cpu;
    ReportPeakMemory(state);
    framework::Log::SetStderrLevel(framework::LogLevel::Info);
    std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(BM_FreshSaveFirstHour)->MinTime(5.0)->Unit(benchmark::kMillisecond);

void BM_ColdStart(benchmark::State& state) {
    framework::Log::SetStderrLevel(framework::LogLevel::Error);
    std::filesystem::path data;
    std::vector<double> starts;
    for (auto _ : state) {
        data = benchsupport::FreshDataFolder("quillory_bench_cold_start");
        const auto start = Clock::now();
        engine::Application application;
        backends::HeadlessBackend backend(application);
        const auto session = benchsupport::CreateSession(state, application, data);
        if (session == nullptr) break;
        for (int frame = 0; frame < 300 && session->CurrentPhase() != "ProcedureMain"; ++frame) backend.Step();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (session->CurrentPhase() != "ProcedureMain") {
            state.SkipWithError("the game did not reach its main phase");
            break;
        }
        starts.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    ReportMedianAndWorst(state, std::move(starts), "start");
    ReportPeakMemory(state);
    framework::Log::SetStderrLevel(framework::LogLevel::Info);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ColdStart)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

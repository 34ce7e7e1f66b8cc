// The main screen through the whole game session on the headless backend:
//   - BM_OpenCloseForm: opening the main screen or the toast from its template (the pool of closed forms is
//     released each time, so every open loads the template, instantiates it and localizes its labels) and
//     closing it, over a new player's quiet restaurant. An open completes in a later frame than its request,
//     so its cost is the time of the frames it took less as many frames of the same restaurant measured just
//     before; the median and worst open and close;
//   - BM_CheckoutRefresh: the refresh a delivered burger asks of the screen (coin count-up, level progress,
//     the buy buttons' states), over a busy restaurant (player level 60, so every navigation entry shows; all
//     six stations of the first scene open, the customer line at its top level);
//   - BM_MainScreenFrame: one frame of the game with the screen open over that busy restaurant; median and
//     worst.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game_session.h"
#include "backends/headless/headless_backend.h"
#include "bench/bench_game.h"
#include "engine/application.h"
#include "engine/random.h"
#include "framework/log.h"
#include "framework/procedure.h"
#include "framework/ui_component.h"
#include "game/core/game_entry.h"
#include "game/data/persistent_data_component.h"
#include "game/data/ui_form_opener.h"
#include "game/phases/procedure_main.h"
#include "game/ui/game_form.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// A game session in its main phase, over a busy restaurant or a new player's, with the log quiet but for
// errors.
class Session {
public:
    Session(benchmark::State& state, bool busy) : m_Backend(m_Application) {
        m_Data = benchsupport::FreshDataFolder("quillory_bench_main_screen");
        framework::Log::SetStderrLevel(framework::LogLevel::Error);
        engine::Random::Seed(7);
        m_Session = benchsupport::CreateSession(state, m_Application, m_Data);
        if (m_Session == nullptr) return;
        if (busy) {
            auto* save = m_Session->Registry().GetComponent<Quillory::PersistentDataComponent>();
            benchsupport::SeedBusyRestaurant(*save);
            // Enough coins for every buy button; the balance reads the tables, which the first frame finds.
            m_Backend.Step();
            save->SetCoinCount(Quillory::BigInteger("1000000000"));
        }
        m_Backend.Run(busy ? benchsupport::kBusySeconds : 20.0);
        if (m_Session->CurrentPhase() != "ProcedureMain" || Screen() == nullptr)
            state.SkipWithError("the game did not reach its main screen");
    }
    ~Session() {
        m_Session.reset();
        framework::Log::SetStderrLevel(framework::LogLevel::Info);
        std::filesystem::remove_all(m_Data);
    }

    bool Ready() const { return m_Session != nullptr; }
    backends::HeadlessBackend& Backend() { return m_Backend; }
    template <class T>
    T& Service() {
        return *m_Session->Registry().GetComponent<T>();
    }
    Quillory::GameForm* Screen() {
        auto* phase =
            dynamic_cast<Quillory::ProcedureMain*>(Service<framework::ProcedureComponent>().CurrentProcedure());
        return phase ? phase->GetGameForm() : nullptr;
    }

private:
    std::filesystem::path m_Data;
    engine::Application m_Application;
    backends::HeadlessBackend m_Backend;
    std::unique_ptr<app::GameSession> m_Session;
};

void ReportMedianAndWorst(benchmark::State& state, std::vector<double> seconds, const std::string& name) {
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_" + name + "_us"] = seconds[seconds.size() / 2] * 1e6;
    state.counters["worst_" + name + "_us"] = seconds.back() * 1e6;
}

void BM_OpenCloseForm(benchmark::State& state) {
    Session game(state, false);
    if (!game.Ready()) return;
    const auto form = static_cast<Quillory::UIFormId>(state.range(0));
    auto& ui = game.Service<framework::UIComponent>();
    const std::any userData =
        form == Quillory::UIFormId::TipMessageForm ? std::any(std::string("Tips_NotEnoughCoins")) : std::any();
    std::vector<double> opens, closes;
    for (auto _ : state) {
        auto start = Clock::now();
        game.Backend().Step();
        const double baseline = Seconds(start, Clock::now());

        start = Clock::now();
        const std::optional<int> serial = Quillory::UIExtension::OpenUIForm(ui, form, userData);
        framework::UIForm* opened = nullptr;
        int frames = 0;
        for (; frames < 10 && serial && opened == nullptr; ++frames) {
            game.Backend().Step();
            opened = ui.GetUIForm(*serial);
        }
        const double open = std::max(0.0, Seconds(start, Clock::now()) - frames * baseline);
        if (opened == nullptr) {
            state.SkipWithError("the form did not open");
            break;
        }
        start = Clock::now();
        ui.CloseUIForm(opened);
        ui.ReleaseAllUnused();
        const double close = Seconds(start, Clock::now());
        opens.push_back(open);
        closes.push_back(close);
        state.SetIterationTime(open + close);
        game.Backend().Step();  // frees the destroyed instance
    }
    ReportMedianAndWorst(state, opens, "open");
    ReportMedianAndWorst(state, closes, "close");
}
BENCHMARK(BM_OpenCloseForm)
    ->ArgName("form")
    ->Arg(static_cast<int>(Quillory::UIFormId::GameForm))
    ->Arg(static_cast<int>(Quillory::UIFormId::TipMessageForm))
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMicrosecond);

void BM_CheckoutRefresh(benchmark::State& state) {
    Session game(state, true);
    if (!game.Ready()) return;
    Quillory::GameForm* screen = game.Screen();
    std::vector<double> refreshes;
    int calls = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        screen->UpdateScoreAndCoins();
        refreshes.push_back(Seconds(start, Clock::now()));
        state.SetIterationTime(refreshes.back());
        if (++calls % 30 == 0) game.Backend().Step();  // let the count-ups and the freed routines go
    }
    ReportMedianAndWorst(state, refreshes, "refresh");
}
BENCHMARK(BM_CheckoutRefresh)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMicrosecond);

void BM_MainScreenFrame(benchmark::State& state) {
    Session game(state, true);
    if (!game.Ready()) return;
    std::vector<double> frames;
    frames.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = Clock::now();
        game.Backend().Step();
        frames.push_back(Seconds(start, Clock::now()));
    }
    ReportMedianAndWorst(state, frames, "frame");
}
BENCHMARK(BM_MainScreenFrame)->MinTime(3.0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// What the game's benchmarks share: a fresh data folder, a game session on it, and the busy restaurant they
// measure (the save of a level-60 player with every station open and the customer line at its top level, which
// after three game minutes has every seat taken and every station busy).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "app/game_session.h"
#include "backends/headless/headless_backend.h"
#include "engine/application.h"
#include "game/data/persistent_data_component.h"
#include "game/data/save_keys.h"

namespace benchsupport {

// An empty data folder of this name under the temporary folder, of this process alone (benchmarks that run at
// the same time must not share a save).
inline std::filesystem::path FreshDataFolder(const char* name) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / fmt::format("{}_{}", name, getpid());
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    return data;
}

// Seeds the save; the stations are written as their unlock taps save them (the tables the taps' own checks
// read are not loaded yet).
inline void SeedBusyRestaurant(Quillory::PersistentDataComponent& save) {
    save.SetPlayerLevel(60);
    save.SetCustomerUpgradeLevel(30, 1);
    for (int station = 1; station < 6; ++station)
        save.SetBoolValue(fmt::format(fmt::runtime(Quillory::SaveKeys::WorkStationStatus), station, 1), true);
}

// Game seconds from the start-up until the restaurant is busy.
inline constexpr double kBusySeconds = 180.0;

// A game session on the data folder with the source assets; null, with the benchmark skipped naming the cause,
// when it cannot start.
inline std::unique_ptr<app::GameSession> CreateSession(benchmark::State& state, engine::Application& application,
                                                       const std::filesystem::path& data) {
    auto created = app::GameSession::Create(application, data.string(), QUILLORY_SOURCE_ASSETS);
    if (std::holds_alternative<std::string>(created)) {
        state.SkipWithError(std::get<std::string>(created).c_str());
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<app::GameSession>>(created));
}

// Seeds the session's save and plays until the restaurant is busy; false, with the benchmark skipped, when the
// game does not reach its main phase. The game's entry object takes up the session's services in the first
// frame, and the save tells the host of a new level through them, so the seeding waits for that frame.
inline bool PlayUntilBusy(benchmark::State& state, backends::HeadlessBackend& backend, app::GameSession& session) {
    backend.Step();
    SeedBusyRestaurant(*session.Registry().GetComponent<Quillory::PersistentDataComponent>());
    backend.Run(kBusySeconds);
    if (session.CurrentPhase() == "ProcedureMain") return true;
    state.SkipWithError("the game did not reach its main phase");
    return false;
}

}  // namespace benchsupport

// What the game's benchmarks share: a fresh data folder, and the busy restaurant they measure (the save of a
// level-60 player with every station open and the customer line at its top level, which after three game
// minutes has every seat taken and every station busy).
#pragma once

#include <filesystem>

#include <fmt/format.h>
#include <unistd.h>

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

}  // namespace benchsupport

// The achievement types: one counter per type, saved under the type's declared name. Each type has a tab of
// the achievement table and an index inside it; AchievementInstance maps them to table rows.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Quillory {

// Gives each achievement counter a number and a save name. The number is also the id inside the
// saved JSON, the index into the names below and the basis of the tab ranges in
// AchievementInstance (1 to 11, 12 to 19, 20 to 42). Changing the number or name of an existing
// type therefore makes its old record unreadable or missing at the next load.
enum class AchievementType : int {
    // Fills index 0 of the lookup arrays and stands for "no type"; it has no record and no save
    // key.
    None = 0,
    // Tab 1: burgers.
    TotalBurgerCount = 1,
    TotalGoldBurgerCount = 2,
    Total50LevelBurgerCount = 3,
    MakeSuperBurger1Count = 4,
    MakeSuperBurger2Count = 5,
    MakeSuperBurger3Count = 6,
    MakeSuperBurger4Count = 7,
    MakeSuperBurger5Count = 8,
    MakeSuperBurger6Count = 9,
    MakeSuperBurger7Count = 10,
    MakeSuperBurger8Count = 11,
    // Tab 2: earnings.
    TotalGetCoinCount = 12,
    TotalGetDiamondCount = 13,
    // X5 comes before X2, so X5 is table row 203 and X2 row 204; sorting them by multiple would
    // swap their rows.
    TotalX5AdSpeedUpCount = 14,
    TotalX2AdSpeedUpCount = 15,
    TotalGetOfflineCount = 16,
    TotalLoginDayCount = 17,
    TotalRechargeCount = 18,
    TotalGetFreshCount = 19,
    // Tab 3: play.
    TotalUseSpeedUpCount = 20,
    TotalPassGuideCount = 21,
    TotalPassLevelCount = 22,
    TotalUnlockWorkStationCount = 23,
    // Scene 1 to 8 run from 24 to 31 without a gap, and _SceneFunctionLevelTypes lists them by
    // scene id.
    TotalPassScene1Count = 24,
    TotalPassScene2Count = 25,
    TotalPassScene3Count = 26,
    TotalPassScene4Count = 27,
    TotalPassScene5Count = 28,
    TotalPassScene6Count = 29,
    TotalPassScene7Count = 30,
    TotalPassScene8Count = 31,
    TotalPassVIP1Count = 32,
    TotalPassVIP2Count = 33,
    TotalPassVIP3Count = 34,
    TotalPassVIP4Count = 35,
    TotalPassVIP5Count = 36,
    TotalPassVIP6Count = 37,
    TotalPassVIP7Count = 38,
    TotalPassVIP8Count = 39,
    TotalPassVIP9Count = 40,
    TotalGermanFlagClickCount = 41,
    // kAchievementTypeCount must equal this last value, since it sets how many records are made
    // and how long the name array is.
    TotalPassAllAchievementCount = 42,
};

// The counted types, 1 to 42.
inline constexpr int kAchievementTypeCount = 42;

// The declared name of a counted type (the save key of its record); none for None and undeclared values.
inline std::optional<std::string_view> AchievementTypeName(AchievementType type) {
    // The order must follow the enum, as the value is the index. A name left out would still
    // compile, shifting the later ones and leaving an empty text at the end.
    static constexpr std::array<std::string_view, kAchievementTypeCount + 1> names = {
        "None",
        "TotalBurgerCount",
        "TotalGoldBurgerCount",
        "Total50LevelBurgerCount",
        "MakeSuperBurger1Count",
        "MakeSuperBurger2Count",
        "MakeSuperBurger3Count",
        "MakeSuperBurger4Count",
        "MakeSuperBurger5Count",
        "MakeSuperBurger6Count",
        "MakeSuperBurger7Count",
        "MakeSuperBurger8Count",
        "TotalGetCoinCount",
        "TotalGetDiamondCount",
        "TotalX5AdSpeedUpCount",
        "TotalX2AdSpeedUpCount",
        "TotalGetOfflineCount",
        "TotalLoginDayCount",
        "TotalRechargeCount",
        "TotalGetFreshCount",
        "TotalUseSpeedUpCount",
        "TotalPassGuideCount",
        "TotalPassLevelCount",
        "TotalUnlockWorkStationCount",
        "TotalPassScene1Count",
        "TotalPassScene2Count",
        "TotalPassScene3Count",
        "TotalPassScene4Count",
        "TotalPassScene5Count",
        "TotalPassScene6Count",
        "TotalPassScene7Count",
        "TotalPassScene8Count",
        "TotalPassVIP1Count",
        "TotalPassVIP2Count",
        "TotalPassVIP3Count",
        "TotalPassVIP4Count",
        "TotalPassVIP5Count",
        "TotalPassVIP6Count",
        "TotalPassVIP7Count",
        "TotalPassVIP8Count",
        "TotalPassVIP9Count",
        "TotalGermanFlagClickCount",
        "TotalPassAllAchievementCount",
    };
    const int value = static_cast<int>(type);
    // The range test keeps the "None" entry from being returned. KeyOf reads the result without
    // checking it, so its callers must pass a type from 1 to 42.
    if (value < 1 || value > kAchievementTypeCount) return std::nullopt;
    return names[static_cast<std::size_t>(value)];
}

}  // namespace Quillory

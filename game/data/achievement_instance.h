// AchievementInstance: one counter per achievement type, turned into reached levels against the thresholds of
// the table "Acheive", with the levels the player has claimed. Every record is saved as JSON under its type's
// name at each change. Counters are raised by direct calls to _AddAchievementCount and by the events the
// instance subscribes to in Start. One instance per process; main thread only.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "framework/game_event_args.h"
#include "game/core/big_integer.h"
#include "game/data/achievement.h"
#include "game/data/achievement_events.h"
#include "game/data/achievement_type.h"

namespace Quillory {

class DRAcheive;

class AchievementInstance {
public:
    // The one instance, made at the first use. It holds a record of every type from then on (all at "0"
    // until Start loads the saved ones).
    static AchievementInstance& Instance();

    // The types counted per scene, by scene id 1 to 8 (index 0 is None).
    static constexpr std::array<AchievementType, 9> _SceneFunctionLevelTypes = {
        AchievementType::None,
        AchievementType::TotalPassScene1Count,
        AchievementType::TotalPassScene2Count,
        AchievementType::TotalPassScene3Count,
        AchievementType::TotalPassScene4Count,
        AchievementType::TotalPassScene5Count,
        AchievementType::TotalPassScene6Count,
        AchievementType::TotalPassScene7Count,
        AchievementType::TotalPassScene8Count,
    };
    // The types counted per super burger, by the Id of its DRBurger row, 1 to 8.
    static constexpr std::array<AchievementType, 9> _SuperBurgerTypes = {
        AchievementType::None,
        AchievementType::MakeSuperBurger1Count,
        AchievementType::MakeSuperBurger2Count,
        AchievementType::MakeSuperBurger3Count,
        AchievementType::MakeSuperBurger4Count,
        AchievementType::MakeSuperBurger5Count,
        AchievementType::MakeSuperBurger6Count,
        AchievementType::MakeSuperBurger7Count,
        AchievementType::MakeSuperBurger8Count,
    };
    // The types counted per VIP customer, by the AchieveNum of its DRCustomer row, 1 to 9.
    static constexpr std::array<AchievementType, 10> _VipCustomerTypes = {
        AchievementType::None,
        AchievementType::TotalPassVIP1Count,
        AchievementType::TotalPassVIP2Count,
        AchievementType::TotalPassVIP3Count,
        AchievementType::TotalPassVIP4Count,
        AchievementType::TotalPassVIP5Count,
        AchievementType::TotalPassVIP6Count,
        AchievementType::TotalPassVIP7Count,
        AchievementType::TotalPassVIP8Count,
        AchievementType::TotalPassVIP9Count,
    };

    // Tutorial steps; completing all of them reaches TotalPassGuideCount when its row has no thresholds rule.
    static constexpr int kGuideStepCount = 14;

    // Loads every record from the save data, or on a first start (no record saved) makes them, counts what an
    // older save already reached and saves them; then subscribes the handlers to the event pool (once per
    // pool; they are never unsubscribed). Called when the main game phase begins.
    void Start();

    // Adds count to the type's counter, tells the screens and saves the record. A negative count or a type
    // without a record is refused with a warning.
    void _AddAchievementCount(AchievementType type, const BigInteger& count);
    // The record of the type; null for None and undeclared values.
    const Achievement* GetAchievement(AchievementType type) const;
    // The reached level exceeds the claimed level.
    bool GetAchievementHasNewLevel(AchievementType type) const;
    // Claims one level; false when none is claimable.
    bool UpdateAchievement(AchievementType type);
    // An enabled row has a claimable level (of any tab / of the tab 1 to 3).
    bool HasNewAchievementReward() const;
    bool CheckAchievementTypeHasLevelUp(int tab) const;
    // The type at index of the tab; None outside the tabs.
    AchievementType GetAchievementByTableId(int tab, int index) const;
    // Raises Total50LevelBurgerCount to the number of burgers (super burgers excepted) at level 50 or more.
    void HandleBurgerMaxLevelAchieve();

private:
    AchievementInstance();

    // The levels the counter reaches: the thresholds met, or the one-time rule of the type; 0 without a row.
    int _CheckAchievementLevel(AchievementType type) const;
    // The table row id: the tab digit and the two-digit index; 0 for a type in no tab.
    static int _GetAchievementTableId(AchievementType type);
    static const DRAcheive* Row(AchievementType type);
    // The type a row stands for, by its tab and index.
    AchievementType TypeOf(const DRAcheive& row) const;
    // Every enabled row but the pass-all one is fully claimed.
    bool _CheckAllAchievementFinish() const;
    bool HasClaimableRow(int tab) const;
    // Counts what a save made before the achievements already reached.
    void _CheckOldPlayerData();
    static int BurgersAtLevel50();
    Achievement& Record(AchievementType type);
    void _Save(AchievementType type);
    // Fires an AchievementSystemEvent of the type with the achievement type as Data.
    void Fire(AchievementEventType eventType, AchievementType type);

    void _OnSceneItemEvent(void* sender, const framework::GameEventArgs& e);
    void _OnGiftBoughtEvent(void* sender, const framework::GameEventArgs& e);
    void _OnAchievementSystemEvent(void* sender, const framework::GameEventArgs& e);
    void _OnGuideSystemToGameEvent(void* sender, const framework::GameEventArgs& e);

    // The types of each tab in index order (index 0 is None).
    static const std::array<std::vector<AchievementType>, 3> _AchievementsKey;

    std::map<AchievementType, Achievement> _Achievements;
};

}  // namespace Quillory

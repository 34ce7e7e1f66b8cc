// The achievement system: records, reached and claimed levels, the start-up load and back-fill, and the
// handlers of the events that raise counters.
#include "game/data/achievement_instance.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/game_entry.h"
#include "game/core/game_events.h"
#include "game/core/pair.h"
#include "game/data/dr_acheive.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_customer.h"
#include "game/data/dr_scene.h"
#include "game/data/dr_upgrades.h"
#include "game/data/guide_events.h"
#include "game/data/persistent_data_component.h"
#include "game/data/scene_item_event.h"
#include "game/data/table_lookup.h"

namespace Quillory {
namespace {

// Keeps a counter and a claimed level for each achievement type and compares the counter with the
// achievement table to find how many levels are reached. Start fills the records from the save, or
// counts what an older save already shows, and then subscribes the handlers. The handlers pass
// their gains to _AddAchievementCount, which raises the counter, fires the notices and saves;
// UpdateAchievement raises the claimed level instead. Reached levels are worked out anew at each
// question and are not stored. A record's save key is its type's declared name, so only the types
// 1 to 42 may be saved.
std::string KeyOf(AchievementType type) { return std::string(*AchievementTypeName(type)); }

Achievement NewRecord(AchievementType type) { return Achievement(static_cast<int>(type), "0", 0); }

// The type at index of a type table; None outside it (logged, naming what indexed it).
template <std::size_t N>
AchievementType TypeAt(const std::array<AchievementType, N>& types, int index, const char* what) {
    // Index 0 holds the filler None, so it is refused with the warning too. A table of 9 entries
    // accepts 1 to 8. Testing the lower bound first keeps a negative index away from the unsigned
    // cast.
    if (index >= 1 && static_cast<std::size_t>(index) < N) return types[static_cast<std::size_t>(index)];
    framework::Log::Warning("{0} '{1}' has no achievement type; nothing is counted.", what, index);
    return AchievementType::None;
}

// The upgrade line of the scene has a row for the level after the saved one.
template <class Row>
bool HasNextLevel(int sceneId, int savedLevel) {
    // With a last row at level 25, a saved level of 25 asks for level 26, finds no row and gives
    // false. A missing table gives false as well.
    const auto* table = Table<Row>();
    return table && table->GetDataRow([&](const Row& row) {
        return row.SceneId() == sceneId && row.Level() == savedLevel + 1;
    }) != nullptr;
}

}  // namespace

// Each tab starts with None, so real types count from index 1: value 12 is tab 2, index 1, and
// value 20 is tab 3, index 1. The ranges follow the order of the enum, and a type's position here
// decides its table row, so moving a type or a range points it at another row.
const std::array<std::vector<AchievementType>, 3> AchievementInstance::_AchievementsKey = [] {
    std::array<std::vector<AchievementType>, 3> tabs;
    const std::array<std::pair<int, int>, 3> ranges = {{{1, 11}, {12, 19}, {20, 42}}};
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        tabs[tab].push_back(AchievementType::None);
        for (int value = ranges[tab].first; value <= ranges[tab].second; ++value)
            tabs[tab].push_back(static_cast<AchievementType>(value));
    }
    return tabs;
}();

AchievementInstance& AchievementInstance::Instance() {
    static AchievementInstance instance;
    return instance;
}

AchievementInstance::AchievementInstance() {
    // Every counted type gets its entry here and none is added or erased later, which lets Record
    // use at() for each of them without a check.
    for (int value = 1; value <= kAchievementTypeCount; ++value) {
        const auto type = static_cast<AchievementType>(value);
        _Achievements.emplace(type, NewRecord(type));
    }
}

// ---- Start-up ----

void AchievementInstance::Start() {
    PersistentDataComponent* save = GameEntry::PersistentData();
    if (save == nullptr) {
        framework::Log::Error("The achievements start without save data; their records are not loaded.");
    } else {
        // A save holding no record at all was made before the achievements (or is new); a save missing only
        // some records has lost them, and they start again from zero.
        bool firstStart = true;
        for (const auto& [type, record] : _Achievements)
            if (save->HasKey(KeyOf(type))) firstStart = false;
        for (auto& [type, record] : _Achievements) {
            // The reset comes before the load because both failing branches below save whatever
            // the map holds, which must be the fresh record. It also makes the back-fill count
            // from zero if Start runs again.
            record = NewRecord(type);
            if (firstStart) continue;
            const std::string key = KeyOf(type);
            const std::optional<std::string> text = save->GetAchievementData(key);
            if (!text) {
                framework::Log::Warning("Achievement record '{0}' is missing; it is made again from zero.", key);
                _Save(type);
                continue;
            }
            try {
                Achievement loaded = Achievement::FromJson(*text);
                // A record stored under another type's key is refused: text with id 12 under the
                // key of type 13 ends in the catch below and starts from zero. The map entry is
                // replaced only after this check.
                if (loaded.id != static_cast<int>(type))
                    throw std::invalid_argument(
                        fmt::format("its id is {0}, not {1}", loaded.id, static_cast<int>(type)));
                record = std::move(loaded);
            } catch (const std::invalid_argument& e) {
                framework::Log::Warning("Achievement record '{0}' can not be read ({1}); it is made again from zero.",
                                        key, e.what());
                _Save(type);
            }
        }
        if (firstStart) {
            _CheckOldPlayerData();
            // Untouched records are saved too. The next start then finds the keys, takes the
            // loading path and does not run the back-fill a second time.
            for (const auto& [type, record] : _Achievements) _Save(type);
        }
    }

    // The handlers are subscribed even when there is no save data; counters then rise in memory
    // only.
    framework::EventPool* events = GameEntry::Event();
    if (events == nullptr) return;
    const std::array<std::pair<int, framework::EventHandler>, 4> handlers = {{
        {SceneItemEvent::EventId(), {this, &AchievementInstance::_OnSceneItemEvent}},
        {GiftBoughtEvent::EventId(), {this, &AchievementInstance::_OnGiftBoughtEvent}},
        {AchievementSystemEvent::EventId(), {this, &AchievementInstance::_OnAchievementSystemEvent}},
        {GuideSystemToGameEvent::EventId(), {this, &AchievementInstance::_OnGuideSystemToGameEvent}},
    }};
    // The check keeps a repeated Start from subscribing a handler twice, which could count one
    // event twice. The handlers hold a pointer to the instance, a local static that lives until
    // the program exits.
    for (const auto& [id, handler] : handlers)
        if (!events->Check(id, handler)) events->Subscribe(id, handler);
}

// Adds to the counters instead of setting them, so it must run once and on fresh records. The save
// is used without a null check because Start calls this only after finding one.
void AchievementInstance::_CheckOldPlayerData() {
    PersistentDataComponent& save = *GameEntry::PersistentData();
    // With a player level of 0 or less the tables are not scanned; one passed level and one
    // workstation are counted instead.
    if (save.GetPlayerLevel() <= 0) {
        _AddAchievementCount(AchievementType::TotalPassLevelCount, 1);
        _AddAchievementCount(AchievementType::TotalUnlockWorkStationCount, 1);
        return;
    }
    if (const auto* scenes = Table<DRScene>()) {
        for (const DRScene& scene : *scenes) {
            const int sceneId = scene.Id();
            // A scene whose lock state reads true adds nothing. Any other adds 1 to the passed
            // levels and 1 for each open station of 0 to 5, so a scene with four open stations
            // adds 1 and 4.
            if (save.GetLevelLockState(sceneId, true)) continue;
            _AddAchievementCount(AchievementType::TotalPassLevelCount, 1);
            for (int station = 0; station < 6; ++station)
                if (save.WorkStationIsUnlock(station, sceneId))
                    _AddAchievementCount(AchievementType::TotalUnlockWorkStationCount, 1);
            // The scene's own counter rises only when speed, price and customer upgrades all have
            // no next level; one remaining step in any of them keeps it at zero.
            if (!HasNextLevel<DRSpeedUpgrade>(sceneId, save.GetSpeedLevel(sceneId)) &&
                !HasNextLevel<DRPriceUpgrade>(sceneId, save.GetBurgerPriceLevel(sceneId)) &&
                !HasNextLevel<DRCustomerUpgrade>(sceneId, save.GetCustomerUpgradeLevel(sceneId))) {
                const AchievementType passed = TypeAt(_SceneFunctionLevelTypes, sceneId, "Scene");
                if (passed != AchievementType::None) _AddAchievementCount(passed, 1);
            }
        }
    }
    if (const int burgers = BurgersAtLevel50(); burgers > 0)
        _AddAchievementCount(AchievementType::Total50LevelBurgerCount, burgers);
    // The 1 counted here also makes _OnGiftBoughtEvent ignore later gift events.
    if (save.GetNewPlayerGiftFlag()) _AddAchievementCount(AchievementType::TotalGetFreshCount, 1);
}

// ---- Counters and levels ----

Achievement& AchievementInstance::Record(AchievementType type) { return _Achievements.at(type); }

// Looks up without inserting, so an unknown type leaves the map as it was. The pointer stays
// usable because entries are changed in place and never erased.
const Achievement* AchievementInstance::GetAchievement(AchievementType type) const {
    const auto it = _Achievements.find(type);
    return it == _Achievements.end() ? nullptr : &it->second;
}

void AchievementInstance::_AddAchievementCount(AchievementType type, const BigInteger& count) {
    // This test must come first: KeyOf and Record, used further down, both need a counted type.
    if (GetAchievement(type) == nullptr) {
        framework::Log::Warning("Achievement type '{0}' has no record; nothing is counted.", static_cast<int>(type));
        return;
    }
    if (count < 0) {
        framework::Log::Warning("Achievement '{0}' can not be lowered by {1}; its counter is kept.", KeyOf(type),
                                count.ToString());
        return;
    }
    // AddCount replaces the text only once the sum is complete, so a throw leaves the old counter,
    // and the return skips both the notices and the save.
    try {
        Record(type).AddCount(count);
    } catch (const std::out_of_range& e) {
        framework::Log::Error("Achievement '{0}' can not count {1} digits more ({2}); its counter is kept.",
                              KeyOf(type), count.Length(), e.what());
        return;
    }
    // These four types report every rise; the others send RefreshAchievement only when a level is
    // claimed.
    if (type == AchievementType::TotalBurgerCount || type == AchievementType::TotalGoldBurgerCount ||
        type == AchievementType::TotalGetCoinCount || type == AchievementType::TotalGetDiamondCount)
        Fire(AchievementEventType::RefreshAchievement, type);
    // This fires at every rise while a level waits to be claimed, not only when a threshold is
    // crossed. With a first target of 10 and nothing claimed, going from 10 to 11 fires again.
    if (GetAchievementHasNewLevel(type)) Fire(AchievementEventType::NewAchievementLevel, type);
    _Save(type);
}

// The id is the tab number times 100 plus the index: TotalGetDiamondCount is index 2 of tab 2, so
// 202. The longest tab ends at index 23, so ids of different tabs can not meet. None is found at
// the head of the first tab and gives 100.
int AchievementInstance::_GetAchievementTableId(AchievementType type) {
    for (std::size_t tab = 0; tab < _AchievementsKey.size(); ++tab) {
        const std::vector<AchievementType>& types = _AchievementsKey[tab];
        const auto it = std::find(types.begin(), types.end(), type);
        if (it != types.end()) return static_cast<int>(tab + 1) * 100 + static_cast<int>(it - types.begin());
    }
    return 0;
}

const DRAcheive* AchievementInstance::Row(AchievementType type) {
    const auto* table = Table<DRAcheive>();
    return table ? table->GetDataRow(_GetAchievementTableId(type)) : nullptr;
}

int AchievementInstance::_CheckAchievementLevel(AchievementType type) const {
    const Achievement* record = GetAchievement(type);
    const DRAcheive* row = Row(type);
    if (record == nullptr || row == nullptr) return 0;
    const BigInteger count = record->Count();
    // Target type 1 counts the thresholds met, in whatever order they stand: targets 10, 100 and
    // 1000 with a counter of 150 give 2.
    if (row->AchievementTargetType() == 1) {
        const auto& targets = row->AchievementTargets();
        return static_cast<int>(
            std::count_if(targets.begin(), targets.end(), [&](const BigInteger& target) { return count >= target; }));
    }
    // For other target types there is a single level, reached or not. The guide, for example,
    // gives 0 at 13 steps and 1 at 14.
    switch (type) {
    case AchievementType::TotalGetFreshCount:
    case AchievementType::TotalPassAllAchievementCount: return count >= 1 ? 1 : 0;
    case AchievementType::TotalPassGuideCount: return count >= kGuideStepCount ? 1 : 0;
    case AchievementType::TotalGermanFlagClickCount: return count >= 5 ? 1 : 0;
    default: break;
    }
    // The search starts after the None at index 0. A type that is neither listed above nor a scene
    // type ends at 0 and is never claimable under this rule.
    const auto scene = std::find(_SceneFunctionLevelTypes.begin() + 1, _SceneFunctionLevelTypes.end(), type);
    if (scene != _SceneFunctionLevelTypes.end()) return count >= 1 ? 1 : 0;
    return 0;
}

bool AchievementInstance::GetAchievementHasNewLevel(AchievementType type) const {
    const Achievement* record = GetAchievement(type);
    return record != nullptr && _CheckAchievementLevel(type) > record->level;
}

// One call claims one level. With 3 reached and 1 claimed, the first call makes it 2, the second
// 3, and a third returns false. The level is raised and saved before the event fires, so a
// listener finds the new value.
bool AchievementInstance::UpdateAchievement(AchievementType type) {
    if (!GetAchievementHasNewLevel(type)) return false;
    ++Record(type).level;
    _Save(type);
    Fire(AchievementEventType::RefreshAchievement, type);
    // Claiming the pass-all level itself does not count it again.
    if (type != AchievementType::TotalPassAllAchievementCount && _CheckAllAchievementFinish())
        _AddAchievementCount(AchievementType::TotalPassAllAchievementCount, 1);
    return true;
}

bool AchievementInstance::_CheckAllAchievementFinish() const {
    const auto* table = Table<DRAcheive>();
    if (table == nullptr) return false;
    // TotalPassAllAchievementCount is index 23 of tab 3, so this is row 323.
    const int passAllRow = _GetAchievementTableId(AchievementType::TotalPassAllAchievementCount);
    for (const DRAcheive& row : *table) {
        // The pass-all row can not be claimed before it is reached, so it stays out of its own check.
        if (!row.isEnable() || row.Id() == passAllRow) continue;
        // Claimed levels are compared here, not reached ones: a row with three targets needs level
        // 3. An enabled row that maps to no type has no record and keeps the result false. The
        // cast relies on level not being negative, which FromJson enforces for loaded records.
        const Achievement* record = GetAchievement(TypeOf(row));
        if (record == nullptr || static_cast<std::size_t>(record->level) < row.AchievementTargets().size())
            return false;
    }
    return true;
}

bool AchievementInstance::HasClaimableRow(int tab) const {
    const auto* table = Table<DRAcheive>();
    if (table == nullptr) return false;
    // Tab 0 stands for all tabs; disabled rows are passed over even if their counter has reached a
    // level.
    for (const DRAcheive& row : *table)
        if (row.isEnable() && (tab == 0 || row.AchievementType() == tab) && GetAchievementHasNewLevel(TypeOf(row)))
            return true;
    return false;
}

bool AchievementInstance::HasNewAchievementReward() const { return HasClaimableRow(0); }

// Tab 0 is turned away here because HasClaimableRow would take it as every tab.
bool AchievementInstance::CheckAchievementTypeHasLevelUp(int tab) const { return tab != 0 && HasClaimableRow(tab); }

AchievementType AchievementInstance::TypeOf(const DRAcheive& row) const {
    return GetAchievementByTableId(row.AchievementType(), row.AchievementSubType());
}

AchievementType AchievementInstance::GetAchievementByTableId(int tab, int index) const {
    // Tab 2, index 2 gives TotalGetDiamondCount. Index 0 gives the filler None, and tab 1, index
    // 12 gives None because that tab ends at index 11.
    if (tab < 1 || tab > static_cast<int>(_AchievementsKey.size()) || index < 0) return AchievementType::None;
    const std::vector<AchievementType>& types = _AchievementsKey[static_cast<std::size_t>(tab - 1)];
    return static_cast<std::size_t>(index) < types.size() ? types[static_cast<std::size_t>(index)]
                                                          : AchievementType::None;
}

int AchievementInstance::BurgersAtLevel50() {
    const auto* burgers = Table<DRBurger>();
    if (burgers == nullptr) return 0;
    // Once the burger table is loaded, save data must exist here. Start makes sure of it;
    // HandleBurgerMaxLevelAchieve leaves it to its caller.
    PersistentDataComponent& save = *GameEntry::PersistentData();
    return static_cast<int>(std::count_if(burgers->begin(), burgers->end(), [&](const DRBurger& burger) {
        return burger.IsAdvBurger() == 0 && save.GetBurgerLevel(burger.Id()) >= 50;
    }));
}

void AchievementInstance::HandleBurgerMaxLevelAchieve() {
    const BigInteger burgers = BurgersAtLevel50();
    const BigInteger counted = Record(AchievementType::Total50LevelBurgerCount).Count();
    // Only the difference is added, so repeated calls do not count a burger twice: with 3 counted
    // and 5 found, 2 are added. If fewer are found than counted, the counter stays.
    if (burgers > counted) _AddAchievementCount(AchievementType::Total50LevelBurgerCount, burgers - counted);
}

void AchievementInstance::_Save(AchievementType type) {
    // Without save data the change stays in memory and nothing is reported.
    if (PersistentDataComponent* save = GameEntry::PersistentData())
        save->SetAchievementData(KeyOf(type), Record(type).ToJson());
}

void AchievementInstance::Fire(AchievementEventType eventType, AchievementType type) {
    framework::EventPool* events = GameEntry::Event();
    if (events == nullptr) return;
    auto* record = framework::ReferencePool::Acquire<AchievementSystemEvent>();
    // Both fields are set each time because a reused record can still carry the values of its last
    // use.
    record->Type = eventType;
    record->Data = type;
    events->Fire(this, record);
}

// ---- Handlers ----

void AchievementInstance::_OnSceneItemEvent(void*, const framework::GameEventArgs& e) {
    using Type = SceneItemEvent::SceneItemEventType;
    const Type type = static_cast<const SceneItemEvent&>(e).EventType;
    // The three unlock kinds count a passed level and a workstation together, while the
    // OpenWorkStation event raises only the workstation counter.
    if (type != Type::UnlockByCoins && type != Type::UnlockByDiamond && type != Type::UnlockByAd) return;
    _AddAchievementCount(AchievementType::TotalPassLevelCount, 1);
    _AddAchievementCount(AchievementType::TotalUnlockWorkStationCount, 1);
}

void AchievementInstance::_OnGiftBoughtEvent(void*, const framework::GameEventArgs&) {
    // A counter of 1 blocks further gifts, whether it came from an earlier event or from the
    // back-fill.
    if (Record(AchievementType::TotalGetFreshCount).Count() != 1)
        _AddAchievementCount(AchievementType::TotalGetFreshCount, 1);
}

void AchievementInstance::_OnGuideSystemToGameEvent(void*, const framework::GameEventArgs&) {
    _AddAchievementCount(AchievementType::TotalPassGuideCount, 1);
}

void AchievementInstance::_OnAchievementSystemEvent(void*, const framework::GameEventArgs& e) {
    const auto& event = static_cast<const AchievementSystemEvent&>(e);
    const auto wrongData = [&] {
        framework::Log::Warning("Achievement event {0} carries no data of its kind; nothing is counted.",
                                static_cast<int>(event.Type));
    };
    switch (event.Type) {
    case AchievementEventType::OpenWorkStation:
        _AddAchievementCount(AchievementType::TotalUnlockWorkStationCount, 1);
        break;
    case AchievementEventType::CustomerLeave: {
        // The pointer form of any_cast gives null for empty or differently typed Data instead of
        // throwing. The type must match exactly: an int sent with GetCoin is not taken as a
        // BigInteger.
        const auto* customer = std::any_cast<LeavingCustomer>(&event.Data);
        if (customer == nullptr) return wrongData();
        // An ordinary customer is skipped silently; a VIP without a row gets the warning.
        if (!customer->IsVip) break;
        if (customer->Row == nullptr) return wrongData();
        const AchievementType type = TypeAt(_VipCustomerTypes, customer->Row->AchieveNum(), "VIP customer number");
        if (type != AchievementType::None) _AddAchievementCount(type, 1);
        break;
    }
    case AchievementEventType::ClickFlag: _AddAchievementCount(AchievementType::TotalGermanFlagClickCount, 1); break;
    case AchievementEventType::EarningAdded: {
        const auto* earning = std::any_cast<Pair<int, int>>(&event.Data);
        if (earning == nullptr) return wrongData();
        // The minutes are what is counted: the pair (2, 30) adds 30 to the X2 counter. Multiples
        // other than 2 and 5 add nothing and are not logged.
        if (earning->First() == 2) _AddAchievementCount(AchievementType::TotalX2AdSpeedUpCount, earning->Second());
        if (earning->First() == 5) _AddAchievementCount(AchievementType::TotalX5AdSpeedUpCount, earning->Second());
        break;
    }
    case AchievementEventType::GetCoin:
    case AchievementEventType::GetDiamond: {
        const auto* gain = std::any_cast<BigInteger>(&event.Data);
        if (gain == nullptr) return wrongData();
        _AddAchievementCount(event.Type == AchievementEventType::GetCoin ? AchievementType::TotalGetCoinCount
                                                                         : AchievementType::TotalGetDiamondCount,
                             *gain);
        break;
    }
    // The instance receives the notices it fires itself. Counting anything here could fire them
    // again without end.
    case AchievementEventType::NewAchievementLevel:
    case AchievementEventType::RefreshAchievement: break;
    }
}

}  // namespace Quillory

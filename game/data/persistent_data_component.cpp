// The save-data component's caches, write-through and the rules of its named getters and setters.
#include "game/data/persistent_data_component.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/data_table_component.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "game/core/game_entry.h"
#include "game/data/achievement_events.h"
#include "game/data/data_table_extension.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_param.h"
#include "game/data/dr_scene.h"
#include "game/data/save_keys.h"
#include "game/data/table_lookup.h"
#include "game/host/mobile_sdk_component.h"

namespace Quillory {
namespace {

// The format comes in at run time, so fmt can't check it while compiling. A key that asks for more
// items than are passed throws fmt::format_error when the key is built.
template <class... Args>
std::string Key(const char* format, const Args&... args) {
    return fmt::format(fmt::runtime(format), args...);
}

// Item `index` of the parameter "Defalut_Resource" as an int; none (logged) when it has no such int.
std::optional<int> DefaultResource(const DRParam& param, std::size_t index) {
    // The items are views, so the parameter's text must outlive them. GetCoinCount asks for item 0
    // and GetDiamondCount for item 1: a value of "100,20" gives 100 coins and 20 diamonds, while
    // "100" gives 100 coins and a logged warning for the diamonds.
    const std::vector<std::string_view> items = SplitCell(param.Value(), ',');
    try {
        if (index < items.size()) return ParseIntCell(items[index]);
        framework::Log::Warning("Parameter 'Defalut_Resource' value '{0}' has no item {1}.", param.Value(), index);
    } catch (const std::invalid_argument& e) {
        framework::Log::Warning("Parameter 'Defalut_Resource' value '{0}' item {1}: {2}.", param.Value(), index,
                                e.what());
    }
    return std::nullopt;
}

// These names become part of the save key of a task line, through GetCurrentTaskId and
// SetCurrentTaskId. Changing one would leave the players' saved task ids under the old key, and
// they would start again from 0.
std::string TaskTypeName(TaskType type) {
    switch (type) {
    case TaskType::PlayerLevelTask: return "PlayerLevelTask";
    case TaskType::FunctionLevelTask: return "FunctionLevelTask";
    case TaskType::BurgerLevelTask: return "BurgerLevelTask";
    case TaskType::SpecialTask: return "SpecialTask";
    }
    // An undeclared value is named by its number.
    return std::to_string(static_cast<int>(type));
}

}  // namespace

// ---- Generic access ----

int PersistentDataComponent::GetIntValue(const std::string& key, int defaultValue) {
    // The cache answers first, so the store is read at most once per key until Remove or Clear
    // drops the entry.
    if (auto it = m_CachedIntData.find(key); it != m_CachedIntData.end()) return it->second;
    const int value = m_Store.GetInt(key, defaultValue);
    // The default is cached too when the store has no value. A later call with another default
    // then gets this first one, and Synchronize writes it to the store.
    m_CachedIntData[key] = value;
    return value;
}

bool PersistentDataComponent::GetBoolValue(const std::string& key, bool defaultValue) {
    if (auto it = m_CachedBoolData.find(key); it != m_CachedBoolData.end()) return it->second;
    // Bools are kept in the store as ints, 1 or 0, and any other number than 0 reads as true.
    // Filling the cache here leaves m_BoolDataVersion alone, because no value changes by being
    // read.
    const bool value = m_Store.GetInt(key, defaultValue ? 1 : 0) != 0;
    m_CachedBoolData[key] = value;
    return value;
}

float PersistentDataComponent::GetFloatValue(const std::string& key, float defaultValue) {
    if (auto it = m_CachedFloatData.find(key); it != m_CachedFloatData.end()) return it->second;
    const float value = m_Store.GetFloat(key, defaultValue);
    m_CachedFloatData[key] = value;
    return value;
}

std::optional<std::string> PersistentDataComponent::GetStringValue(const std::string& key) {
    if (const std::string* value = CachedString(key)) return *value;
    return std::nullopt;
}

// Returns a pointer into the string cache, which spares the readers of amounts and moments a copy.
// It is good only until the key is set anew, removed or cleared. Unlike the int, bool and float
// getters, an absent key is not cached, so the store is asked again next time.
const std::string* PersistentDataComponent::CachedString(const std::string& key) {
    if (auto it = m_CachedStringData.find(key); it != m_CachedStringData.end()) return &it->second;
    std::optional<std::string> value = m_Store.GetString(key);
    if (!value) return nullptr;
    return &(m_CachedStringData[key] = std::move(*value));
}

void PersistentDataComponent::SetIntValue(const std::string& key, int value, bool onlyInMemory) {
    // The entry is overwritten in place, so the pointers held by IntEntry for the player level and
    // the current level see the new value without being reset.
    m_CachedIntData[key] = value;
    if (onlyInMemory)
        AddOnlyInMemoryKey(key);
    else
        m_Store.SetInt(key, value);
}

void PersistentDataComponent::SetBoolValue(const std::string& key, bool value, bool onlyInMemory) {
    if (onlyInMemory)
        AddOnlyInMemoryKey(key);
    else
        m_Store.SetInt(key, value ? 1 : 0);
    m_CachedBoolData[key] = value;
    // The new version makes WorkStationIsUnlock and UnlockedStations read their flags again. Every
    // change to the bool cache has to advance it, or they would go on answering with the old
    // state.
    ++m_BoolDataVersion;
}

void PersistentDataComponent::SetFloatValue(const std::string& key, int value, bool onlyInMemory) {
    if (onlyInMemory)
        AddOnlyInMemoryKey(key);
    else
        m_Store.SetFloat(key, static_cast<float>(value));
    m_CachedFloatData[key] = static_cast<float>(value);
}

void PersistentDataComponent::SetStringValue(const std::string& key, const std::string& value, bool onlyInMemory) {
    if (onlyInMemory)
        AddOnlyInMemoryKey(key);
    else
        m_Store.SetString(key, value);
    m_CachedStringData[key] = value;
}

// Asks the store alone: a value set with onlyInMemory is not found here, though the getters return
// it.
bool PersistentDataComponent::HasKey(const std::string& key) const { return m_Store.HasKey(key); }

bool PersistentDataComponent::OnlyCachedInMemory(const std::string& key) const {
    return std::find(m_OnlyInMemoryKeys.begin(), m_OnlyInMemoryKeys.end(), key) != m_OnlyInMemoryKeys.end();
}

// The mark stays on the key until Remove or Clear takes it off, and Synchronize passes over the
// key for that long. The check keeps each key in the list once.
void PersistentDataComponent::AddOnlyInMemoryKey(const std::string& key) {
    if (!OnlyCachedInMemory(key)) m_OnlyInMemoryKeys.push_back(key);
}

void PersistentDataComponent::Remove(const std::string& key) {
    // Both pointers lead into m_CachedIntData, and the key may be the one they stand for. They are
    // dropped before the erase, whichever key is removed, and IntEntry finds them again on the
    // next read.
    m_PlayerLevelEntry = nullptr;
    m_CurrentLevelEntry = nullptr;
    m_CachedIntData.erase(key);
    m_CachedBoolData.erase(key);
    ++m_BoolDataVersion;
    m_CachedFloatData.erase(key);
    m_CachedStringData.erase(key);
    // Without this, a key set again later as a lasting value would still be skipped by
    // Synchronize.
    std::erase(m_OnlyInMemoryKeys, key);
    if (m_Store.HasKey(key)) m_Store.DeleteKey(key);
}

// The setters have already written lasting values through, so this mainly adds the defaults that
// the getters cached. Keys marked as memory-only are left out in all four caches. The store's Save
// is called only when `abnormal` is set.
void PersistentDataComponent::Synchronize(bool abnormal) {
    for (const auto& [key, value] : m_CachedIntData)
        if (!OnlyCachedInMemory(key)) m_Store.SetInt(key, value);
    for (const auto& [key, value] : m_CachedBoolData)
        if (!OnlyCachedInMemory(key)) m_Store.SetInt(key, value ? 1 : 0);
    for (const auto& [key, value] : m_CachedFloatData)
        if (!OnlyCachedInMemory(key)) m_Store.SetFloat(key, value);
    for (const auto& [key, value] : m_CachedStringData)
        if (!OnlyCachedInMemory(key)) m_Store.SetString(key, value);
    if (abnormal) m_Store.Save();
}

// Everything is dropped in step with the store, and the level pointers go first because clearing
// the int cache destroys what they point to. The work station records stay, but the new version
// makes them read their flags again, which are then absent and so locked.
void PersistentDataComponent::Clear() {
    m_PlayerLevelEntry = nullptr;
    m_CurrentLevelEntry = nullptr;
    m_CachedIntData.clear();
    m_CachedBoolData.clear();
    ++m_BoolDataVersion;
    m_CachedFloatData.clear();
    m_CachedStringData.clear();
    m_OnlyInMemoryKeys.clear();
    m_Store.DeleteAll();
}

// Goes past the bool cache in both directions: this reads what the store holds now, and
// SaveStoreBool writes there without touching the cached value or the version.
bool PersistentDataComponent::GetStoreBool(const std::string& key, bool defaultValue) const {
    return m_Store.GetInt(key, defaultValue ? 1 : 0) != 0;
}

void PersistentDataComponent::SaveStoreBool(const std::string& key, bool value) { m_Store.SetInt(key, value ? 1 : 0); }

// ---- Helpers ----

void PersistentDataComponent::ReportBadValue(const std::string& key, const std::string& text, std::string_view cause) {
    // Getters may run again and again over the same bad text, so each key is reported only the
    // first time.
    if (!m_ReportedBadKeys.insert(key).second) return;
    // A long text (an edited amount of thousands of digits) is quoted by its start and its length.
    constexpr std::size_t kQuotedLimit = 40;
    // A text of 40 characters is quoted whole. One of 41 shows its first 40, then "... (41
    // characters)".
    const std::string shown = text.size() <= kQuotedLimit
                                  ? "'" + text + "'"
                                  : fmt::format("'{}...' ({} characters)", text.substr(0, kQuotedLimit), text.size());
    framework::Log::Error("Saved value {0} of key '{1}' can not be read ({2}); it is read as absent and kept.", shown,
                          key, cause);
}

// 0 stands for the scene being played, so values are saved under its real id and not under 0. Only
// the methods that call this accept 0 that way; the lock, ad count and box reward methods use the
// id as given.
int PersistentDataComponent::SceneOrCurrent(int sceneId) { return sceneId == 0 ? GetCurrentLevel() : sceneId; }

// Builds each key text once per format and number and then hands out the kept string, because
// these getters are called often. try_emplace adds an empty string for a new pair, which is filled
// just below. Keys with two numbers go through Key instead.
const std::string& PersistentDataComponent::NumberedKey(const char* format, int number) {
    auto [it, added] = m_NumberedKeys.try_emplace({format, number});
    if (added) it->second = Key(format, number);
    return it->second;
}

void PersistentDataComponent::SaveMoment(const std::string& key) {
    // ReadMoment parses with the same kDateFormat. If the two differed, every saved moment would
    // be reported as bad and read as absent.
    SetStringValue(key, engine::Clock::Now().Format(kDateFormat));
}

std::optional<engine::DateTime> PersistentDataComponent::ReadMoment(const std::string& key) {
    const std::string* text = CachedString(key);
    if (text == nullptr) return std::nullopt;
    // One moment is remembered, by its text and not by its key. A changed text misses by itself,
    // so no setter needs to reset it, and two keys with equal text can share the result.
    if (m_LastMoment && m_LastMoment->First() == *text) return m_LastMoment->Second();
    std::optional<engine::DateTime> moment = engine::DateTime::Parse(*text, kDateFormat);
    if (moment)
        m_LastMoment.emplace(*text, *moment);
    else
        ReportBadValue(key, *text, fmt::format("not a moment in the form {}", kDateFormat));
    return moment;
}

// `text` is the whole saved value and serves only the report, while `countText` is the item to
// parse.
std::optional<int> PersistentDataComponent::ReadDayCount(const std::string& key, std::string_view countText,
                                                         const std::string& text) {
    try {
        return ParseIntCell(countText);
    } catch (const std::invalid_argument& e) {
        ReportBadValue(key, text, fmt::format("count: {}", e.what()));
        return std::nullopt;
    }
}

// A "{0},{1}" day counter whose day item is compared as text with today in `dayFormat`.
int PersistentDataComponent::DayCounter(const std::string& key, std::size_t dayItem, const char* dayFormat) {
    // The local copy must live to the end of the method, since the items below are views into it.
    const std::optional<std::string> text = GetStringValue(key);
    if (!text) return 0;
    const std::vector<std::string_view> items = SplitCell(*text, ',');
    if (items.size() != 2) {
        ReportBadValue(key, *text, "not two items joined by ','");
        return 0;
    }
    // Another day's count is void, so the counter falls back to 0 without anything being written.
    // The comparison is by text, so the setter must use the same day format and item order as its
    // reader.
    if (items[dayItem] != engine::Clock::Now().Format(dayFormat)) return 0;
    // With two items, 1 - dayItem is the other one. For BuyCoins the day is item 1, so "3,"
    // followed by today gives item 0, which is 3.
    return ReadDayCount(key, items[1 - dayItem], *text).value_or(0);
}

// ---- Balances ----

void PersistentDataComponent::ReportGain(AchievementEventType type, const BigInteger& gain) {
    framework::EventPool* events = GameEntry::Event();
    // Checked before a record is acquired, so none is taken from the pool when there is nothing to
    // fire it.
    if (events == nullptr) return;
    auto* record = framework::ReferencePool::Acquire<AchievementSystemEvent>();
    // Records are reused with their old contents, so both the type and the data are set each time.
    record->Type = type;
    record->Data = gain;
    events->Fire(this, record);
}

std::optional<BigInteger> PersistentDataComponent::ReadAmount(const std::string& key) {
    const std::string* text = CachedString(key);
    if (text == nullptr) return std::nullopt;
    // The parsed amount is used only while its text equals the saved one. SetStringValue, Remove
    // and Clear therefore need not know of this cache, and a long number is parsed once per
    // change.
    if (const auto parsed = m_ParsedAmounts.find(key);
        parsed != m_ParsedAmounts.end() && parsed->second.First() == *text)
        return parsed->second.Second();
    try {
        // A text that is no number, or a number too large for BigInteger, throws. Both are
        // reported and read as absent, so GetCoinCount falls back to the default balance and
        // GetScore to 0, and the saved text is kept.
        BigInteger amount(*text);
        m_ParsedAmounts.insert_or_assign(key, Pair<std::string, BigInteger>(*text, amount));
        return amount;
    } catch (const BigIntegerException& e) {
        ReportBadValue(key, *text, e.what());
    } catch (const std::out_of_range& e) {
        ReportBadValue(key, *text, e.what());
    }
    return std::nullopt;
}

// Gives nothing when the sum is too large for BigInteger. The callers then save nothing and return
// false, so the balance keeps its last good value. Only the digit count of a long number is
// logged.
std::optional<BigInteger> PersistentDataComponent::CheckedSum(const std::string& key, const BigInteger& amount,
                                                              const BigInteger& diff) {
    try {
        return amount + diff;
    } catch (const std::out_of_range& e) {
        framework::Log::Error("'{0}' of {1} digits plus {2} is refused ({3}); it stays as it is.", key, amount.Length(),
                              diff.Length() > 20 ? fmt::format("{} digits", diff.Length()) : diff.ToString(), e.what());
        return std::nullopt;
    }
}

BigInteger PersistentDataComponent::GetCoinCount() {
    // Until a balance is saved, the parameter's coins are returned without being stored, so a
    // changed parameter still reaches players who have no saved balance.
    if (std::optional<BigInteger> saved = ReadAmount(SaveKeys::CoinCount)) return std::move(*saved);
    if (const DRParam* param = FindParam("Defalut_Resource")) return DefaultResource(*param, 0).value_or(0);
    return 0;
}

void PersistentDataComponent::SetCoinCount(const BigInteger& count) {
    // The gain must be taken before the new text is saved, as GetCoinCount reads that same key.
    // Going from 100 to 130 reports 30; going from 130 to 90 reports nothing.
    const BigInteger gain = count - GetCoinCount();
    if (gain > 0) ReportGain(AchievementEventType::GetCoin, gain);
    SetStringValue(SaveKeys::CoinCount, count.ToString());
}

// A negative diff lowers the balance and reports no gain. False means only that the sum was
// refused and nothing was changed.
bool PersistentDataComponent::AddCoinCount(const BigInteger& diff) {
    const std::optional<BigInteger> sum = CheckedSum(SaveKeys::CoinCount, GetCoinCount(), diff);
    if (sum) SetCoinCount(*sum);
    return sum.has_value();
}

// Saves the balance without reporting a gain, so that setting it back or restoring it does not
// count for the achievements as SetCoinCount would.
void PersistentDataComponent::ResetCoinCount(const BigInteger& count) {
    SetStringValue(SaveKeys::CoinCount, count.ToString());
}

BigInteger PersistentDataComponent::GetScore() { return ReadAmount(SaveKeys::TotalScore).value_or(0); }

void PersistentDataComponent::SetScore(const BigInteger& score) {
    SetStringValue(SaveKeys::TotalScore, score.ToString());
}

bool PersistentDataComponent::AddScore(const BigInteger& diff) {
    const std::optional<BigInteger> sum = CheckedSum(SaveKeys::TotalScore, GetScore(), diff);
    if (sum) SetScore(*sum);
    return sum.has_value();
}

int PersistentDataComponent::GetDiamondCount() {
    // -1 can't be a real balance, since SetDiamondCount saves nothing below 0. Because it is
    // cached here and Synchronize may store it, a saved -1 has to mean the same as no value.
    const int value = GetIntValue(SaveKeys::DiamondCount, -1);
    if (value >= 0) return value;
    // The new player's marker -1 (kept as the stored default): the parameter's diamonds, else none.
    const DRParam* param = FindParam("Defalut_Resource");
    return std::max(param ? DefaultResource(*param, 1).value_or(0) : 0, 0);
}

void PersistentDataComponent::SetDiamondCount(int count) {
    if (count < 0) {
        framework::Log::Warning("A diamond balance of {0} is saved as 0.", count);
        count = 0;
    }
    // The old balance is read before the new one is saved. For a new player it is the parameter's
    // amount: with 20 diamonds by default, a first set to 50 reports 30.
    const std::int64_t gain = std::int64_t{count} - GetDiamondCount();
    if (gain > 0) ReportGain(AchievementEventType::GetDiamond, BigInteger(gain));
    SetIntValue(SaveKeys::DiamondCount, count);
}

void PersistentDataComponent::AddDiamondCount(const BigInteger& diff) {
    // Summed as BigInteger so that neither a large diff nor the int limit can overflow.
    const BigInteger sum = BigInteger(GetDiamondCount()) + diff;
    const BigInteger most = std::numeric_limits<int>::max();
    // Unlike coins, the sum is clamped and not refused: 10 plus -25 gives 0, and 2147483640 plus
    // 100 gives 2147483647. After the clamp it fits ToInt.
    SetDiamondCount(sum < 0 ? 0 : (sum > most ? most : sum).ToInt());
}

// Keeps a pointer to the cached int so that frequent reads skip the key lookup. This holds only if
// the map keeps the addresses of its elements while other keys are added, and if whoever erases
// entries resets the pointer, as Remove and Clear do.
int PersistentDataComponent::IntEntry(int*& entry, const char* key, int defaultValue) {
    if (entry == nullptr) {
        // Called for its side effect: it puts the value or the default into the cache, so the find
        // on the next line can't miss.
        GetIntValue(key, defaultValue);
        entry = &m_CachedIntData.find(key)->second;
    }
    return *entry;
}

int PersistentDataComponent::GetPlayerLevel() { return IntEntry(m_PlayerLevelEntry, SaveKeys::PlayerLevel, 0); }

void PersistentDataComponent::SetPlayerLevel(int level) {
    SetIntValue(SaveKeys::PlayerLevel, level);
    // The host learns every new level (as decimal text).
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK()) sdk->SendPlayerLevelMessage(std::to_string(level));
}

int PersistentDataComponent::GetCurrentLevel() { return IntEntry(m_CurrentLevelEntry, SaveKeys::CurrentLevel, 1); }
void PersistentDataComponent::SetCurrentLevel(int levelId) { SetIntValue(SaveKeys::CurrentLevel, levelId); }

// ---- Scenes ----

bool PersistentDataComponent::GetLevelLockState(int levelId, bool defaultValue) {
    // True means locked. Level 1 is open whatever is saved for it.
    if (levelId == 1) return false;
    return GetBoolValue(NumberedKey(SaveKeys::LevelLock, levelId), defaultValue);
}

void PersistentDataComponent::SetLevelLockState(int levelId, bool value) {
    SetBoolValue(NumberedKey(SaveKeys::LevelLock, levelId), value);
}

std::vector<int> PersistentDataComponent::GetUnlockLevels(const std::optional<std::vector<int>>& levelIds) {
    // The ids of the table are gathered even when the caller passes its own list, because the
    // lowest of them decides which scene is open without a saved flag.
    std::vector<int> sceneIds;
    if (const auto* table = Table<DRScene>())
        for (const DRScene& scene : *table) sceneIds.push_back(scene.Id());
    // The first scene (the lowest id) is always unlocked; without a scene table none is.
    const bool hasScenes = !sceneIds.empty();
    const int first = hasScenes ? *std::min_element(sceneIds.begin(), sceneIds.end()) : 0;
    std::vector<int> unlocked;
    // A scene with no saved flag counts as locked. With scenes 1, 2 and 3 and a saved false for 2,
    // the result is 1 and 2. The order is that of the list walked through.
    for (int id : levelIds ? *levelIds : sceneIds)
        if ((hasScenes && id == first) || !GetLevelLockState(id, true)) unlocked.push_back(id);
    return unlocked;
}

int PersistentDataComponent::GetMaxUnlockLevelId() {
    const auto* table = Table<DRScene>();
    if (!table) return 0;
    const std::vector<const DRScene*> scenes = table->GetAllDataRows();
    // Walks from the back and returns the first open scene, so the result is the highest id only
    // while the rows come in ascending order. 0 means that none is open or that there is no table.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it)
        if (!GetLevelLockState((*it)->Id(), true)) return (*it)->Id();
    return 0;
}

int PersistentDataComponent::GetWatchUnlockAdCount(int sceneId) {
    return GetIntValue(NumberedKey(SaveKeys::WatchUnlockAdCount, sceneId), 0);
}
void PersistentDataComponent::SetWatchUnlockAdCount(int cnt, int sceneId) {
    SetIntValue(NumberedKey(SaveKeys::WatchUnlockAdCount, sceneId), cnt);
}
bool PersistentDataComponent::CanUnlockByDiamondFlag(int sceneId) {
    return GetBoolValue(NumberedKey(SaveKeys::KnowCanUnlockByDiamond, sceneId), false);
}
// Only ever sets the flag to true; no method here but Remove, Clear or a plain SetBoolValue on the
// key takes it back. The ad flag and the box rewards work the same way.
void PersistentDataComponent::SetCanUnlockByDiamondFlag(int sceneId) {
    SetBoolValue(NumberedKey(SaveKeys::KnowCanUnlockByDiamond, sceneId), true);
}
bool PersistentDataComponent::CanUnlcokByAdFlag(int sceneId) {
    return GetBoolValue(NumberedKey(SaveKeys::KnowCanUnlockByAd, sceneId), false);
}
void PersistentDataComponent::SetCanUnlockByAdFlag(int sceneId) {
    SetBoolValue(NumberedKey(SaveKeys::KnowCanUnlockByAd, sceneId), true);
}
bool PersistentDataComponent::GotBoxReward(TreasureType flag, int sceneId) {
    return GetBoolValue(Key(SaveKeys::BoxReward, static_cast<int>(flag), sceneId), false);
}
void PersistentDataComponent::SetBoxReward(TreasureType flag, int sceneId) {
    SetBoolValue(Key(SaveKeys::BoxReward, static_cast<int>(flag), sceneId), true);
}

// ---- Work stations ----

PersistentDataComponent::WorkStationStatus& PersistentDataComponent::WorkStationStatusOf(int stationIndex,
                                                                                         int sceneId) {
    // m_StationScene remembers the scene used last, so repeated calls for one scene skip the
    // search. The size check covers the start, when the list is still empty.
    if (m_StationScene >= m_WorkStationStatus.size() || m_WorkStationStatus[m_StationScene].SceneId != sceneId)
        m_StationScene = StationSceneIndex(sceneId);
    std::vector<WorkStationStatus>& stations = m_WorkStationStatus[m_StationScene].Stations;
    const auto index = static_cast<std::size_t>(stationIndex);
    // An empty key marks a slot that was only made to fill the gap below a higher index.
    if (index >= stations.size() || stations[index].Key.empty()) return AddWorkStationStatus(stationIndex, sceneId);
    return stations[index];
}

// Returns an index and not a reference, because adding a scene may move the others in memory.
std::size_t PersistentDataComponent::StationSceneIndex(int sceneId) {
    for (std::size_t i = 0; i < m_WorkStationStatus.size(); ++i)
        if (m_WorkStationStatus[i].SceneId == sceneId) return i;
    m_WorkStationStatus.emplace_back().SceneId = sceneId;
    return m_WorkStationStatus.size() - 1;
}

// Works on the scene that m_StationScene selects, so WorkStationStatusOf must have set that to
// `sceneId` first.
PersistentDataComponent::WorkStationStatus& PersistentDataComponent::AddWorkStationStatus(int stationIndex,
                                                                                          int sceneId) {
    std::vector<WorkStationStatus>& stations = m_WorkStationStatus[m_StationScene].Stations;
    const auto index = static_cast<std::size_t>(stationIndex);
    // Asking for station 3 first makes slots 0 to 3, and only slot 3 gets its key. The others are
    // filled when they are asked for.
    if (index >= stations.size()) stations.resize(index + 1);
    stations[index].Key = Key(SaveKeys::WorkStationStatus, stationIndex, sceneId);
    return stations[index];
}

bool PersistentDataComponent::WorkStationIsUnlock(int stationIndex, int sceneId) {
    if (stationIndex == 0) return true;
    // A negative index can't have a slot in the list, so its flag is read by a freshly built key.
    if (stationIndex < 0) return GetBoolValue(Key(SaveKeys::WorkStationStatus, stationIndex, sceneId), false);
    WorkStationStatus& status = WorkStationStatusOf(stationIndex, sceneId);
    // The flag is looked up again only after some bool has changed since the last look. Any bool
    // key advances the version, so this may read more often than needed but misses no change made
    // through the setters.
    if (status.Version != m_BoolDataVersion) {
        status.Unlocked = GetBoolValue(status.Key, false);
        status.Version = m_BoolDataVersion;
    }
    return status.Unlocked;
}

std::uint32_t PersistentDataComponent::UnlockedStations(int sceneId, int count) {
    // Each station takes one bit of a 32-bit mask, and shifting by 32 or more would be undefined.
    // Stations from 32 on are left out.
    count = std::clamp(count, 0, 32);
    if (m_StationScene >= m_WorkStationStatus.size() || m_WorkStationStatus[m_StationScene].SceneId != sceneId)
        m_StationScene = StationSceneIndex(sceneId);
    // The kept mask fits only if no bool has changed and the same number of stations is asked for.
    if (const SceneStations& known = m_WorkStationStatus[m_StationScene];
        known.MaskVersion == m_BoolDataVersion && known.MaskCount == count)
        return known.Mask;
    std::uint32_t mask = 0;
    // With 4 stations of which 0 and 2 are open, the mask is 1 + 4 = 5. Station 0 is open by rule,
    // so bit 0 is set whenever count is at least 1.
    for (int i = 0; i < count; ++i)
        if (WorkStationIsUnlock(i, sceneId)) mask |= std::uint32_t{1} << i;
    SceneStations& scene = m_WorkStationStatus[m_StationScene];
    scene.Mask = mask;
    scene.MaskCount = count;
    scene.MaskVersion = m_BoolDataVersion;
    return mask;
}

bool PersistentDataComponent::WorkStationCanUnlock(int stationIndex, int sceneId) {
    // Station 0 is open from the start, so asking whether it can be unlocked is a caller's error.
    // UnlockWorkStation answers for 0 before it gets here.
    if (stationIndex == 0) throw std::invalid_argument("Invalid station index");
    if (WorkStationIsUnlock(stationIndex, sceneId)) return false;
    if (stationIndex < 0) return false;
    // The station's index picks its burger in the scene's list, and that burger's level
    // requirement is the station's. An index past the end of the list can't be unlocked.
    const std::vector<const DRBurger*> burgers = DRBurger::StationBurgers(sceneId);
    return static_cast<std::size_t>(stationIndex) < burgers.size() &&
           GetPlayerLevel() >= burgers[static_cast<std::size_t>(stationIndex)]->NeedPlayerLevel();
}

bool PersistentDataComponent::UnlockWorkStation(int stationIndex, int sceneId) {
    if (stationIndex == 0) return true;
    // False also covers a station that is open already, so true for any station but 0 means that
    // this call opened it.
    if (!WorkStationCanUnlock(stationIndex, sceneId)) return false;
    // SetBoolValue advances the version, so the station's cached state and the scene's mask are
    // read anew on the next call.
    SetBoolValue(WorkStationStatusOf(stationIndex, sceneId).Key, true);
    return true;
}

// ---- Burgers and upgrade lines ----

int PersistentDataComponent::GetBurgerLevel(int burgerId) {
    // A burger never saved is at level 1, while the price, speed and customer lines below start at
    // 0.
    return GetIntValue(NumberedKey(SaveKeys::BurgerLevel, burgerId), 1);
}
void PersistentDataComponent::SetBurgerLevel(int burgerId, int level) {
    SetIntValue(NumberedKey(SaveKeys::BurgerLevel, burgerId), level);
}
int PersistentDataComponent::GetBurgerPriceLevel(int sceneId) {
    return GetIntValue(NumberedKey(SaveKeys::UpgradePriceLevel, SceneOrCurrent(sceneId)), 0);
}
void PersistentDataComponent::SetBurgerPriceLevel(int level, int sceneId) {
    SetIntValue(NumberedKey(SaveKeys::UpgradePriceLevel, SceneOrCurrent(sceneId)), level);
}
int PersistentDataComponent::GetSpeedLevel(int sceneId) {
    return GetIntValue(NumberedKey(SaveKeys::UpgradeSpeedLevel, SceneOrCurrent(sceneId)), 0);
}
void PersistentDataComponent::SetSpeedLevel(int level, int sceneId) {
    SetIntValue(NumberedKey(SaveKeys::UpgradeSpeedLevel, SceneOrCurrent(sceneId)), level);
}
int PersistentDataComponent::GetCustomerUpgradeLevel(int sceneId) {
    return GetIntValue(NumberedKey(SaveKeys::CustomerUpgradeLevel, SceneOrCurrent(sceneId)), 0);
}
void PersistentDataComponent::SetCustomerUpgradeLevel(int level, int sceneId) {
    SetIntValue(NumberedKey(SaveKeys::CustomerUpgradeLevel, SceneOrCurrent(sceneId)), level);
}
bool PersistentDataComponent::AdvBurgerShown(int burgerId) {
    return GetBoolValue(NumberedKey(SaveKeys::AdvBurgerShown, burgerId), false);
}
void PersistentDataComponent::SetAdvBurgerShown(int burgerId) {
    SetBoolValue(NumberedKey(SaveKeys::AdvBurgerShown, burgerId), true);
}
bool PersistentDataComponent::VipShown(int customerId) {
    return GetBoolValue(NumberedKey(SaveKeys::VipShown, customerId), false);
}
void PersistentDataComponent::SetVipShown(int customerId) {
    SetBoolValue(NumberedKey(SaveKeys::VipShown, customerId), true);
}

// ---- Bosses and tools ----

int PersistentDataComponent::GetPrevBossId(int sceneId) {
    return GetIntValue(NumberedKey(SaveKeys::SceneBoss, SceneOrCurrent(sceneId)), 0);
}
void PersistentDataComponent::SetPrevBossId(int bossId, int sceneId) {
    SetIntValue(NumberedKey(SaveKeys::SceneBoss, SceneOrCurrent(sceneId)), bossId);
}
bool PersistentDataComponent::HasBossTime() { return GetStringValue(SaveKeys::BossTime).has_value(); }
void PersistentDataComponent::SetPrevBossTime() { SaveMoment(SaveKeys::BossTime); }
engine::DateTime PersistentDataComponent::GetPrevBossTime() {
    // With no readable moment this gives the earliest one, so any waiting time measured from it
    // has long passed.
    return ReadMoment(SaveKeys::BossTime).value_or(engine::DateTime::MinValue());
}
int PersistentDataComponent::GetPropertyCount(PropertyType type) {
    return GetIntValue(Key(SaveKeys::Property, static_cast<int>(type)), 0);
}
void PersistentDataComponent::SetPropertyCount(PropertyType type, int cnt) {
    SetIntValue(Key(SaveKeys::Property, static_cast<int>(type)), cnt);
}

// ---- Shop and boosts ----

int PersistentDataComponent::GetSuperBurgerLevel() { return GetIntValue(SaveKeys::SuperBurgerLevel, 1); }
void PersistentDataComponent::SetSuperBurgerLevel(int level) { SetIntValue(SaveKeys::SuperBurgerLevel, level); }
int PersistentDataComponent::GetVipLevel() { return GetIntValue(SaveKeys::VipCustomerLevel, 1); }
void PersistentDataComponent::SetVipLevel(int level) { SetIntValue(SaveKeys::VipCustomerLevel, level); }

// Id and start moment belong together: GetEarningData gives nothing if either is missing. Id 0
// means that no earning is running.
void PersistentDataComponent::SetEarningData(int earningId) {
    SaveMoment(SaveKeys::EarningSetTime);
    SetIntValue(SaveKeys::EarningId, earningId);
}

std::shared_ptr<ObjectPair> PersistentDataComponent::GetEarningData() {
    const int id = GetIntValue(SaveKeys::EarningId, 0);
    if (id == 0) return nullptr;
    const std::optional<engine::DateTime> setTime = ReadMoment(SaveKeys::EarningSetTime);
    if (!setTime) return nullptr;
    // First is the id and second the moment it was set. The caller must read them in that order,
    // as the pair itself names neither.
    return std::make_shared<ObjectPair>(id, *setTime);
}

void PersistentDataComponent::SetAdEarning(int seconds, int maxduration) {
    bool running = false;
    // The old start moment has to be read before SaveMoment below replaces it, or the elapsed time
    // would come out as about 0.
    if (const std::optional<engine::DateTime> set = ReadMoment(SaveKeys::AdEarningSetTime)) {
        const double elapsed = (engine::Clock::Now() - *set).TotalSeconds();
        const int duration = GetIntValue(SaveKeys::AdEarningDuration, 0);
        if (duration > elapsed) {
            // Only the time left is carried over, since the start is moved to now. With 600
            // seconds set 200 seconds ago and 300 added, the new duration is 400 + 300 = 700, or
            // 500 if maxduration is 500.
            const int extended = static_cast<int>(duration - elapsed) + seconds;
            SetIntValue(SaveKeys::AdEarningDuration, std::min(extended, maxduration));
            running = true;
        }
    }
    SaveMoment(SaveKeys::AdEarningSetTime);
    if (!running) SetIntValue(SaveKeys::AdEarningDuration, seconds);
    // An ad earning replaces the other kind: with id 0, GetEarningData returns null from here on.
    SetIntValue(SaveKeys::EarningId, 0);
}

std::shared_ptr<ObjectPair> PersistentDataComponent::GetAdEarning() {
    const std::optional<engine::DateTime> setTime = ReadMoment(SaveKeys::AdEarningSetTime);
    if (!setTime) return nullptr;
    // First is the duration in seconds and second the start. The pair is returned even when the
    // time has run out, so the caller has to compare it with the clock.
    return std::make_shared<ObjectPair>(GetIntValue(SaveKeys::AdEarningDuration, 0), *setTime);
}

void PersistentDataComponent::SetFreeDiamondTime() { SaveMoment(SaveKeys::FreeDiamondTime); }
engine::DateTime PersistentDataComponent::GetFreeDiamondTime() {
    return ReadMoment(SaveKeys::FreeDiamondTime).value_or(engine::DateTime::MinValue());
}

int PersistentDataComponent::GotFreeDiamondTimes() {
    const std::string key = SaveKeys::GotFreeDiamondTimes;
    const std::optional<std::string> text = GetStringValue(key);
    // Not read through DayCounter: here an empty text or a wrong number of items gives 0 without a
    // report, and the day is parsed and compared as a date, not as text.
    if (!text || text->empty()) return 0;
    const std::vector<std::string_view> items = SplitCell(*text, ',');
    if (items.size() != 2) return 0;
    const std::optional<engine::DateTime> day = engine::DateTime::Parse(items[0], kDateFormatShort);
    if (!day) {
        ReportBadValue(key, *text, fmt::format("day not in the form {}", kDateFormatShort));
        return 0;
    }
    if (day->Date() != engine::Clock::Now().Date()) return 0;
    return ReadDayCount(key, items[1], *text).value_or(0);
}

void PersistentDataComponent::SetGotFreeDiamondTimes(int times) {
    SetStringValue(SaveKeys::GotFreeDiamondTimes,
                   fmt::format("{0},{1}", engine::Clock::Now().Format(kDateFormatShort), times));
}

int PersistentDataComponent::GetBuyCoinsTimes(bool high) {
    return DayCounter(high ? SaveKeys::BuyCoinsTimesHigh : SaveKeys::BuyCoinsTimesLow, 1, "yyyy/MM/dd");
}

void PersistentDataComponent::BuyCoins(bool high) {
    // GetBuyCoinsTimes gives 0 for another day's value, so the first purchase of a day saves 1 and
    // no separate reset is needed. The count stands before the day, the reverse of the diamond
    // counters.
    const int times = GetBuyCoinsTimes(high) + 1;
    SetStringValue(high ? SaveKeys::BuyCoinsTimesHigh : SaveKeys::BuyCoinsTimesLow,
                   fmt::format("{0},{1}", times, engine::Clock::Now().Format("yyyy/MM/dd")));
}

int PersistentDataComponent::GetBuyDiamondTimes(int number) {
    // The day is item 0 here, in the form that SetBuyDiamondTimes writes. Changing only one of the
    // two would make the count read as 0.
    return DayCounter(Key(SaveKeys::BuyDiamondCount, number), 0, "yyyyMMdd");
}

void PersistentDataComponent::SetBuyDiamondTimes(int number, int count) {
    SetStringValue(Key(SaveKeys::BuyDiamondCount, number),
                   fmt::format("{0},{1}", engine::Clock::Now().Format("yyyyMMdd"), count));
}

int PersistentDataComponent::GetShopLobbyManagerAdTimes() { return GetIntValue(SaveKeys::ShopLobbyManagerAdTimes, 0); }
void PersistentDataComponent::SetShopLobbyManagerAdTimes(int times) {
    SetIntValue(SaveKeys::ShopLobbyManagerAdTimes, times);
}
int PersistentDataComponent::GetShopDutyManagerAdTimes() { return GetIntValue(SaveKeys::ShopDutyManagerAdTimes, 0); }
void PersistentDataComponent::SetShopDutyManagerAdTimes(int times) {
    SetIntValue(SaveKeys::ShopDutyManagerAdTimes, times);
}
bool PersistentDataComponent::GetLobbyFlag() { return GetBoolValue(SaveKeys::LobbyBoughtFlag, false); }
void PersistentDataComponent::SetLobbyFlag(bool value) { SetBoolValue(SaveKeys::LobbyBoughtFlag, value); }
bool PersistentDataComponent::GetDutyFlag() { return GetBoolValue(SaveKeys::DutyBoughtFlag, false); }
void PersistentDataComponent::SetDutyFlag(bool value) { SetBoolValue(SaveKeys::DutyBoughtFlag, value); }
bool PersistentDataComponent::GetNewPlayerGiftFlag() { return GetBoolValue(SaveKeys::NewPlayerGiftFlag, false); }
void PersistentDataComponent::SetNewPlayerGiftFlag(bool value) { SetBoolValue(SaveKeys::NewPlayerGiftFlag, value); }
bool PersistentDataComponent::NoAdFlag() { return GetBoolValue(SaveKeys::NoAdFlag, false); }
void PersistentDataComponent::SetNoAdFlag(bool value) { SetBoolValue(SaveKeys::NoAdFlag, value); }
bool PersistentDataComponent::GetReviewFlag() { return GetBoolValue(SaveKeys::GameReviewed, false); }
void PersistentDataComponent::SetReviewFlag(bool value) { SetBoolValue(SaveKeys::GameReviewed, value); }

// ---- Tasks and achievements ----

int PersistentDataComponent::GetCurrentTaskId(TaskType type) {
    return GetIntValue(Key(SaveKeys::CurrentTaskId, TaskTypeName(type)), 0);
}
void PersistentDataComponent::SetCurrentTaskId(TaskType type, int taskId) {
    SetIntValue(Key(SaveKeys::CurrentTaskId, TaskTypeName(type)), taskId);
}
int PersistentDataComponent::GetVipShownCount() { return GetIntValue(SaveKeys::VipShownCount, 0); }
void PersistentDataComponent::SetVipShownCount(int count) { SetIntValue(SaveKeys::VipShownCount, count); }
int PersistentDataComponent::GetSuperBurgerShownCnt() { return GetIntValue(SaveKeys::SuperBurgerShownCount, 0); }
void PersistentDataComponent::SetSuperBurgerShownCnt(int count) { SetIntValue(SaveKeys::SuperBurgerShownCount, count); }
std::optional<std::string> PersistentDataComponent::GetAchievementData(const std::string& achievementTypeName) {
    // The type name itself is the save key, so it must not equal any other key in the store.
    return GetStringValue(achievementTypeName);
}
void PersistentDataComponent::SetAchievementData(const std::string& achievementTypeName, const std::string& data) {
    SetStringValue(achievementTypeName, data);
}

// ---- Offered without callers ----

bool PersistentDataComponent::IsFirstOpen() { return GetBoolValue(SaveKeys::FirstOpen, true); }
void PersistentDataComponent::SetFirstOpen(bool value) { SetBoolValue(SaveKeys::FirstOpen, value); }
bool PersistentDataComponent::ShouldShowTargetTip() { return GetBoolValue(SaveKeys::ShouldShowTargetTip, false); }
void PersistentDataComponent::SetShouldShowTargetTip(bool value) {
    // Kept in memory only: the value is not written to the store, Synchronize skips it, and after
    // a restart the tip is off again.
    SetBoolValue(SaveKeys::ShouldShowTargetTip, value, true);
}
bool PersistentDataComponent::GetMaterialLockState(int materialId, bool defaultValue) {
    return GetBoolValue(Key(SaveKeys::MaterialLock, materialId), defaultValue);
}
void PersistentDataComponent::SetMaterialLockState(int materialId, bool value) {
    SetBoolValue(Key(SaveKeys::MaterialLock, materialId), value);
}
bool PersistentDataComponent::GetDecorationLockState(int decorationId, bool defaultValue) {
    return GetBoolValue(Key(SaveKeys::DecorationLock, decorationId), defaultValue);
}
void PersistentDataComponent::SetDecorationLockState(int decorationId, bool value) {
    SetBoolValue(Key(SaveKeys::DecorationLock, decorationId), value);
}
int PersistentDataComponent::GetLevelPoints(int levelId) { return GetIntValue(Key(SaveKeys::LevelPoints, levelId), 0); }
void PersistentDataComponent::SetLevelPoints(int levelId, int points) {
    SetIntValue(Key(SaveKeys::LevelPoints, levelId), points);
}
int PersistentDataComponent::GetLevelTargetState(int levelId, int targetId) {
    return GetIntValue(Key(SaveKeys::LevelTargetState, levelId, targetId), 0);
}
int PersistentDataComponent::GetHamburgCountInLevel(int levelId) {
    return GetIntValue(Key(SaveKeys::HamburgCountInLevel, levelId), 0);
}
void PersistentDataComponent::SetHamburgCountInLevel(int levelId, int count) {
    SetIntValue(Key(SaveKeys::HamburgCountInLevel, levelId), count);
}
int PersistentDataComponent::GetLevelHighestScore(int sceneId) {
    return GetIntValue(Key(SaveKeys::LevelHighestScore, SceneOrCurrent(sceneId)), 0);
}
void PersistentDataComponent::SetLevelHighestScore(int score, int sceneId) {
    // Saves the score as given without comparing it with the old one, so the caller must check
    // that it is higher.
    SetIntValue(Key(SaveKeys::LevelHighestScore, SceneOrCurrent(sceneId)), score);
}
void PersistentDataComponent::SetUsedConveyorId(int conveyorId) { SetIntValue(SaveKeys::UsedConveyorId, conveyorId); }
void PersistentDataComponent::SetUseHamburgTop(int hamburgTopId) { SetIntValue(SaveKeys::UseHamburgTop, hamburgTopId); }
int PersistentDataComponent::GetOfflineEarningLevel() { return GetIntValue(SaveKeys::OfflineEarningLevel, 0); }
void PersistentDataComponent::SetOfflineEarningLevel(int level) { SetIntValue(SaveKeys::OfflineEarningLevel, level); }
int PersistentDataComponent::GetPerfectLevel() { return GetIntValue(SaveKeys::PerfectLevel, 0); }
void PersistentDataComponent::SetPerfectLevel(int level) { SetIntValue(SaveKeys::PerfectLevel, level); }
int PersistentDataComponent::GetChallengeTimeLevel() { return GetIntValue(SaveKeys::ChallengeTimeLevel, 0); }
void PersistentDataComponent::SetChallengeTimeLevel(int level) { SetIntValue(SaveKeys::ChallengeTimeLevel, level); }
int PersistentDataComponent::GetGuide5Type() { return GetIntValue(SaveKeys::Guide5Type, 0); }
void PersistentDataComponent::SetGuide5Type(int type) { SetIntValue(SaveKeys::Guide5Type, type); }
// The default 1 is the number of GuideStepEnum::ClickConveyor, so a player with no saved step
// starts at the first one.
int PersistentDataComponent::GetGuideStep() { return GetIntValue(SaveKeys::GuideStep, 1); }
void PersistentDataComponent::SetGuideStep(int step) { SetIntValue(SaveKeys::GuideStep, step); }

}  // namespace Quillory

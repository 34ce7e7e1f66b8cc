// The save-data component: the only keeper of the player's state. Typed caches (one per value type) over the
// preference store; every change is written through to the store at once unless its key is memory-only. A
// getter's default is cached but never written back. The named getters and setters know each key of
// save_keys.h, its default and the small rules around it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/date_time.h"
#include "framework/framework_component.h"
#include "framework/preference_store.h"
#include "game/core/big_integer.h"
#include "game/core/pair.h"
#include "game/data/dr_types.h"

namespace Quillory {

enum class AchievementEventType : int;

class PersistentDataComponent final : public framework::FrameworkComponent {
public:
    static constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";
    static constexpr const char* kDateFormatShort = "yyyy-MM-dd";

    // The store outlives the component.
    explicit PersistentDataComponent(framework::IPreferenceStore& store) : m_Store(store) {}

    const std::unordered_map<std::string, int>& CachedIntData() const { return m_CachedIntData; }
    const std::unordered_map<std::string, bool>& CachedBoolData() const { return m_CachedBoolData; }
    const std::unordered_map<std::string, float>& CachedFloatData() const { return m_CachedFloatData; }
    const std::unordered_map<std::string, std::string>& CachedStringData() const { return m_CachedStringData; }
    const std::vector<std::string>& OnlyInMemoryKeys() const { return m_OnlyInMemoryKeys; }

    // Generic access. A getter reads the store once per key and caches the result, the default included.
    int GetIntValue(const std::string& key, int defaultValue);
    bool GetBoolValue(const std::string& key, bool defaultValue);
    float GetFloatValue(const std::string& key, float defaultValue);
    // None (and nothing cached) while the store lacks the key.
    std::optional<std::string> GetStringValue(const std::string& key);
    void SetIntValue(const std::string& key, int value, bool onlyInMemory = false);
    void SetBoolValue(const std::string& key, bool value, bool onlyInMemory = false);
    void SetFloatValue(const std::string& key, int value, bool onlyInMemory = false);
    void SetStringValue(const std::string& key, const std::string& value, bool onlyInMemory = false);
    // The store only: a memory-only value does not count.
    bool HasKey(const std::string& key) const;
    bool OnlyCachedInMemory(const std::string& key) const;
    void AddOnlyInMemoryKey(const std::string& key);
    void Remove(const std::string& key);
    // Writes every cached value of a stored key; with abnormal also asks the store to save.
    void Synchronize(bool abnormal);
    void Clear();
    bool GetStoreBool(const std::string& key, bool defaultValue) const;
    void SaveStoreBool(const std::string& key, bool value);

    // Balances. A saved text that does not read (not a number, or beyond the big integer's capacity) is
    // logged with its key and read as absent; it stays saved until a setter writes.
    BigInteger GetCoinCount();
    // A rise of a balance fires AchievementSystemEvent GetCoin (GetDiamond) with the rise as BigInteger
    // Data and this component as sender, queued (nothing without an event service); then the value is saved.
    void SetCoinCount(const BigInteger& count);
    // Saves the balance plus diff; a sum beyond the big integer's capacity is refused with an error, the
    // balance kept as it was (false).
    bool AddCoinCount(const BigInteger& diff);
    void ResetCoinCount(const BigInteger& count);
    BigInteger GetScore();
    void SetScore(const BigInteger& score);
    // As AddCoinCount, for the score.
    bool AddScore(const BigInteger& diff);
    // The saved diamonds; a new player (marker -1) has the parameter's diamonds, else 0.
    int GetDiamondCount();
    // A negative count is saved as 0 (logged).
    void SetDiamondCount(int count);
    // Adds diff (negative to spend) to the balance, which stays between 0 and the int maximum.
    void AddDiamondCount(const BigInteger& diff);
    int GetPlayerLevel();
    void SetPlayerLevel(int level);
    int GetCurrentLevel();
    void SetCurrentLevel(int levelId);

    // Scenes (true = locked; scene 1 is never locked).
    bool GetLevelLockState(int levelId, bool defaultValue);
    void SetLevelLockState(int levelId, bool value);
    // The unlocked scenes among the ids (none: every scene of the table), in the given order.
    std::vector<int> GetUnlockLevels(const std::optional<std::vector<int>>& levelIds = std::nullopt);
    int GetMaxUnlockLevelId();
    int GetWatchUnlockAdCount(int sceneId);
    void SetWatchUnlockAdCount(int cnt, int sceneId);
    bool CanUnlockByDiamondFlag(int sceneId);
    void SetCanUnlockByDiamondFlag(int sceneId);
    bool CanUnlcokByAdFlag(int sceneId);
    void SetCanUnlockByAdFlag(int sceneId);
    bool GotBoxReward(TreasureType flag, int sceneId);
    void SetBoxReward(TreasureType flag, int sceneId);

    // Work stations (station 0 is always open). The answer is remembered per station and scene until a bool
    // value is set or removed (the restaurant asks every frame).
    bool WorkStationIsUnlock(int stationIndex, int sceneId);
    // Bit i set for each station i below count (at most 32) that WorkStationIsUnlock answers open; the
    // mask is remembered per scene under the same rule as those answers.
    std::uint32_t UnlockedStations(int sceneId, int count);
    // Throws std::invalid_argument "Invalid station index" for station 0.
    bool WorkStationCanUnlock(int stationIndex, int sceneId);
    bool UnlockWorkStation(int stationIndex, int sceneId);

    // Burgers and the per-scene upgrade lines (scene 0 = the current scene).
    int GetBurgerLevel(int burgerId);
    void SetBurgerLevel(int burgerId, int level);
    int GetBurgerPriceLevel(int sceneId);
    void SetBurgerPriceLevel(int level, int sceneId);
    int GetSpeedLevel(int sceneId);
    void SetSpeedLevel(int level, int sceneId);
    int GetCustomerUpgradeLevel(int sceneId);
    void SetCustomerUpgradeLevel(int level, int sceneId);
    bool AdvBurgerShown(int burgerId);
    void SetAdvBurgerShown(int burgerId);
    bool VipShown(int customerId);
    void SetVipShown(int customerId);

    // Boss challenges and tools.
    int GetPrevBossId(int sceneId);
    void SetPrevBossId(int bossId, int sceneId);
    bool HasBossTime();
    void SetPrevBossTime();
    engine::DateTime GetPrevBossTime();
    int GetPropertyCount(PropertyType type);
    void SetPropertyCount(PropertyType type, int cnt);

    // Shop and boosts.
    int GetSuperBurgerLevel();
    void SetSuperBurgerLevel(int level);
    int GetVipLevel();
    void SetVipLevel(int level);
    void SetEarningData(int earningId);
    // First: the DREarning id (int); Second: when it was bought (engine::DateTime). Null when none.
    std::shared_ptr<ObjectPair> GetEarningData();
    // Adds `seconds` to a running rewarded-video boost (capped by maxduration) or starts a new one.
    void SetAdEarning(int seconds, int maxduration);
    // First: the duration in seconds (int); Second: when it was last extended (engine::DateTime).
    std::shared_ptr<ObjectPair> GetAdEarning();
    void SetFreeDiamondTime();
    engine::DateTime GetFreeDiamondTime();
    // Day counters: a value written on another day reads 0.
    int GotFreeDiamondTimes();
    void SetGotFreeDiamondTimes(int times);
    int GetBuyCoinsTimes(bool high);
    void BuyCoins(bool high);
    int GetBuyDiamondTimes(int number);
    void SetBuyDiamondTimes(int number, int count);
    int GetShopLobbyManagerAdTimes();
    void SetShopLobbyManagerAdTimes(int times);
    int GetShopDutyManagerAdTimes();
    void SetShopDutyManagerAdTimes(int times);
    bool GetLobbyFlag();
    void SetLobbyFlag(bool value);
    bool GetDutyFlag();
    void SetDutyFlag(bool value);
    bool GetNewPlayerGiftFlag();
    void SetNewPlayerGiftFlag(bool value);
    bool NoAdFlag();
    void SetNoAdFlag(bool value);
    bool GetReviewFlag();
    void SetReviewFlag(bool value);

    // Tasks and achievements. An achievement record is keyed by its type's declared name.
    int GetCurrentTaskId(TaskType type);
    void SetCurrentTaskId(TaskType type, int taskId);
    int GetVipShownCount();
    void SetVipShownCount(int count);
    int GetSuperBurgerShownCnt();
    void SetSuperBurgerShownCnt(int count);
    std::optional<std::string> GetAchievementData(const std::string& achievementTypeName);
    void SetAchievementData(const std::string& achievementTypeName, const std::string& data);

    // Offered, but nothing in play uses them.
    bool IsFirstOpen();
    void SetFirstOpen(bool value);
    bool ShouldShowTargetTip();
    void SetShouldShowTargetTip(bool value);
    bool GetMaterialLockState(int materialId, bool defaultValue);
    void SetMaterialLockState(int materialId, bool value);
    bool GetDecorationLockState(int decorationId, bool defaultValue);
    void SetDecorationLockState(int decorationId, bool value);
    int GetLevelPoints(int levelId);
    void SetLevelPoints(int levelId, int points);
    int GetLevelTargetState(int levelId, int targetId);
    int GetHamburgCountInLevel(int levelId);
    void SetHamburgCountInLevel(int levelId, int count);
    int GetLevelHighestScore(int sceneId);
    void SetLevelHighestScore(int score, int sceneId);
    int GetUsedConveyorId() const { return 10101; }
    void SetUsedConveyorId(int conveyorId);
    void SetUseHamburgTop(int hamburgTopId);
    int GetOfflineEarningLevel();
    void SetOfflineEarningLevel(int level);
    int GetPerfectLevel();
    void SetPerfectLevel(int level);
    int GetChallengeTimeLevel();
    void SetChallengeTimeLevel(int level);
    int GetGuide5Type();
    void SetGuide5Type(int type);
    int GetGuideStep();
    void SetGuideStep(int step);

private:
    void ReportGain(AchievementEventType type, const BigInteger& gain);
    // The saved amount under the key; none when absent or unreadable (logged). The text last read as an
    // amount is kept per key with its amount, so the balances shown every few frames are parsed once per
    // change.
    std::optional<BigInteger> ReadAmount(const std::string& key);
    // amount + diff; none (logged with the key) when the sum is beyond the big integer's capacity.
    static std::optional<BigInteger> CheckedSum(const std::string& key, const BigInteger& amount,
                                                const BigInteger& diff);
    // Scene 0 stands for the current scene.
    int SceneOrCurrent(int sceneId);
    // The int cache's entry of the key, read as GetIntValue reads it when `entry` is null, and kept there.
    int IntEntry(int*& entry, const char* key, int defaultValue);
    // The key of a save_keys.h format with one number, formatted once per format and number (the restaurant
    // asks for burger levels and upgrade lines several times a frame).
    const std::string& NumberedKey(const char* format, int number);
    void SaveMoment(const std::string& key);
    // The cached text of the key (read from the store and cached on the first call), null while the store
    // lacks the key; good until the next change to the string cache.
    const std::string* CachedString(const std::string& key);
    // The saved moment; none when absent or unreadable (logged). The last text read as a moment is kept
    // with its moment, so a clock that reads the same saved moment every frame parses it once.
    std::optional<engine::DateTime> ReadMoment(const std::string& key);
    // Logs an unreadable saved value once per key and run; the value stays saved as it is.
    void ReportBadValue(const std::string& key, const std::string& text, std::string_view cause);
    std::optional<int> ReadDayCount(const std::string& key, std::string_view countText, const std::string& text);
    int DayCounter(const std::string& key, std::size_t dayItem, const char* dayFormat);
    // A work station's unlock: its save key, formatted once per station and scene, and the last answer,
    // good while m_BoolDataVersion equals Version.
    struct WorkStationStatus {
        std::string Key;
        bool Unlocked = false;
        std::uint64_t Version = 0;
    };
    struct SceneStations {
        int SceneId = 0;
        std::vector<WorkStationStatus> Stations;  // by station index
        // The last UnlockedStations answer, for MaskCount stations, good while m_BoolDataVersion equals
        // MaskVersion.
        std::uint32_t Mask = 0;
        int MaskCount = 0;
        std::uint64_t MaskVersion = 0;
    };
    // Station index 1 or more. The scene of the last question is looked up first.
    WorkStationStatus& WorkStationStatusOf(int stationIndex, int sceneId);
    // The scene's place in m_WorkStationStatus, added when new.
    std::size_t StationSceneIndex(int sceneId);
    // The station's entry in the scene at m_StationScene, with its key, made when new.
    WorkStationStatus& AddWorkStationStatus(int stationIndex, int sceneId);

    framework::IPreferenceStore& m_Store;
    std::unordered_map<std::string, int> m_CachedIntData;
    std::unordered_map<std::string, bool> m_CachedBoolData;
    std::unordered_map<std::string, float> m_CachedFloatData;
    std::unordered_map<std::string, std::string> m_CachedStringData;
    std::vector<std::string> m_OnlyInMemoryKeys;
    std::set<std::string> m_ReportedBadKeys;
    struct NumberedKeyHash {
        std::size_t operator()(const std::pair<const char*, int>& key) const {
            return std::hash<const char*>()(key.first) ^ std::hash<int>()(key.second);
        }
    };
    std::unordered_map<std::pair<const char*, int>, std::string, NumberedKeyHash> m_NumberedKeys;
    // The scenes asked about, in the order of their first question.
    std::vector<SceneStations> m_WorkStationStatus;
    std::size_t m_StationScene = 0;
    // The int cache's entries of the player level (asked every frame by the main screen) and of the current
    // scene (asked by every chef clip and upgrade line), found on the first read and forgotten whenever
    // entries are erased (Remove, Clear); a set value is written into the entry.
    int* m_PlayerLevelEntry = nullptr;
    int* m_CurrentLevelEntry = nullptr;
    // The last text ReadMoment parsed and its moment (parsing is a function of the text alone).
    std::optional<Pair<std::string, engine::DateTime>> m_LastMoment;
    // By key: the last text ReadAmount parsed and its amount (likewise a function of the text alone).
    std::unordered_map<std::string, Pair<std::string, BigInteger>> m_ParsedAmounts;
    // Bumped whenever a cached bool value is set, removed or cleared; a getter's first read of a key caches
    // what any later read answers, so it leaves the version alone.
    std::uint64_t m_BoolDataVersion = 1;
};

}  // namespace Quillory

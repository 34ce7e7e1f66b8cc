// Global: the state of one run of the game that several subsystems share and that is never saved, plus the
// shared functions over it: challenge resets, the on-screen customer count, screen hit tests against the
// interface, a duration format and the restart flag. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/date_time.h"
#include "engine/math.h"
#include "game/data/dr_types.h"

namespace engine {
class GameObject;
}

namespace Quillory {

class DRTask;
class LoadingForm;
class Person;

class Global {
public:
    Global() = delete;

    // The offline-earnings dialog is open (cleared by the dialog when it closes, or when its open fails).
    static bool OfflineFormShown() { return s_OfflineFormShown; }
    static void SetOfflineFormShown(bool shown) { s_OfflineFormShown = shown; }
    // Serial id of the last open request of the offline-earnings dialog.
    static std::optional<int> OfflineFormSerialId() { return s_OfflineFormSerialId; }
    // When the last interstitial or completed rewarded video was shown.
    static const engine::DateTime& IntAdShowTime() { return s_IntAdShowTime; }
    static void SetIntAdShowTime(const engine::DateTime& moment) { s_IntAdShowTime = moment; }
    // The enter-game analytics event was sent.
    static inline bool GameStartEventSent = false;
    // The loading dialog that opened last (null before the first).
    static LoadingForm* LoadingFrom() { return s_LoadingFrom; }
    static void SetLoadingFrom(LoadingForm* form) { s_LoadingFrom = form; }
    // Customers now on screen, for their drawing order.
    static inline int customerCnt = 0;
    // A boss challenge is running.
    static bool InChallenge() { return s_InChallenge; }
    static void SetInChallenge(bool inChallenge) { s_InChallenge = inChallenge; }
    // The burger upgrade dialog is open.
    static bool BurgerFormOpened() { return s_BurgerFormOpened; }
    static void SetBurgerFormOpened(bool opened) { s_BurgerFormOpened = opened; }
    // Ordinary customers sent so far in the current challenge.
    static int ChallengeCommonUserCnt() { return s_ChallengeCommonUserCnt; }
    static void SetChallengeCommonUserCnt(int count) { s_ChallengeCommonUserCnt = count; }
    // Customers with a challenge task now present.
    static int TaskCommonUserRealCnt() { return s_TaskCommonUserRealCnt; }
    static void SetTaskCommonUserRealCnt(int count) { s_TaskCommonUserRealCnt = count; }
    // Burgers made so far for each challenge customer.
    static std::unordered_map<Person*, int>& TaskProductCnt() { return s_TaskProductCnt; }
    // The current challenge has been won (a later end of time is ignored).
    static bool ChallengeSuc() { return s_ChallengeSuc; }
    static void SetChallengeSuc(bool won) { s_ChallengeSuc = won; }
    // The play-time and play-day analytics events were sent.
    static bool PlayDaySent() { return s_PlayDaySent; }
    static void SetPlayDaySent(bool sent) { s_PlayDaySent = sent; }
    static int RewardCDTimes() { return s_RewardCDTimes; }
    static void SetRewardCDTimes(int times) { s_RewardCDTimes = times; }
    static std::map<int, int>& LevelPrevScore() { return s_LevelPrevScore; }
    static bool RestartFlag() { return s_RestartFlag; }

    // Resets the challenge counters and results at the start of every challenge.
    static void StartChallenge();

    // How many super burgers one offer makes: the Quantity of the saved super-burger level above 1, else the
    // parameter "Advertisement_Burger" (3 without it).
    static int AdvBurgerWanted();
    // The stars of a scene: per unlocked station (stopping at the first locked one), the position counted
    // from 1 of the last inner material whose level the station burger's saved level reaches.
    static int StarCount(int sceneId);
    // The saved current task of a chain; none when the chain is done, the row is missing or the task waits
    // for a higher player level.
    static const DRTask* GetCurrentTask(TaskType type);
    // On a return from the background after interval seconds: opens the offline-earnings dialog with the
    // reward, at most one at a time.
    static void CheckOfflineReward(int interval);

    static void IncreaseCustomerCount() { ++customerCnt; }
    // Never below 0.
    static void DecreaseCustomerCount();
    static int GetCustomerCount() { return customerCnt < 0 ? 0 : customerCnt; }

    // Whether anything of the interface is under the screen point (false without an event system).
    static bool IsPointerOverUIObject(engine::Vector2 screenPosition);
    // The frontmost interface object under the screen point, or null.
    static engine::GameObject* ClickObject(engine::Vector2 screenPosition);

    // "mm:ss" below an hour, else "hh:mm:ss"; whole days are dropped and a negative duration is "00:00".
    static std::string FormatSeconds(int seconds);

    static void RestartGame() { s_RestartFlag = true; }
    static void Restarted() { s_RestartFlag = false; }

private:
    static inline bool s_OfflineFormShown = false;
    static inline std::optional<int> s_OfflineFormSerialId;
    static inline engine::DateTime s_IntAdShowTime{};
    static inline LoadingForm* s_LoadingFrom = nullptr;
    static inline bool s_InChallenge = false;
    static inline bool s_BurgerFormOpened = false;
    static inline int s_ChallengeCommonUserCnt = 0;
    static inline int s_TaskCommonUserRealCnt = 0;
    static inline std::unordered_map<Person*, int> s_TaskProductCnt;
    static inline bool s_ChallengeSuc = false;
    static inline bool s_PlayDaySent = false;
    static inline int s_RewardCDTimes = 0;
    static inline std::map<int, int> s_LevelPrevScore;
    static inline bool s_RestartFlag = false;
};

}  // namespace Quillory

// The bridge to the mobile host activity: calls its methods by name (videos, interstitials, purchases,
// analytics, push texts, the review rating), receives its callbacks by name, routes rewarded-video answers
// to their requester, turns purchase results into events, applies restored products and pauses and
// resumes the game for the host.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/application.h"
#include "framework/framework_component.h"
#include "framework/game_event_args.h"
#include "framework/host_activity.h"
#include "game/host/ad_source.h"

namespace Quillory {

class MobileSDKComponent : public framework::FrameworkComponent, public framework::IHostReceiver {
public:
    // Analytics event names.
    static constexpr std::string_view kEvent_RewardAd = "active_rewardvideo";
    static constexpr std::string_view kEvent_InterstitialAd = "active_interstitial";
    static constexpr std::string_view kEvent_WorkCompleted = "work_complete";
    static constexpr std::string_view kEvent_BurgerUnlock = "burger_unlock";
    static constexpr std::string_view kEvent_BurgerLevelUp = "burger_levelup";
    static constexpr std::string_view kEvent_PlayerLevelUp = "player_levelup";
    static constexpr std::string_view kEvent_PlayTime = "playtime";
    static constexpr std::string_view kEvent_PlayDay = "playday";
    static constexpr std::string_view kEvent_SceneUpgrade = "scene_upgrade";
    static constexpr std::string_view kEvent_OfflineReward = "offline_reward";
    static constexpr std::string_view kEvent_SceneUnlock = "scene_unlock";
    static constexpr std::string_view kEvent_SuperBurger = "superBurger";
    static constexpr std::string_view kEvent_VipCustomer = "VipCustomer";
    static constexpr std::string_view kEvent_IAPTry = "IAP_try";
    static constexpr std::string_view kEvent_IAPSuccess = "IAP_success";
    static constexpr std::string_view kEvent_DiamondTry = "diamond_try";
    static constexpr std::string_view kEvent_DiamondSuccess = "diamond_success";
    static constexpr std::string_view kEvent_EarningAd = "earning_AD";
    static constexpr std::string_view kEvent_EnterGame = "EnterGame";
    static constexpr std::string_view kEvent_Task = "Task";
    static constexpr std::string_view kEvent_TreasureReward = "TreasureReward";
    static constexpr std::string_view kEvent_NewGift = "Newgift";
    static constexpr std::string_view kEvent_Guide = "guide";
    static constexpr std::string_view kEvent_Achivement = "achivement";
    static constexpr std::string_view kEvent_Challenge = "challenge";

    // Analytics JSON keys.
    static constexpr std::string_view kMethod = "method";
    static constexpr std::string_view kGolden = "golden";
    static constexpr std::string_view kType = "type";
    static constexpr std::string_view kLevel = "level";
    static constexpr std::string_view kPlayerLevel = "playerlevel";
    static constexpr std::string_view kMultipleType = "multiple_type";
    static constexpr std::string_view kContent = "content";
    static constexpr std::string_view kCoin = "coin";
    static constexpr std::string_view kSource = "source";
    static constexpr std::string_view kTime = "time";
    static constexpr std::string_view kLv = "lv";
    static constexpr std::string_view kGoods = "goods";
    static constexpr std::string_view kDiamond = "diamond";
    static constexpr std::string_view kStatus = "status";
    static constexpr std::string_view kSceneId = "sceneId";
    static constexpr std::string_view kTreasureType = "treasureType";
    static constexpr std::string_view kScene = "scene";

    // Save-data flags a restored product sets.
    enum class RestoredFlag { NewPlayerGift, NoAdvertisement, LobbyManager, DutyManager };

    // The parts of the game the bridge acts on (run state, save data, achievements, tip toast). Each is
    // wired by the game's composition; an unset one is skipped.
    struct GameHooks {
        std::function<int()> PlayerLevel;
        // Sets the run state's IntAdShowTime to now.
        std::function<void()> MarkIntAdShown;
        std::function<void(const std::string& key)> ShowTip;
        // The run state's offline-reward check for an absence of that many seconds.
        std::function<void(int interval)> CheckOfflineReward;
        std::function<void(RestoredFlag flag)> SetRestoredFlag;
        // Achievement count TotalGetFreshCount + 1.
        std::function<void()> CountFreshGift;
    };

    ~MobileSDKComponent() override;

    void SetGameHooks(GameHooks hooks) { m_Hooks = std::move(hooks); }

    // The start of the component: acquires the player class, takes the host's callbacks, greets the host
    // and sends the push texts; they are sent again when a dictionary has loaded.
    void InitAndroidSDK();
    void Shutdown() override;

    // Calls to the host.
    void RefreshPushMessageText();
    // The latest request wins; each request gets at most one answer.
    void ShowRewardVideo(IAdSource* source, AdType type);
    void ShowIntAd();
    void SubmitScore(int score);
    void SendPlayerLevelMessage(const std::string& msg);
    void BuyProduct(const std::string& productId);
    void SendCustomEvent(const std::string& eventName, const std::string& jsonString);
    void ConsumePurchase(const std::string& purchaseData);
    // Sent only while the player level is above 3.
    void SetupFreePushTask(std::int64_t t);
    void RestoreProducts() {}

    // Analytics: "SendCustomEvent" with the event name and a compact JSON object, keys in written order.
    void SendEvent_RewardAd(const std::string& source, int level);
    void SendEvent_InterstitialAd(const std::string& source);
    void SendEvent_EarningAd(int status);
    void SendEvent_EnterGame(int status);
    void SendEvent_Guide(int step);
    void SendEvent_IAPTry(const std::string& goods);
    void SendEvent_IAPSuccess(const std::string& goods);
    void SendEvent_DiamondTry(const std::string& goods, int level, int diamond);
    void SendEvent_DiamondSuccess(const std::string& goods, int level, int diamond);
    void SendEvent_WorkComplete(const std::string& method, bool golden);
    void SendEvent_BurgerUnlock(int type);
    void SendEvent_BugerLevelUp(int level, int playerLevel, int type);
    void SendEvent_PlayerLevelUp(int level, int multipleType);
    void SendEvent_SceneUnlock(int level, int scene, const std::string& method);
    void SendEvent_ScenUpgrade(int level, const std::string& content);
    void SendEvent_PlayTime(const std::string& coin);
    void SendEvent_PlayDay(const std::string& coin);
    void SendEvent_OfflineReward(int time, int level);
    void SendEvent_SuperBurger(int level, int lv);
    void SendEvent_VipCustomer(int level, int lv);
    void SendEvent_Task(int type, int playerLevel);
    void SendEvent_TreasureReward(int sceneId, int treasureType, int playerLevel);
    void SendEvent_NewGift(const std::string& method);
    void SendEvent_Achievement(int type, int level);
    void SendEvent_Challenge(int type, int status, int level);

    // Callbacks from the host, by method name. Any other name is logged and ignored.
    void OnHostMessage(const std::string& method, const std::string& argument) override;
    void OnVideoReady(const std::string& msg);
    void OnVideoFailed(const std::string& msg);
    void OnRewardVideoCompleted(const std::string& msg);
    void OnProductBought(const std::string& purchaseData);
    void OnBoughtFailed(const std::string& msg);
    void OnRestoreProduct(const std::string& productId);
    void BackgroundBonus(const std::string& interval);
    // Takes effect at the end of the current frame.
    void PauseGame();
    void ResumeGame();

private:
    // Skipped silently without a player class or an activity.
    void CallHost(const std::string& method, const std::vector<std::string>& arguments);
    void SendAnalytics(std::string_view eventName, const nlohmann::ordered_json& payload);
    // Gives the pending requester its answer and clears the request; logs when none is pending.
    void AnswerRewardVideo(const char* callback, bool played);
    void FireProductBought(bool success, std::string eventData);
    void OnDictionaryLoaded(void* sender, const framework::GameEventArgs& e);

    IAdSource* m_AdSource = nullptr;
    std::weak_ptr<const int> m_AdSourceLiveness;
    AdType m_AdType = AdType::GameFormRightAd;
    framework::HostPlayerClass* m_HostPlayerClass = nullptr;
    GameHooks m_Hooks;
    engine::Application* m_Application = nullptr;
    engine::Application::HookId m_EndOfFrameHook = 0;
    bool m_PauseAtEndOfFrame = false;
    bool m_SubscribedToDictionary = false;
};

}  // namespace Quillory

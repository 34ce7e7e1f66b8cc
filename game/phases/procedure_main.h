// ProcedureMain: the phase the game stays in. It shows the restaurant scene of the current level as an
// entity, opens the main game screen, starts the tutorial guide and the achievements, pays the coins of every
// burger a customer takes, and turns every CommonEvent into calls on the scene (GameBackground), the screen
// (GameForm), the save data, the guide, the achievements and the host bridge: one table (CommonEventRoutes)
// names the handler of each event type, or marks it not handled.
// Its base update unloads the splash scene once the screen asks for it (UnloadPreviousScene).
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/ref.h"
#include "framework/event_subscriptions.h"
#include "framework/game_event_args.h"
#include "game/core/common_event.h"
#include "game/data/dr_types.h"
#include "game/phases/procedure_base.h"
#include "game/ui/main_game_controller.h"

namespace engine {
class DateTime;
}

namespace Quillory {

class DRChallenge;
class GameBackground;
class GameForm;

class ProcedureMain : public ProcedureBase, public IMainGameController {
public:
    // Shows a new scene entity of the saved current level; the scene reports BackgroundReady once shown.
    void ShowBackground(bool startChallenge);
    // Opens the main game screen with this phase as user data.
    void ShowMainForm();
    // The screen's logic once it has opened; null before.
    GameForm* GetGameForm() override;
    // The logic of the scene that reported BackgroundReady last; null before the first.
    GameBackground* GetGameBackground() const override { return mBackground.Get(); }
    void UpdateWorkstationBoard() override;
    void UnloadPreviousScene() override { ProcedureBase::UnloadPreviousScene(); }

    // Whether the current task of the chain has reached its target (false without a current task).
    bool CheckTask(TaskType type);
    // An unlocked scene has a treasure box its stars have earned and that has not been taken.
    bool HasAnyTreasureReward();
    // Scenes the player may unlock with diamonds (with videos) and has not been told about yet; empty while
    // exactly one scene is still locked.
    std::vector<int> CanUnlockSceneByDiamond();
    std::vector<int> CanUnlockSceneByAd();

    // Burgers paid since the process started.
    int BurgersServed() const { return m_BurgersServed; }

    // The daily-login key of a day: year x 1000 + day of the year (5 January 2025 is 2025005).
    static int LoginDayKey(const engine::DateTime& day);
    // A saved key in the same form: keys saved as the year's digits followed by an unpadded day of fewer
    // than three digits (20255 for 5 January 2025) are read as year x 1000 + day; others stay as they are.
    static int NormalizedLoginDayKey(int savedKey);

protected:
    void OnEnter(ProcedureOwner& owner) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

private:
    using CommonEventHandler = void (ProcedureMain::*)(void* sender, const CommonEvent& e);
    struct CommonEventRoute {
        CommonEventType Type;
        CommonEventHandler Handler;  // null: the type is not handled here
    };
    // Event types run from 1 to the last one, PropertyUsed.
    static constexpr std::size_t CommonEventTypeCount = static_cast<std::size_t>(CommonEventType::PropertyUsed);
    // The route of type t at index t - 1.
    static const std::array<CommonEventRoute, CommonEventTypeCount> CommonEventRoutes;

    framework::EventSubscriptions EventHandlers();
    void OnBurgerCheckOut(void* sender, const framework::GameEventArgs& e);
    // Calls the handler that CommonEventRoutes names for the event's type; other values are ignored.
    void OnCommonEvent(void* sender, const framework::GameEventArgs& e);
    // A new-player gift bought through the host: recorded, reported and announced (GiftBoughtEvent) here for
    // the whole phase, so an answer that comes after its dialog closed still counts (procedure_main_gift.cpp).
    void OnProductBought(void* sender, const framework::GameEventArgs& e);

    // The handlers of CommonEventRoutes.
    void OnBackgroundReady(void* sender, const CommonEvent& e);
    void OnPlayerLevelUpgrade(void* sender, const CommonEvent& e);
    void OnConveyorSpeedChanged(void* sender, const CommonEvent& e);
    // The screen's own spending and spending elsewhere (the burger upgrade dialog) refresh different tips.
    void OnCoinsSpent(void* sender, const CommonEvent& e);
    // A level or offline bonus paid.
    void OnBonusPaid(void* sender, const CommonEvent& e);
    void OnShowVipCustomer(void* sender, const CommonEvent& e);
    void OnShowAdvBurger(void* sender, const CommonEvent& e);
    void OnSwitchScene(void* sender, const CommonEvent& e);
    void OnLobbyManagerBought(void* sender, const CommonEvent& e);
    void OnDutyManagerBought(void* sender, const CommonEvent& e);
    void OnTmpEarningBought(void* sender, const CommonEvent& e);
    void OnSuperBurgerLevelUp(void* sender, const CommonEvent& e);
    void OnVipLevelUp(void* sender, const CommonEvent& e);
    void OnChangeLanguage(void* sender, const CommonEvent& e);
    void OnDiamondChanged(void* sender, const CommonEvent& e);
    void OnBurgerReachMaxLevel(void* sender, const CommonEvent& e);
    void OnGameFormShown(void* sender, const CommonEvent& e);
    void OnGotTreasureReward(void* sender, const CommonEvent& e);
    void OnSwitchFormShown(void* sender, const CommonEvent& e);
    void OnTaskFormClosing(void* sender, const CommonEvent& e);
    void OnBurgerFormClosed(void* sender, const CommonEvent& e);
    void OnManualSpeedUp(void* sender, const CommonEvent& e);
    void OnGotNewStar(void* sender, const CommonEvent& e);
    void OnStartChallenge(void* sender, const CommonEvent& e);
    void OnChallengeLost(void* sender, const CommonEvent& e);
    void OnChallengeWon(void* sender, const CommonEvent& e);
    void OnChallengeClaimed(void* sender, const CommonEvent& e);
    // The payload is the tool's PropertyType.
    void OnPropertyUsed(void* sender, const CommonEvent& e);

    std::vector<int> UnlockableScenes(bool byDiamond);
    // The screen's task tip is set from the chain's check unless the tip is already shown.
    void RefreshTaskTip(TaskType type);
    // The tip set from every chain, whether shown or not.
    void SwitchTaskTipOfAllTasks();
    void CheckDailyLogin();
    // Hides the shown scene entity, and cancels a newer one still loading.
    void HideBackground();
    void PayChallengeRewards();
    void OpenBossForm(int mode);
    void SendChallengeEvent(const DRChallenge* challenge, int status);
    // The scene's end of a challenge: continuation runs once the result has been presented.
    void EndChallengeScene(bool won, const std::function<void()>& continuation);

    int bgEntityId = 0;
    engine::Ref<GameBackground> mBackground;
    engine::Ref<GameForm> m_GameForm;
    std::optional<int> m_GameFormId;
    int m_BurgersServed = 0;
    // A challenge has started and its end has not been handled yet.
    bool m_ChallengeRunning = false;
    // A won challenge's rewards wait for the claim.
    bool m_ChallengeRewardDue = false;
};

}  // namespace Quillory

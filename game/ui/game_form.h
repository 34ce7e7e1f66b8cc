// GameForm: the main game screen, open over the restaurant scene for the whole main phase. It is opened
// by the main-game controller with itself (as IMainGameController) as user data and holds the refresh operations the controller
// calls. The screen's areas (top bar, upgrade lines, ad offer, boosts, boss panel) are not built yet: on
// open it announces itself (GameFormShown) and asks the controller to unload the splash scene, keeps the
// two tip badges' states, and the challenge transitions run their continuation at once.
#pragma once

#include <any>
#include <functional>

#include "framework/ui_form_logic.h"

namespace Quillory {

class IMainGameController;

class GameForm : public framework::UIFormLogic {
public:
    static constexpr const char* TypeName = "Quillory.GameForm";

    void UpdateScoreAndCoins() {}
    void UpdateDiamondText() {}
    void UpdateLobbyManagerPanel() {}
    void UpdateDutyManagerPanel() {}
    void UpdateEarningPanel() {}
    // The reset after a scene switch.
    void Clear() {}
    void ChangeLanguage() {}

    // The badge on the scene-switch button (an unlockable scene or a waiting treasure box).
    void ShowSwitchTipImage() { m_SwitchTipShown = true; }
    void HideSwitchTipImage() { m_SwitchTipShown = false; }
    // The badge on the task button (a task can be claimed).
    bool TaskTipShown() const { return m_TaskTipShown; }
    void SwitchTaskTip(bool show) { m_TaskTipShown = show; }

    // Screen transitions into and out of challenge mode; the continuation runs once the doors have closed.
    void StartChallenge(const std::function<void()>& callback);
    void EndChallenge(const std::function<void()>& callback);
    void SetupCDMode() {}
    void UpdateChallengeButton() {}

    void OnOpen(const std::any& userData) override;

private:
    IMainGameController* m_ProcedureMain = nullptr;
    bool m_SwitchTipShown = false;
    bool m_TaskTipShown = false;
};

}  // namespace Quillory

// GuideInstance: the step-by-step tutorial. It remembers which steps the player has completed (one bool per
// step under "Guide_{0}" in the save data, written through), points a hand (the effect template
// "Guide_Hand") at the button or work station the current step is about, removes the hand when the step is
// done or its dialog closes, and completes steps when the player does what they ask. Forms and the scene
// report what happens with SendToGuideSystemEvent; each completion is announced with GuideSystemToGameEvent
// (the achievements count them). One instance per process; main thread only.
//
// Hands are made one or more frames after they are asked for, once the template has loaded; a step has at
// most one. A hand asked for and removed (or its step completed) before it has loaded is not made. A hand on
// a form's button keeps to the button (the navigation row moves its entries as they show); a hand on a
// work station stays where the station was when the hand was asked for.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/ref.h"
#include "framework/game_event_args.h"
#include "game/data/guide_events.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quillory {

class IMainGameController;

class GuideInstance {
public:
    // The hand's effect template (AssetUtility::GetEffectAssets).
    static constexpr std::string_view HandEffectName = "Guide_Hand";

    // Under the main screen's root (its template: tools/ui/forms/game_form.py), the buttons the hands point at.
    static constexpr std::string_view LevelUpButtonNode = "PanelTop/ImgTopPanel/Panel_Level/Image_Button";
    static constexpr std::string_view TaskButtonNode = "PanelBottom/Panel_Nav/TopButtonTask/TaskButton";
    static constexpr std::string_view BossButtonNode = "PanelBottom/Panel_Nav/TopButtonBoss/BossButton";
    static constexpr std::string_view IncomeButtonNode = "PanelBottom/Panel_Nav/TopButtonIncome/AdEarning";
    static constexpr std::string_view SceneButtonNode = "PanelBottom/Panel_Nav/TopButtonScene/SwitchSceneButton";
    static constexpr std::string_view ShopButtonNode = "PanelBottom/Panel_Nav/TopButtonShop/ShopButton";
    static constexpr std::string_view AchievementButtonNode =
        "PanelBottom/Panel_Nav/TopButtonAchievement/AchievementButton";
    // Under the dialogs' roots: the burger dialog's level-up button, the task dialog's first row's button, the
    // ad-earning dialog's video button.
    static constexpr std::string_view BurgerLevelUpNode = "Panel_Frame/Image_Button_Levelup/Button";
    static constexpr std::string_view FirstTaskButtonNode =
        "Panel_TaskList/Viewport/Content/Item_Task(Clone)/Image_Button";
    static constexpr std::string_view AdButtonNode = "Panel_Frame/Image_Button_AD/Button";

    // Delivered burgers that complete ClickConveyor, counted from the main screen's show.
    static constexpr int ClickConveyorBurgers = 3;

    static GuideInstance& Instance();

    // When the main phase begins, before the achievements start. A save without the key of ClickConveyor gets
    // every step open, then the steps an older player's level has already passed are completed. Subscribes
    // the handlers (once per event pool; they are never unsubscribed). The hands and the burger count of an
    // earlier main phase are forgotten.
    void Start(IMainGameController* procedure);

    // The saved bool of the step (false when never saved).
    bool HasPassGuide(GuideStepEnum step);
    // Completes the step: the analytics event the first time only; then, every time, saves it, removes its
    // hand and fires GuideSystemToGameEvent.
    void PassGuide(GuideStepEnum step);
    void SetGuideState(GuideStepEnum step, bool hasPass);

    // The main screen is shown: the hand on work station 0 while ClickConveyor is open (the burger count starts
    // again), then the level-driven hands.
    void _CheckGameFormShow();
    // The hands the saved player level calls for on the main screen; at level 5 the ad step is completed.
    void _CheckLevelUp();
    // Removes the step's hand, and drops one still loading.
    void _DestoryGuideHand(GuideStepEnum step);
    // A hand on the node at the path nodeName under the root of the open form of that serial id: in the form
    // (a child of its root) at the node's world position plus offset, or beside the node (a child of the
    // node's parent) at the node's local position plus offset.
    void _CreateGuideHandFormUI(GuideStepEnum stepEnum, int uiFormId, std::string_view nodeName,
                                const engine::Vector3& offset, bool toNodeChild);
    // A hand in the form over the restaurant's work station of that index, offset in canvas units.
    void _CreateGuideHandFormWorkStation(GuideStepEnum stepEnum, int uiFormId, int workStationId,
                                         const engine::Vector3& offset);

    // The hand shown for the step; null when none.
    engine::GameObject* GuideHand(GuideStepEnum step) const;

private:
    GuideInstance() = default;

    static std::string _GuideSaveKey(GuideStepEnum step);
    // Completes what a player of the saved level has already passed (a save made before the guide).
    void _CheckOldPlayerData();
    // The serial id of the main screen; none (logged) before it has opened.
    std::optional<int> MainFormSerialId();
    // Loads the hand and makes it under parent, then place puts it; nothing when the step has a hand by then,
    // the step's hand was removed since this request, or parent is gone.
    void ShowHand(GuideStepEnum step, engine::Transform* parent, std::function<void(engine::GameObject*)> place);

    void OnAdEarning(void* sender, const framework::GameEventArgs& e);
    void OnBurgerCheckOut(void* sender, const framework::GameEventArgs& e);
    void OnBurgerUpgrade(void* sender, const framework::GameEventArgs& e);
    void OnSendToGuideSystem(void* sender, const framework::GameEventArgs& e);
    void OnTaskItem(void* sender, const framework::GameEventArgs& e);

    std::map<GuideStepEnum, engine::Ref<engine::GameObject>> _GuideHands;
    // Bumped by every removal of a step's hand: a load asked for before it is dropped.
    std::map<GuideStepEnum, unsigned> m_HandRemovals;
    // Burgers delivered since the main screen last showed with ClickConveyor open.
    int _Param_1 = 0;
    IMainGameController* _procedureMain = nullptr;
};

}  // namespace Quillory

// The tutorial guide on the real services. Through the main phase and the shipped main screen: a first start
// opens the steps and a second changes none, the back-fill by player level, the burger count, the steps the
// forms and events complete, PassGuide on a passed step, the main screen's hands by level (they keep to their
// buttons), the level-up button's hand, the upgrade lines' zooms and hands, the boss entry, the dialogs' hands
// and the hands asked for twice or removed before they load. On the restaurant scene: the hand over a work
// station, where the station is on the screen.
#include "game/ui/guide_instance.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/type_registry.h"
#include "engine/ui_button.h"
#include "framework/event_pool.h"
#include "framework/reference_pool.h"
#include "game/core/game_events.h"
#include "game/core/item_resource_helper.h"
#include "game/data/ad_earning_event.h"
#include "game/data/guide_events.h"
#include "game/data/ui_form_opener.h"
#include "game/ui/game_form.h"
#include "game/ui/game_form_paths.h"
#include "game/ui/main_game_controller.h"
#include "game/ui/task_item_event.h"
#include "game/ui/ugui_form.h"
#include "tests/game/phases/main_phase_fixture.h"
#include "tests/game/restaurant/game_background_fixture.h"
#include "tests/support/source_assets.h"

namespace Quillory {
namespace {

using engine::GameObject;
using engine::Vector3;
using GuideStep = GuideStepEnum;

// A dialog carrying the buttons the dialogs' hands point at, at the paths the guide looks them up by.
class GuideDialog : public UGuiForm {
public:
    static constexpr const char* TypeName = "Quillory.Tests.GuideDialog";
};

constexpr const char* DialogTemplate = R"json({"name": "Dialog", "components": [{"type": "Quillory.Tests.GuideDialog"}],
  "children": [
    {"name": "Panel_Frame", "rectTransform": {"sizeDelta": [800, 1000], "anchoredPosition": [0, 40]}, "children": [
      {"name": "Image_Button_Levelup", "rectTransform": {"sizeDelta": [300, 100], "anchoredPosition": [0, -300]},
       "children": [{"name": "Button", "rectTransform": {"sizeDelta": [300, 100], "anchoredPosition": [20, 10]}}]},
      {"name": "Image_Button_AD", "rectTransform": {"sizeDelta": [300, 100], "anchoredPosition": [0, -420]},
       "children": [{"name": "Button", "rectTransform": {"sizeDelta": [300, 100], "anchoredPosition": [-30, 5]}}]}]},
    {"name": "Panel_TaskList", "rectTransform": {"sizeDelta": [800, 900]}, "children": [
      {"name": "Viewport", "rectTransform": {"sizeDelta": [800, 900]}, "children": [
        {"name": "Content", "rectTransform": {"sizeDelta": [800, 900], "anchoredPosition": [0, 120]}, "children": [
          {"name": "Item_Task(Clone)", "rectTransform": {"sizeDelta": [760, 160], "anchoredPosition": [0, 300]},
           "children": [{"name": "Image_Button", "rectTransform": {"sizeDelta": [180, 80],
                                                                    "anchoredPosition": [260, -20]}}]}]}]}]}]})json";

// The phase, the shipped main screen and the guide's hand template; the guide's completions are counted.
class GuideTest : public testing::MainPhaseTest {
protected:
    GuideTest() {
        engine::RegisterComponent<GuideDialog>(GuideDialog::TypeName);
        ItemResourceHelper::SharedInstance().ClearAllCachedAssets();
        AddSourceAsset("Game/Entities/Effect/Guide_Hand.prefab");
        for (const char* dialog : {"BurgerForm", "TaskForm", "AdEarningForm"})
            Services.Assets->Add(std::string("Assets/Game/UI/UIForms/") + dialog + ".prefab", DialogTemplate);
        Services.Event.Subscribe(GuideSystemToGameEvent::EventId(), {this, &GuideTest::OnStepDone});
    }
    ~GuideTest() override {
        Services.Event.Unsubscribe(GuideSystemToGameEvent::EventId(), {this, &GuideTest::OnStepDone});
        ItemResourceHelper::SharedInstance().ClearAllCachedAssets();
    }

    static GuideInstance& Guide() { return GuideInstance::Instance(); }
    static std::string Key(GuideStep step) { return "Guide_" + std::to_string(static_cast<int>(step)); }

    // Enters the main phase at the player level on the save as it is, with the guide's records handled.
    ProcedureMain& Enter(int playerLevel) {
        SaveData.SetPlayerLevel(playerLevel);
        ProcedureMain& phase = EnterMainPhase();
        Step(3);  // the hands' template loads
        return phase;
    }
    GameForm& Screen(ProcedureMain& phase) {
        GameForm* form = phase.GetGameForm();
        EXPECT_NE(form, nullptr);
        return *form;
    }
    GameObject* ScreenNode(ProcedureMain& phase, std::string_view path) {
        engine::Transform* node = Screen(phase).GetTransform()->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? node->GetGameObject() : nullptr;
    }

    // The hand's world position is the point's (x and y; the screen's canvas has no depth).
    static void ExpectAt(const GameObject* hand, const Vector3& point) {
        ASSERT_NE(hand, nullptr);
        EXPECT_NEAR(hand->GetTransform()->Position().x, point.x, 0.01f);
        EXPECT_NEAR(hand->GetTransform()->Position().y, point.y, 0.01f);
    }

    // The steps of the "guide" analytics events sent to the host, in order.
    std::vector<int> Analytics() const {
        std::vector<int> steps;
        for (const auto& call : Host.Calls())
            if (call.Method == "SendCustomEvent" && call.Arguments.size() == 2 && call.Arguments[0] == "guide")
                steps.push_back(nlohmann::json::parse(call.Arguments[1]).at("status").get<int>());
        return steps;
    }
    // The saved value of the step: 1 passed, 0 open, -1 never saved.
    int Saved(GuideStep step) const { return Services.Store.GetInt(Key(step), -1); }

    // Fires a record queued and runs the frame that handles it.
    template <class Record>
    void FireRecord(Record* record) {
        Services.Event.Fire(this, record);
        Step();
    }
    void SendToGuide(GuideEventType type, std::any data = {}) {
        auto* e = framework::ReferencePool::Acquire<SendToGuideSystemEvent>();
        e->Type = type;
        e->Data = std::move(data);
        FireRecord(e);
    }
    // A delivered burger (without a row: the phase pays nothing for it).
    void CheckOut() {
        auto* e = framework::ReferencePool::Acquire<BurgerCheckOutEvent>();
        e->Burger = nullptr;
        e->IsGolden = false;
        FireRecord(e);
    }
    void BurgerUpgraded() {
        auto* e = framework::ReferencePool::Acquire<BurgerUpgradeEvent>();
        e->BurgerId = 101;
        FireRecord(e);
    }

    // Opens a dialog of the form table from the guide's dialog template.
    GuideDialog* OpenDialog(UIFormId id) {
        const std::optional<int> serialId = UIExtension::OpenUIForm(UI, id);
        EXPECT_TRUE(serialId.has_value());
        Step(3);
        framework::UIForm* form = serialId ? UI.GetUIForm(*serialId) : nullptr;
        return form ? dynamic_cast<GuideDialog*>(form->Logic()) : nullptr;
    }

    // The burger dialog's hand on its level-up button, placed in the form.
    static void AskForBurgerHand(int serialId) {
        Guide()._CreateGuideHandFormUI(GuideStep::BurgerLevelUp_OpenForm, serialId, GuideInstance::BurgerLevelUpNode,
                                       Vector3(), false);
    }

    void OnStepDone(void*, const framework::GameEventArgs&) { ++StepsDone; }
    int StepsDone = 0;
};

TEST_F(GuideTest, AFirstStartOpensTheStepsAndTheBackFillCompletesWhatTheLevelHasPassed) {
    ProcedureMain& phase = Enter(0);
    for (int step : {1, 2, 22, 3, 4, 5, 55, 6, 7, 8, 9}) EXPECT_EQ(Saved(static_cast<GuideStep>(step)), 0) << step;
    for (int step : {66, 10, 11}) EXPECT_EQ(Saved(static_cast<GuideStep>(step)), -1) << step;
    EXPECT_TRUE(Analytics().empty());
    EXPECT_EQ(StepsDone, 0);

    // The same first start on saves of older players: every completion is reported and announced.
    const struct {
        int Level;
        std::vector<int> Passed;
    } cases[] = {{1, {2, 22}},
                 {3, {2, 22, 3, 4}},
                 {4, {2, 22, 3, 4, 5, 55}},
                 {5, {2, 22, 3, 4, 5, 55, 6, 66, 7}},
                 {6, {2, 22, 3, 4, 5, 55, 6, 66, 7, 8, 9, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.Level));
        for (int step : {1, 2, 22, 3, 4, 5, 55, 6, 66, 7, 8, 9, 10, 11})
            SaveData.Remove(Key(static_cast<GuideStep>(step)));
        SaveData.SetPlayerLevel(c.Level);
        Host.ClearCalls();
        StepsDone = 0;
        Guide().Start(&phase);
        Step();
        EXPECT_EQ(Analytics(), c.Passed);
        EXPECT_EQ(StepsDone, static_cast<int>(c.Passed.size()));
        for (int step : c.Passed) EXPECT_EQ(Saved(static_cast<GuideStep>(step)), 1) << step;
        EXPECT_EQ(Saved(GuideStep::ClickConveyor), 0);
    }
    // The level hints of the passed steps do not show; the boss step is no part of the back-fill.
    Guide()._CheckLevelUp();
    Step(2);
    for (GuideStep step : {GuideStep::PlayerToTask, GuideStep::PlayerToAd, GuideStep::PlayerToMap,
                           GuideStep::PlayerToShop, GuideStep::PlayerToAchievement})
        EXPECT_EQ(Guide().GuideHand(step), nullptr) << Key(step);
    EXPECT_NE(Guide().GuideHand(GuideStep::BossChallenge), nullptr);
}

TEST_F(GuideTest, ASecondStartChangesNoStepAndTheGuideResumesAfterTheLastPassedStep) {
    // A save whose player passed the first step and has not upgraded a burger yet.
    for (int step : {2, 22, 3, 4, 5, 55, 6, 7, 8, 9}) Services.Store.SetInt(Key(static_cast<GuideStep>(step)), 0);
    Services.Store.SetInt(Key(GuideStep::ClickConveyor), 1);
    Enter(1);
    EXPECT_TRUE(Analytics().empty());
    EXPECT_EQ(StepsDone, 0);
    EXPECT_EQ(Saved(GuideStep::ClickConveyor), 1);
    for (int step : {2, 22, 3, 4, 5, 55, 6, 7, 8, 9}) EXPECT_EQ(Saved(static_cast<GuideStep>(step)), 0) << step;
    for (int step : {10, 11, 66}) EXPECT_EQ(Saved(static_cast<GuideStep>(step)), -1) << step;
    // No hand on the first station, whose step is done; the first burger brings the next step's hand.
    EXPECT_EQ(Guide().GuideHand(GuideStep::ClickConveyor), nullptr);
    EXPECT_FALSE(Log().Contains("Guide step 1: "));
    CheckOut();
    EXPECT_TRUE(Log().Contains("Guide step 2: the restaurant has no work station 0"));
}

TEST_F(GuideTest, TheThirdBurgerSinceTheShowCompletesTheFirstStep) {
    Enter(0);
    // The first show asks for the hand on station 0 (the stand-in restaurant has none) and starts the count.
    EXPECT_TRUE(Log().Contains("Guide step 1: the restaurant has no work station 0"));
    CheckOut();
    EXPECT_TRUE(Log().Contains("Guide step 2: the restaurant has no work station 0"));
    CheckOut();
    EXPECT_EQ(Saved(GuideStep::ClickConveyor), 0);
    CheckOut();
    EXPECT_EQ(Saved(GuideStep::ClickConveyor), 1);
    EXPECT_EQ(Analytics(), std::vector<int>{1});

    // A later show with the step open counts afresh.
    SaveData.SetBoolValue(Key(GuideStep::ClickConveyor), false);
    Guide()._CheckGameFormShow();
    CheckOut();
    CheckOut();
    EXPECT_EQ(Saved(GuideStep::ClickConveyor), 0);
    CheckOut();
    EXPECT_EQ(Saved(GuideStep::ClickConveyor), 1);
    EXPECT_EQ(StepsDone, 2);
}

TEST_F(GuideTest, PassGuideOnAPassedStepSendsNoAnalyticsButStillAnnouncesIt) {
    Enter(0);
    Guide().PassGuide(GuideStep::PlayerToShop);
    Guide().PassGuide(GuideStep::PlayerToShop);
    Step();
    EXPECT_EQ(Analytics(), std::vector<int>{9});
    EXPECT_EQ(StepsDone, 2);
    EXPECT_TRUE(Guide().HasPassGuide(GuideStep::PlayerToShop));
    Guide().SetGuideState(GuideStep::PlayerToShop, false);
    EXPECT_EQ(Saved(GuideStep::PlayerToShop), 0);
}

TEST_F(GuideTest, TheFormsAndEventsCompleteTheirStepsAndAnUnknownTypeIsRefused) {
    Enter(0);
    const struct {
        GuideEventType Type;
        GuideStep Completed;
    } cases[] = {{GuideEventType::OpenWorkStation, GuideStep::WorkStationOpen},
                 {GuideEventType::MapFormOpen, GuideStep::PlayerToMap},
                 {GuideEventType::ShopFormOpen, GuideStep::PlayerToShop},
                 {GuideEventType::AchievementFormOpen, GuideStep::PlayerToAchievement}};
    for (const auto& c : cases) {
        SendToGuide(c.Type);
        SendToGuide(c.Type);  // passed already: nothing more
        EXPECT_EQ(Saved(c.Completed), 1) << Key(c.Completed);
    }
    BurgerUpgraded();
    FireRecord(framework::ReferencePool::Acquire<AdEarningEvent>());
    FireRecord(framework::ReferencePool::Acquire<TaskItemEvent>());
    FireRecord(framework::ReferencePool::Acquire<TaskItemEvent>());
    BurgerUpgraded();
    EXPECT_EQ(Analytics(), (std::vector<int>{7, 8, 9, 10, 2, 22, 6, 66, 5, 55}));
    EXPECT_EQ(StepsDone, 10);

    for (int type : {11, 12, -1}) {
        SendToGuide(static_cast<GuideEventType>(type));
        EXPECT_TRUE(Log().Contains("ERROR SendToGuideSystemEvent of type " + std::to_string(type) +
                                   " is out of range (0 to 10); it is ignored."));
    }
    EXPECT_EQ(StepsDone, 10);
}

TEST_F(GuideTest, TheMainScreensHandsFollowTheLevelAndKeepToTheirButtons) {
    for (int step : {1, 2, 22, 3, 4}) Services.Store.SetInt(Key(static_cast<GuideStep>(step)), 1);
    for (int step : {5, 55, 6, 7, 8, 9}) Services.Store.SetInt(Key(static_cast<GuideStep>(step)), 0);
    ProcedureMain& phase = Enter(4);
    const struct {
        GuideStep HandStep;
        std::string_view Node;
    } level4[] = {{GuideStep::PlayerToTask, GuideInstance::TaskButtonNode},
                  {GuideStep::BossChallenge, GuideInstance::BossButtonNode},
                  {GuideStep::PlayerToAd, GuideInstance::IncomeButtonNode}};
    for (const auto& c : level4) {
        GameObject* hand = Guide().GuideHand(c.HandStep);
        ASSERT_NE(hand, nullptr) << Key(c.HandStep);
        EXPECT_EQ(hand->GetTransform()->Parent(), Screen(phase).GetTransform());
        ExpectAt(hand, ScreenNode(phase, c.Node)->GetTransform()->Position());
    }
    EXPECT_EQ(Guide().GuideHand(GuideStep::PlayerToMap), nullptr);

    // Level 5: the ad step is completed outright and its hand goes; the entries the level shows get hands,
    // and the ones that were there stay on their buttons as the row makes room.
    SaveData.SetPlayerLevel(5);
    Host.ClearCalls();
    Fire(CommonEventType::PlayerLevelUpgrade, &Screen(phase));
    Step(2);
    EXPECT_EQ(Analytics(), (std::vector<int>{6, 66}));
    EXPECT_EQ(Guide().GuideHand(GuideStep::PlayerToAd), nullptr);
    for (const auto& [step, node] : {std::pair{GuideStep::PlayerToMap, GuideInstance::SceneButtonNode},
                                     {GuideStep::PlayerToShop, GuideInstance::ShopButtonNode},
                                     {GuideStep::PlayerToAchievement, GuideInstance::AchievementButtonNode},
                                     {GuideStep::PlayerToTask, GuideInstance::TaskButtonNode}}) {
        GameObject* hand = Guide().GuideHand(step);
        ASSERT_NE(hand, nullptr) << Key(step);
        SCOPED_TRACE(Key(step));
        ExpectAt(hand, ScreenNode(phase, node)->GetTransform()->Position());
    }
    // Asked again, a step keeps its one hand; the boss entry's press completes its step and opens the dialog.
    GameObject* taskHand = Guide().GuideHand(GuideStep::PlayerToTask);
    Guide()._CheckLevelUp();
    Step(2);
    EXPECT_EQ(Guide().GuideHand(GuideStep::PlayerToTask), taskHand);
    GameObject* boss = ScreenNode(phase, GuideInstance::BossButtonNode);
    boss->SetActive(true);  // the entry needs a boss left to beat
    boss->GetComponent<engine::Button>()->OnPointerClick();
    Step(2);
    EXPECT_EQ(Saved(GuideStep::BossChallenge), 1);
    EXPECT_EQ(Guide().GuideHand(GuideStep::BossChallenge), nullptr);
    EXPECT_TRUE(Log().Contains("UIForms/BossForm.prefab"));
}

// A hand left alone for a frame still follows a move of its button, of the button's row or of itself.
TEST_F(GuideTest, AHandGoesBackToItsButtonAfterTheButtonItsRowOrTheHandMoved) {
    for (int step : {1, 2, 22, 3, 4}) Services.Store.SetInt(Key(static_cast<GuideStep>(step)), 1);
    for (int step : {5, 55, 6, 7, 8, 9}) Services.Store.SetInt(Key(static_cast<GuideStep>(step)), 0);
    ProcedureMain& phase = Enter(4);
    GameObject* hand = Guide().GuideHand(GuideStep::PlayerToTask);
    GameObject* node = ScreenNode(phase, GuideInstance::TaskButtonNode);
    ASSERT_NE(hand, nullptr);
    Step();
    const struct {
        const char* Moved;
        engine::Transform* Transform;
    } moves[] = {{"the button", node->GetTransform()},
                 {"the button's row", node->GetTransform()->Parent()},
                 {"the hand", hand->GetTransform()}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.Moved);
        m.Transform->SetLocalPosition(m.Transform->LocalPosition() + Vector3(40, -25, 0));
        Step();
        ExpectAt(hand, node->GetTransform()->Position());
    }
}

TEST_F(GuideTest, TheLevelUpButtonsHandLeavesWithTheLevelUpAndItsStepPassesAtLevelThree) {
    LoadTable("PlayerLevel", {"1\t100\t0\t0\t10", "2\t100\t0\t0\t10", "3\t100\t0\t0\t10"});
    ProcedureMain& phase = Enter(0);
    GameObject* button = ScreenNode(phase, GuideInstance::LevelUpButtonNode);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("to level " + std::to_string(level));
        SaveData.SetScore(100);
        Screen(phase).UpdateScoreAndCoins();
        Step(3);
        GameObject* hand = Guide().GuideHand(GuideStep::PlayerLevelTo3);
        ASSERT_NE(hand, nullptr);
        ExpectAt(hand, button->GetTransform()->Position());
        button->GetComponent<engine::Button>()->OnPointerClick();
        Step(2);
        EXPECT_EQ(SaveData.GetPlayerLevel(), level);
        EXPECT_EQ(Guide().GuideHand(GuideStep::PlayerLevelTo3), nullptr);
        EXPECT_EQ(Saved(GuideStep::PlayerLevelTo3), level >= 3 ? 1 : 0);
    }
}

TEST_F(GuideTest, TheUpgradeLinesZoomWithTheirHandsUntilTheFirstPurchase) {
    LoadTable("PriceUpgrade", {"1\t1\t1\t800\t1.05\t0.1\t0.5", "2\t1\t2\t1500\t1.3\t0.2\t1"});
    SaveData.SetCoinCount(1000);
    ProcedureMain& phase = Enter(1);
    GameForm& screen = Screen(phase);
    GameObject* price = ScreenNode(phase, "PanelBottom/Panel_Upgrade/PriceUpgrade/PriceButtonCont");
    GameObject* hand = ScreenNode(phase, "PanelBottom/Panel_Upgrade/PriceUpgrade/Hand1");
    ASSERT_TRUE(price && hand);
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_TRUE(engine::Tween::Get(*price, "Burger_Guide_Zoom0")->IsPlaying());
    EXPECT_TRUE(engine::Tween::Get(*hand, GameFormPaths::Tween::GuideIn)->IsPlaying());
    Step(5);
    EXPECT_NE(price->GetTransform()->LocalScale(), Vector3(1, 1, 1));

    ScreenNode(phase, "PanelBottom/Panel_Upgrade/PriceUpgrade/PriceButtonCont/PriceUpgradeButton")
        ->GetComponent<engine::Button>()
        ->OnPointerClick();
    EXPECT_EQ(Saved(GuideStep::PropertyLevelUp), 1);
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_FALSE(engine::Tween::Get(*price, "Burger_Guide_Zoom0")->IsPlaying());
    EXPECT_EQ(price->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    // Passed: a later refresh leaves the lines at rest.
    screen.GuideRefreshUI();
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_FALSE(engine::Tween::Get(*price, "Burger_Guide_Zoom1")->IsPlaying());
    Step();
    EXPECT_EQ(Analytics(), (std::vector<int>{2, 22, 4}));
}

TEST_F(GuideTest, TheDialogsHandsSitOnTheirButtonsAndLeaveWhenTheDialogCloses) {
    Enter(0);
    const struct {
        UIFormId Form;
        GuideEventType Open, Close;
        GuideStep HandStep;
        std::string_view Node;
        Vector3 Offset;
        bool Beside;
    } cases[] = {
        {UIFormId::BurgerForm,
         GuideEventType::BurgerFormOpen,
         GuideEventType::BurgerFormClose,
         GuideStep::BurgerLevelUp_OpenForm,
         GuideInstance::BurgerLevelUpNode,
         {0, -80, 0},
         false},
        {UIFormId::TaskForm,
         GuideEventType::TaskFormOpen,
         GuideEventType::TaskFormClose,
         GuideStep::PlayerToTask_Done,
         GuideInstance::FirstTaskButtonNode,
         {0, 0, 0},
         true},
        {UIFormId::AdEarningForm,
         GuideEventType::AdFormOpen,
         GuideEventType::AdFormClose,
         GuideStep::PlayerToAd_Done,
         GuideInstance::AdButtonNode,
         {0, -110, 0},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Key(c.HandStep));
        GuideDialog* dialog = OpenDialog(c.Form);
        ASSERT_NE(dialog, nullptr);
        engine::Transform* node = dialog->GetTransform()->Find(c.Node);
        SendToGuide(c.Open, static_cast<UGuiForm*>(dialog));
        Step(2);
        GameObject* hand = Guide().GuideHand(c.HandStep);
        ASSERT_NE(hand, nullptr);
        if (c.Beside) {
            EXPECT_EQ(hand->GetTransform()->Parent(), node->Parent());
            EXPECT_EQ(hand->GetTransform()->LocalPosition(), node->LocalPosition() + c.Offset);
        } else {
            EXPECT_EQ(hand->GetTransform()->Parent(), dialog->GetTransform());
            ExpectAt(hand, node->Position() + c.Offset);
        }
        SendToGuide(c.Close);
        EXPECT_EQ(Guide().GuideHand(c.HandStep), nullptr);
    }
    // An open without its form shows nothing.
    SendToGuide(GuideEventType::BurgerFormOpen);
    EXPECT_TRUE(Log().Contains("SendToGuideSystemEvent of type 0 carries no form; no hand is shown."));
    // A burger level-up completes both halves of the step and takes the dialog's hand away.
    GuideDialog* dialog = OpenDialog(UIFormId::BurgerForm);
    SendToGuide(GuideEventType::BurgerFormOpen, static_cast<UGuiForm*>(dialog));
    Step(2);
    ASSERT_NE(Guide().GuideHand(GuideStep::BurgerLevelUp_OpenForm), nullptr);
    BurgerUpgraded();
    Step();
    EXPECT_EQ(Guide().GuideHand(GuideStep::BurgerLevelUp_OpenForm), nullptr);
    EXPECT_EQ(Analytics(), (std::vector<int>{2, 22}));
    SendToGuide(GuideEventType::BurgerFormOpen, static_cast<UGuiForm*>(dialog));
    Step(2);
    EXPECT_EQ(Guide().GuideHand(GuideStep::BurgerLevelUp_OpenForm), nullptr);
}

TEST_F(GuideTest, TwoRequestsBeforeTheLoadLeaveOneHandAndARemovalBeforeItLeavesNone) {
    Enter(0);
    GuideDialog* dialog = OpenDialog(UIFormId::BurgerForm);
    ASSERT_NE(dialog, nullptr);
    const int serialId = dialog->UIForm()->SerialId();
    ItemResourceHelper::SharedInstance().ClearAllCachedAssets();
    AskForBurgerHand(serialId);
    AskForBurgerHand(serialId);
    EXPECT_EQ(Guide().GuideHand(GuideStep::BurgerLevelUp_OpenForm), nullptr);
    Step(3);
    ASSERT_NE(Guide().GuideHand(GuideStep::BurgerLevelUp_OpenForm), nullptr);
    int hands = 0;
    for (int i = 0; i < dialog->GetTransform()->ChildCount(); ++i)
        hands += dialog->GetTransform()->GetChild(i)->GetGameObject()->Name() == "Guide_Hand(Clone)" ? 1 : 0;
    EXPECT_EQ(hands, 1);

    // The hand is removed while a new one is still loading (the dialog closed): none comes afterwards.
    Guide()._DestoryGuideHand(GuideStep::BurgerLevelUp_OpenForm);
    ItemResourceHelper::SharedInstance().ClearAllCachedAssets();
    AskForBurgerHand(serialId);
    Guide()._DestoryGuideHand(GuideStep::BurgerLevelUp_OpenForm);
    Step(3);
    EXPECT_EQ(Guide().GuideHand(GuideStep::BurgerLevelUp_OpenForm), nullptr);
    hands = 0;
    for (int i = 0; i < dialog->GetTransform()->ChildCount(); ++i) {
        const GameObject* child = dialog->GetTransform()->GetChild(i)->GetGameObject();
        hands += child->IsAlive() && child->Name() == "Guide_Hand(Clone)" ? 1 : 0;
    }
    EXPECT_EQ(hands, 0);
    // A node the form lacks, or a form not open, is named and shows nothing.
    Guide()._CreateGuideHandFormUI(GuideStep::BurgerLevelUp_OpenForm, serialId, "Panel_Frame/Missing", {}, false);
    EXPECT_TRUE(
        Log().Contains("Guide step 22: form 'Assets/Game/UI/UIForms/BurgerForm.prefab' has no object "
                       "'Panel_Frame/Missing'; no hand is shown."));
    Guide()._CreateGuideHandFormUI(GuideStep::BurgerLevelUp_OpenForm, 999, GuideInstance::BurgerLevelUpNode, {}, false);
    EXPECT_TRUE(Log().Contains("Guide step 22: form 999 is not open; no hand is shown."));
}

// The restaurant scene with its stations under a plain form, and the guide started on a controller that
// knows only the scene.
class GuideStationTest : public testing::GameBackgroundTest, public IMainGameController {
protected:
    GuideStationTest() {
        engine::RegisterComponent<GuideDialog>(GuideDialog::TypeName);
        UI.AddUIGroup("Main", 0);
        AddAsset("Assets/Game/UI/UIForms/Main.prefab",
                 R"({"name": "Main", "components": [{"type": "Quillory.Tests.GuideDialog"}]})");
        AddAsset("Assets/Game/Entities/Effect/Guide_Hand.prefab",
                 testsupport::SourceAsset("Game/Entities/Effect/Guide_Hand.prefab"));
        m_Scene = &ShowScene();
        m_FormId = UI.OpenUIForm("Assets/Game/UI/UIForms/Main.prefab", "Main", 0);
        Step(3);
        GuideInstance::Instance().Start(this);
    }

    void UnloadPreviousScene() override {}
    void UpdateWorkstationBoard() override {}
    GameForm* GetGameForm() override { return nullptr; }
    GameBackground* GetGameBackground() const override { return m_Scene; }

    // Where the station is on the screen (the design screen: a canvas pixel is a screen pixel).
    static Vector3 OnScreen(const WorkStation* station) {
        return engine::Camera::Main()->WorldToScreenPoint(station->GetTransform()->Position());
    }

    GameBackground* m_Scene = nullptr;
    int m_FormId = 0;
};

TEST_F(GuideStationTest, TheHandOverAStationIsWhereTheStationWasWhenItWasAskedFor) {
    GuideInstance& guide = GuideInstance::Instance();
    guide._CreateGuideHandFormWorkStation(GuideStep::ClickConveyor, m_FormId, 0, Vector3());
    guide._CreateGuideHandFormWorkStation(GuideStep::BurgerLevelUp, m_FormId, 0, Vector3(-190, 150, 0));
    const Vector3 station = OnScreen(Station(0));
    Station(0)->GetTransform()->Translate(Vector3(1, 1, 0));  // the hand does not follow
    Step(3);
    GameObject* first = guide.GuideHand(GuideStep::ClickConveyor);
    GameObject* second = guide.GuideHand(GuideStep::BurgerLevelUp);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetTransform()->Parent(), UI.GetUIForm(m_FormId)->Handle()->GetTransform());
    EXPECT_NEAR(first->GetTransform()->Position().x, station.x, 0.01f);
    EXPECT_NEAR(first->GetTransform()->Position().y, station.y, 0.01f);
    EXPECT_NEAR(second->GetTransform()->Position().x, station.x - 190, 0.01f);
    EXPECT_NEAR(second->GetTransform()->Position().y, station.y + 150, 0.01f);

    // Completing the step takes its hand away; a station the scene lacks is named.
    guide.PassGuide(GuideStep::ClickConveyor);
    EXPECT_EQ(guide.GuideHand(GuideStep::ClickConveyor), nullptr);
    guide._CreateGuideHandFormWorkStation(GuideStep::WorkStationOpen, m_FormId, 6, Vector3());
    EXPECT_TRUE(Log().Contains("Guide step 7: the restaurant has no work station 6; no hand is shown."));
}

}  // namespace
}  // namespace Quillory

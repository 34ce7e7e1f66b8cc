// The tasks dialog on the real services, from its shipped templates (the dialog and its row) with a small task
// table: which chains show a row and what each row shows by type and progress, the claim (paid once, the next
// task of the chain in the same row, the last one removing the row), the special counters, and what opening and
// closing tell the game.
#include "game/ui/task_form.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backends/headless/stand_in_host.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/sprite_atlas_manager.h"
#include "engine/transform.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_scroll_rect.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/data/dr_task.h"
#include "game/data/guide_events.h"
#include "game/data/table_lookup.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/guide_instance.h"
#include "game/ui/task_item_event.h"
#include "game/ui/task_list_item.h"
#include "tests/game/ui/form_fixture.h"
#include "tests/support/host_calls.h"
#include "tests/support/source_assets.h"

namespace Quillory::testing {
namespace {

constexpr int kTaskDialog = 10;  // "TaskForm"
constexpr const char* kHugeReward = "123456789012345678901234567890";

class TaskFormTest : public FormTest {
protected:
    TaskFormTest() {
        GameEntry::InitCustomComponents(CustomRegistry);
        Sdk.InitAndroidSDK();
        for (const char* atlas : {"UI", "Burger"}) AddSourceAtlas(atlas);
        for (const char* asset :
             {"Game/UI/UIForms/TaskForm.prefab", "Game/UI/UIItems/Item_Task.prefab",
              "Game/Entities/Effect/P_GetReward_Coin.prefab", "Game/Entities/Effect/P_GetReward_Diamond.prefab",
              "Game/Entities/UIBurger/UIBurger_101_2.prefab"})
            AddSourceAsset(asset);
        m_RowFields = testsupport::TemplateFields("Game/UI/UIItems/Item_Task.prefab", TaskListItem::TypeName);
        m_FormFields = testsupport::TemplateFields("Game/UI/UIForms/TaskForm.prefab", TaskForm::TypeName);
        for (const auto& [key, value] : {std::pair{"Level_Level", "Level {[Int]}"},
                                         {"Task_Label_Player", "Level"},
                                         {"Task_Label_Upgrade", "Upgrade"},
                                         {"Task_Label_Burger", "Burger"},
                                         {"Task_Label_Special", "Special"},
                                         {"Button_Claim", "Claim"},
                                         {"Task_Desc_PlayerLevel", "Reach level {[Int]}"},
                                         {"Task_Desc_PriceLevel", "{[0:String]}: price to Lv.{[1:Int]}"},
                                         {"Task_Desc_CustomerLevel", "{[0:String]}: guests to Lv.{[1:Int]}"},
                                         {"Task_Desc_BurgerLevel", "Upgrade {[0:String]} to Lv.{[1:Int]}"},
                                         {"Task_Desc_Vip", "Welcome {[Int]} VIP guests"},
                                         {"Task_Desc_SuperBurger", "Start {[Int]} super burger rushes"},
                                         {"Name_1", "Diner"},
                                         {"Burger_Name_101", "Classic"}})
            Services.Localization.AddRawString(key, value);

        LoadTable("Scene", {"1\t0\t0\tP1\tF1\t12\tName_1\t0\t0\t0\t0\t0\tS_Card_1\t#F6B042\t#A0521D"});
        LoadTable("Burger", {"101\t0\t1\tBurger_Name_101\t1,2\t100\t1\t3\t10\t100\t0"});
        LoadTable("BurgerPrefab", {"1\t101\t1\tUIBurger_101_1", "2\t101\t10\tUIBurger_101_2"});
        // Chain 1: levels 1 and 5, then level 8 from player level 10 (a huge coin reward). Chain 2: the price and
        // the customer line of scene 1 from player level 1. Chain 3: burger 101 to level 10 from player level 2.
        // Chain 4: one VIP guest (25 diamonds), two super burgers (30) and one more VIP guest for more diamonds
        // than a count holds, from player level 4.
        LoadTable("Task",
                  {"1001\t1\t0\t0\t0\t1\tTask_Desc_PlayerLevel\tT_Icon_Level\t1\t502\t",
                   "1002\t1\t0\t0\t0\t5\tTask_Desc_PlayerLevel\tT_Icon_Level\t1\t972\t",
                   std::string("1003\t1\t2\t10\t0\t8\tTask_Desc_PlayerLevel\tT_Icon_Level\t1\t") + kHugeReward + "\t",
                   "2001\t2\t2\t1\t11\t5\tTask_Desc_PriceLevel\tT_Icon_Price\t1\t1220\tT_Scene_1",
                   "2002\t2\t2\t1\t13\t5\tTask_Desc_CustomerLevel\tT_Icon_Customer\t1\t1220\t0",
                   "3001\t3\t2\t2\t101\t10\tTask_Desc_BurgerLevel\tT_Icon_Burger\t1\t502\t",
                   "4001\t4\t2\t4\t1\t1\tTask_Desc_Vip\tT_Icon_Vip\t2\t25\t",
                   "4002\t4\t2\t4\t2\t2\tTask_Desc_SuperBurger\tT_Icon_SuperBurger\t2\t30\t",
                   "4003\t4\t2\t4\t1\t1\tTask_Desc_Vip\tT_Icon_Vip\t2\t99999999999\t"});

        SaveData.SetCurrentLevel(1);
        SaveData.SetPlayerLevel(3);
        SaveData.SetCoinCount(BigInteger(100));
        SaveData.SetDiamondCount(5);
        Services.Event.Subscribe(CommonEvent::EventId(), {this, &TaskFormTest::OnCommon});
        Services.Event.Subscribe(SendToGuideSystemEvent::EventId(), {this, &TaskFormTest::OnGuide});
        Services.Event.Subscribe(TaskItemEvent::EventId(), {this, &TaskFormTest::OnTaskItem});
    }

    ~TaskFormTest() override {
        Services.Event.Unsubscribe(CommonEvent::EventId(), {this, &TaskFormTest::OnCommon});
        Services.Event.Unsubscribe(SendToGuideSystemEvent::EventId(), {this, &TaskFormTest::OnGuide});
        Services.Event.Unsubscribe(TaskItemEvent::EventId(), {this, &TaskFormTest::OnTaskItem});
        engine::SpriteAtlasManager::Clear();
    }

    // Opens the dialog and runs the frames in which its rows (and a burger model) arrive.
    TaskForm* OpenDialog() {
        auto* form = Open<TaskForm>(kTaskDialog);
        Step(3);
        return form;
    }
    void CloseDialog(TaskForm* form) {
        form->Close();
        Step();
    }

    // The object that a row's template field refers to.
    engine::GameObject* Part(const TaskListItem* row, const std::string& field) const {
        if (row == nullptr || !m_RowFields.contains(field)) {
            ADD_FAILURE() << "no row or no row field " << field;
            return nullptr;
        }
        engine::Transform* found = row->GetTransform()->Find(m_RowFields[field]["ref"].get<std::string>());
        if (found == nullptr) ADD_FAILURE() << "the row has no " << field;
        return found ? found->GetGameObject() : nullptr;
    }
    std::string TextOf(const TaskListItem* row, const std::string& field) const {
        return Part(row, field)->GetComponentInChildren<engine::Text>(true)->GetText();
    }
    engine::Button* Claim(const TaskListItem* row) const { return Part(row, "BtnGet")->GetComponent<engine::Button>(); }
    float Progress(const TaskListItem* row) const {
        return Part(row, "Slider")->GetComponent<engine::Slider>()->Value();
    }
    std::string SpriteOf(const TaskListItem* row, const std::string& field) const {
        const auto sprite = Part(row, field)->GetComponent<engine::Image>()->GetSprite();
        return sprite ? sprite->Name() : std::string();
    }
    // The object that a field of the dialog's template refers to.
    engine::GameObject* FormPart(const TaskForm* form, const std::string& field) const {
        return form->GetTransform()->Find(m_FormFields[field]["ref"].get<std::string>())->GetGameObject();
    }
    bool CompletedShown(const TaskForm* form) const { return FormPart(form, "TextCompleted")->ActiveInHierarchy(); }
    // The dialog's rows in the list's order, by their tasks' ids.
    std::vector<int> ShownTasks(const TaskForm* form) const {
        std::vector<int> ids;
        const engine::Transform* content =
            FormPart(form, "ScrollView")->GetComponent<engine::ScrollRect>()->Content()->GetTransform();
        for (int i = 0; i < content->ChildCount(); ++i)
            if (const auto* row = content->GetChild(i)->GetGameObject()->GetComponent<TaskListItem>())
                ids.push_back(row->Task()->Id());
        return ids;
    }
    // A tap on the claim button as the event system gives it, then the claim's animation to its end.
    void TapClaim(const TaskListItem* row) {
        Claim(row)->OnPointerClick();
        Services.Harness.StepSeconds(1.0);
    }
    std::vector<nlohmann::json> Analytics(std::string_view eventName) const {
        std::vector<nlohmann::json> sent;
        for (const std::string& payload : testsupport::SentAnalytics(Host, eventName))
            sent.push_back(nlohmann::json::parse(payload));
        return sent;
    }
    int Fired(CommonEventType type) const {
        int count = 0;
        for (CommonEventType fired : FiredCommon) count += fired == type ? 1 : 0;
        return count;
    }

    backends::StandInHost Host{Services.Harness.App(), {}};
    MobileSDKComponent& Sdk = CustomRegistry.Add<MobileSDKComponent>();
    std::vector<CommonEventType> FiredCommon;
    std::vector<std::pair<GuideEventType, UGuiForm*>> GuideEvents;
    int TaskItemEvents = 0;
    nlohmann::json m_RowFields;
    nlohmann::json m_FormFields;

private:
    void OnCommon(void*, const framework::GameEventArgs& e) {
        FiredCommon.push_back(static_cast<const CommonEvent&>(e).EventType);
    }
    void OnGuide(void*, const framework::GameEventArgs& e) {
        const auto& guide = static_cast<const SendToGuideSystemEvent&>(e);
        const auto* form = std::any_cast<UGuiForm*>(&guide.Data);
        GuideEvents.emplace_back(guide.Type, form ? *form : nullptr);
    }
    void OnTaskItem(void*, const framework::GameEventArgs&) { ++TaskItemEvents; }
};

TEST_F(TaskFormTest, EachChainShowsItsCurrentTaskInTypeOrderUnlessItWaitsForALevel) {
    SaveData.SetBurgerPriceLevel(2, 1);
    SaveData.SetBurgerLevel(101, 4);
    TaskForm* form = OpenDialog();
    ASSERT_NE(form, nullptr);
    // The special chain waits for player level 4.
    EXPECT_EQ(ShownTasks(form), (std::vector<int>{1001, 2001, 3001}));
    EXPECT_FALSE(CompletedShown(form));

    const TaskListItem* level = form->Row(TaskType::PlayerLevelTask);
    EXPECT_EQ(TextOf(level, "TextDesc"), "Reach level 1");
    EXPECT_EQ(TextOf(level, "ImgType"), "Level");
    EXPECT_EQ(Part(level, "ImgType")->GetComponent<engine::Image>()->GetColor(), *engine::Color::FromHtml("#6497f4"));
    EXPECT_EQ(SpriteOf(level, "ImgIcon"), "T_Icon_Level");
    EXPECT_EQ(SpriteOf(level, "ImgReward"), "U_Icon_Coin_1");
    EXPECT_EQ(TextOf(level, "RewardText"), "502");
    EXPECT_EQ(TextOf(level, "BtnGet"), "Claim");
    EXPECT_FALSE(Part(level, "ImgScene")->ActiveSelf());

    const TaskListItem* price = form->Row(TaskType::FunctionLevelTask);
    EXPECT_EQ(TextOf(price, "TextDesc"), "Diner: price to Lv.5");
    EXPECT_EQ(TextOf(price, "ImgType"), "Upgrade");
    EXPECT_EQ(TextOf(price, "Slider"), "2/5");
    EXPECT_FLOAT_EQ(Progress(price), 0.4f);
    EXPECT_FALSE(Claim(price)->IsInteractable());
    EXPECT_TRUE(Part(price, "ImgScene")->ActiveSelf());
    EXPECT_EQ(SpriteOf(price, "ImgScene"), "T_Scene_1");
    EXPECT_EQ(TextOf(price, "RewardText"), "1.22k");

    // The burger's model at the target level over the icon, which turns clear.
    const TaskListItem* burger = form->Row(TaskType::BurgerLevelTask);
    EXPECT_EQ(TextOf(burger, "TextDesc"), "Upgrade Classic to Lv.10");
    EXPECT_EQ(TextOf(burger, "Slider"), "4/10");
    ASSERT_NE(burger->BurgerModel(), nullptr);
    EXPECT_EQ(burger->BurgerModel()->GetTransform()->Parent(), Part(burger, "ImgIcon")->GetTransform());
    EXPECT_EQ(burger->BurgerModel()->Name(), "UIBurger_101_2(Clone)");
    EXPECT_FLOAT_EQ(Part(burger, "ImgIcon")->GetComponent<engine::Image>()->GetColor().a, 0.0f);

    // The type-1 row tells the guide, with the dialog, so that its hand can find the first row's button.
    ASSERT_EQ(GuideEvents.size(), 1u);
    EXPECT_EQ(GuideEvents[0].first, GuideEventType::TaskFormOpen);
    EXPECT_EQ(GuideEvents[0].second, static_cast<UGuiForm*>(form));
    EXPECT_NE(form->GetTransform()->Find(GuideInstance::FirstTaskButtonNode), nullptr);
    EXPECT_EQ(form->GetTransform()->Find(GuideInstance::FirstTaskButtonNode)->GetGameObject(),
              Part(level, "BtnGet")->GetTransform()->Parent()->GetGameObject());

    // At player level 4 the special chain shows its VIP task, in diamonds and in its own colour.
    CloseDialog(form);
    SaveData.SetPlayerLevel(4);
    form = OpenDialog();
    EXPECT_EQ(ShownTasks(form), (std::vector<int>{1001, 2001, 3001, 4001}));
    const TaskListItem* special = form->Row(TaskType::SpecialTask);
    EXPECT_EQ(TextOf(special, "TextDesc"), "Welcome 1 VIP guests");
    EXPECT_EQ(TextOf(special, "ImgType"), "Special");
    EXPECT_EQ(Part(special, "ImgType")->GetComponent<engine::Image>()->GetColor(), *engine::Color::FromHtml("#F86060"));
    EXPECT_EQ(SpriteOf(special, "ImgReward"), "U_Icon_Diamond_1");
    EXPECT_EQ(TextOf(special, "Slider"), "0/1");
}

TEST_F(TaskFormTest, TheBarAndTheClaimButtonFollowTheProgressTowardsTheTarget) {
    SaveData.SetCurrentTaskId(TaskType::PlayerLevelTask, 1002);  // reach level 5
    const struct {
        int Level;
        const char* Text;
        float Bar;
        bool Claimable;
    } cases[] = {{3, "3/5", 0.6f, false}, {5, "5/5", 1.0f, true}, {7, "5/5", 1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Level);
        SaveData.SetPlayerLevel(c.Level);
        TaskForm* form = OpenDialog();
        const TaskListItem* row = form->Row(TaskType::PlayerLevelTask);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row, "Slider"), c.Text);
        EXPECT_FLOAT_EQ(Progress(row), c.Bar);
        EXPECT_EQ(Claim(row)->IsInteractable(), c.Claimable);
        // Below the target a tap claims nothing.
        if (!c.Claimable) TapClaim(row);
        EXPECT_EQ(TaskItemEvents, 0);
        CloseDialog(form);
    }
}

TEST_F(TaskFormTest, WithNoTaskLeftOrEveryTaskWaitingForALevelOnlyTheCompletedTextShows) {
    const struct {
        const char* Name;
        int Level, Player, Function, Burger, Special;
    } cases[] = {{"every chain finished", 3, -1, -1, -1, -1},
                 {"every task waits for a level", 0, 1003, 2001, 3001, 4001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveData.SetPlayerLevel(c.Level);
        SaveData.SetCurrentTaskId(TaskType::PlayerLevelTask, c.Player);
        SaveData.SetCurrentTaskId(TaskType::FunctionLevelTask, c.Function);
        SaveData.SetCurrentTaskId(TaskType::BurgerLevelTask, c.Burger);
        SaveData.SetCurrentTaskId(TaskType::SpecialTask, c.Special);
        TaskForm* form = OpenDialog();
        EXPECT_TRUE(form->Items().empty());
        EXPECT_TRUE(CompletedShown(form));
        CloseDialog(form);
    }
    // The next opening with a task hides it again.
    SaveData.SetCurrentTaskId(TaskType::PlayerLevelTask, 1001);
    TaskForm* form = OpenDialog();
    EXPECT_EQ(ShownTasks(form), (std::vector<int>{1001}));
    EXPECT_FALSE(CompletedShown(form));
}

TEST_F(TaskFormTest, AClaimIsPaidOnceAndTheSameRowShowsTheNextTaskOfTheChain) {
    TaskForm* form = OpenDialog();
    const TaskListItem* row = form->Row(TaskType::PlayerLevelTask);
    ASSERT_TRUE(Claim(row)->IsInteractable());
    // The tap, then more taps while the row's claim animation plays: through the event system and straight to
    // the button's listeners.
    Claim(row)->OnPointerClick();
    Step();
    EXPECT_FALSE(Claim(row)->IsInteractable());
    Claim(row)->OnPointerClick();
    Claim(row)->onClick.Invoke();
    Services.Harness.StepSeconds(1.0);
    EXPECT_EQ(TaskItemEvents, 1);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(602));
    EXPECT_EQ(SaveData.GetCurrentTaskId(TaskType::PlayerLevelTask), 1002);
    const std::vector<nlohmann::json> sent = Analytics(MobileSDKComponent::kEvent_Task);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["type"], 1001);
    EXPECT_EQ(sent[0]["playerlevel"], 3);

    // The same row now shows the next task, not yet reached; the coin counter has counted up.
    EXPECT_EQ(form->Row(TaskType::PlayerLevelTask), row);
    EXPECT_EQ(row->Task()->Id(), 1002);
    EXPECT_EQ(TextOf(row, "TextDesc"), "Reach level 5");
    EXPECT_EQ(TextOf(row, "Slider"), "3/5");
    EXPECT_FALSE(Claim(row)->IsInteractable());
    EXPECT_EQ(TextOf(row, "RewardText"), "972");
    EXPECT_EQ(FormPart(form, "CoinText")->GetComponent<engine::Text>()->GetText(), "602");

    // A claim of the task already paid reaching the dialog again pays nothing.
    auto* again = framework::ReferencePool::Acquire<TaskItemEvent>();
    again->Task = Table<DRTask>()->GetDataRow(1001);
    Services.Event.Fire(const_cast<TaskListItem*>(row), again);
    Step(2);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(602));
    EXPECT_EQ(SaveData.GetCurrentTaskId(TaskType::PlayerLevelTask), 1002);
    EXPECT_TRUE(Log().Contains("Task 1001 is not shown by the tasks dialog; its claim is not paid."));
    EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_Task).size(), 1u);
}

TEST_F(TaskFormTest, AClaimedChainMovesOnWithoutLookingAtTheNextTasksLevelAndItsLastTaskRemovesTheRow) {
    SaveData.SetPlayerLevel(5);
    SaveData.SetCurrentTaskId(TaskType::PlayerLevelTask, 1002);
    SaveData.SetCurrentTaskId(TaskType::FunctionLevelTask, -1);
    SaveData.SetCurrentTaskId(TaskType::BurgerLevelTask, -1);
    SaveData.SetCurrentTaskId(TaskType::SpecialTask, -1);
    TaskForm* form = OpenDialog();
    TapClaim(form->Row(TaskType::PlayerLevelTask));
    // Task 1003 needs player level 10: still shown right after the claim, hidden from the next opening.
    const TaskListItem* row = form->Row(TaskType::PlayerLevelTask);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Task()->Id(), 1003);
    EXPECT_EQ(TextOf(row, "Slider"), "5/8");
    CloseDialog(form);
    form = OpenDialog();
    EXPECT_TRUE(form->Items().empty());
    EXPECT_TRUE(CompletedShown(form));
    CloseDialog(form);

    // At level 10 the last task of the chain: its coins are added exactly, its row goes, and the completed
    // text waits for the next opening.
    SaveData.SetPlayerLevel(10);
    form = OpenDialog();
    TapClaim(form->Row(TaskType::PlayerLevelTask));
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(100 + 972) + BigInteger(std::string_view(kHugeReward)));
    EXPECT_EQ(SaveData.GetCurrentTaskId(TaskType::PlayerLevelTask), -1);
    Step();
    EXPECT_TRUE(form->Items().empty());
    EXPECT_TRUE(ShownTasks(form).empty());
    EXPECT_FALSE(CompletedShown(form));
    CloseDialog(form);
    form = OpenDialog();
    EXPECT_TRUE(CompletedShown(form));
}

TEST_F(TaskFormTest, ASpecialClaimPaysItsDiamondsAndStartsBothCountersAgain) {
    SaveData.SetPlayerLevel(4);
    SaveData.SetVipShownCount(3);
    SaveData.SetSuperBurgerShownCnt(1);
    TaskForm* form = OpenDialog();
    const TaskListItem* row = form->Row(TaskType::SpecialTask);
    EXPECT_EQ(TextOf(row, "Slider"), "1/1");
    TapClaim(row);
    EXPECT_EQ(SaveData.GetDiamondCount(), 30);
    EXPECT_EQ(SaveData.GetVipShownCount(), 0);
    EXPECT_EQ(SaveData.GetSuperBurgerShownCnt(), 0);
    EXPECT_EQ(Fired(CommonEventType::DiamondChanged), 1);
    // The next special task counts super burgers from 0.
    EXPECT_EQ(row->Task()->Id(), 4002);
    EXPECT_EQ(TextOf(row, "TextDesc"), "Start 2 super burger rushes");
    EXPECT_EQ(TextOf(row, "Slider"), "0/2");
    EXPECT_EQ(TextOf(row, "RewardText"), "30");
}

TEST_F(TaskFormTest, ADiamondRewardThatIsNoDiamondCountIsRefusedAndNothingIsSaved) {
    SaveData.SetPlayerLevel(4);
    SaveData.SetVipShownCount(1);
    SaveData.SetCurrentTaskId(TaskType::SpecialTask, 4003);
    TaskForm* form = OpenDialog();
    const TaskListItem* row = form->Row(TaskType::SpecialTask);
    TapClaim(row);
    EXPECT_TRUE(Log().Contains("ERROR Task 4003: the diamond reward '99999999999' is not a diamond count"));
    EXPECT_EQ(SaveData.GetDiamondCount(), 5);
    EXPECT_EQ(SaveData.GetCurrentTaskId(TaskType::SpecialTask), 4003);
    EXPECT_EQ(SaveData.GetVipShownCount(), 1);
    EXPECT_TRUE(Analytics(MobileSDKComponent::kEvent_Task).empty());
    // The row shows the task as it was.
    EXPECT_EQ(row->Task()->Id(), 4003);
    EXPECT_TRUE(Claim(row)->IsInteractable());
}

TEST_F(TaskFormTest, TheCloseButtonAndTheBackKeyCloseItAndTellTheMainScreenAndTheGuide) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        FiredCommon.clear();
        GuideEvents.clear();
        TaskForm* form = OpenDialog();
        ASSERT_EQ(form->Items().size(), 3u);
        std::vector<engine::Ref<engine::GameObject>> rows;
        for (const auto& [type, item] : form->Items()) rows.push_back(item);
        if (backKey) {
            Services.Harness.Input().SetBackKeyHeld(true);
            Step();
            Services.Harness.Input().SetBackKeyHeld(false);
        } else {
            FormPart(form, "CloseButton")->GetComponent<engine::Button>()->OnPointerClick();
        }
        Step(2);
        EXPECT_FALSE(IsOpen(form));
        for (const auto& item : rows) EXPECT_FALSE(item) << "a row outlived the dialog";
        EXPECT_EQ(Fired(CommonEventType::TaskFormClosing), 1);
        ASSERT_EQ(GuideEvents.size(), 2u);
        EXPECT_EQ(GuideEvents[1].first, GuideEventType::TaskFormClose);
    }
    // A claim still playing when the dialog closes is not paid; the task stays to be claimed.
    TaskForm* form = OpenDialog();
    Claim(form->Row(TaskType::PlayerLevelTask))->OnPointerClick();
    CloseDialog(form);
    Services.Harness.StepSeconds(1.0);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(100));
    EXPECT_EQ(SaveData.GetCurrentTaskId(TaskType::PlayerLevelTask), 0);
}

}  // namespace
}  // namespace Quillory::testing

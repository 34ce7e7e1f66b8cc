// The tasks dialog: its rows, and the claims they report.
#include "game/ui/task_form.h"

#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/tween.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_image.h"
#include "engine/ui_scroll_rect.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/asset_utility.h"
#include "game/core/common_event.h"
#include "game/core/game_entry.h"
#include "game/core/item_resource_helper.h"
#include "game/data/dr_task.h"
#include "game/data/global.h"
#include "game/data/guide_events.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/task_item_event.h"
#include "game/ui/task_list_item.h"

namespace Quillory {

namespace {

constexpr std::string_view ShadowIn = "Shadow_In";
constexpr std::string_view FrameIn = "Frame_In";
// The order in which OnOpen asks for the rows. A type not listed here gets no row.
constexpr TaskType TaskTypes[] = {TaskType::PlayerLevelTask, TaskType::FunctionLevelTask, TaskType::BurgerLevelTask,
                                  TaskType::SpecialTask};

PersistentDataComponent& Save() { return *GameEntry::PersistentData(); }

// The id of the chain's current task as saved (0: the chain's first row; -1: finished).
int SavedCurrentTaskId(TaskType type) {
    const int saved = Save().GetCurrentTaskId(type);
    // Returns -1 as it is, so a finished chain is not mistaken for one that has not begun.
    if (saved != 0) return saved;
    const auto* table = Table<DRTask>();
    const DRTask* first = nullptr;
    if (table)
        for (const DRTask& row : *table)
            if (row.TaskType() == type && (first == nullptr || row.Id() < first->Id())) first = &row;
    // 0 means that there is no table or that it has no row of this type.
    return first ? first->Id() : 0;
}

// Uses the event pool untested, so OnClose calls it only after its own test for null.
void FireGuide(UGuiForm* form, GuideEventType type) {
    auto* guide = framework::ReferencePool::Acquire<SendToGuideSystemEvent>();
    guide->Type = type;
    guide->Data = form;
    guide->Count = 0;
    GameEntry::Event()->Fire(form, guide);
}

}  // namespace

// ---- lifecycle ----

void TaskForm::OnOpen(const std::any& userData) {
    StatusFormBase::OnOpen(userData);
    m_Items.clear();
    // Raised before the rows are requested, so that a template asked for by an earlier opening is
    // recognised as late.
    ++m_Opening;
    for (std::string_view tween : {ShadowIn, FrameIn}) engine::Tween::RestartById(*GetGameObject(), tween);
    GameEntry::Event()->Subscribe(TaskItemEvent::EventId(), {this, &TaskForm::OnItemEvent});

    bool any = false;
    for (TaskType type : TaskTypes)
        if (const DRTask* task = Global::GetCurrentTask(type)) {
            // Set when a task exists, not when its row arrives, so slow or failed loading does not
            // bring up the text for no tasks.
            any = true;
            LoadRow(type, *task);
        }
    if (TextCompleted) TextCompleted->GetGameObject()->SetActive(!any);
}

void TaskForm::OnClose(bool isShutdown, const std::any& userData) {
    StatusFormBase::OnClose(isShutdown, userData);
    for (const auto& [type, item] : m_Items)
        if (item) engine::Destroy(item.Get());
    m_Items.clear();
    engine::Tween::RewindAll(*GetGameObject());
    framework::EventPool* events = GameEntry::Event();
    // Without an event pool there is no one to tell; the rows are already destroyed by then.
    if (events == nullptr) return;
    events->Unsubscribe(TaskItemEvent::EventId(), {this, &TaskForm::OnItemEvent});
    auto* closing = framework::ReferencePool::Acquire<CommonEvent>();
    closing->EventType = CommonEventType::TaskFormClosing;
    closing->ExtraData.reset();
    events->Fire(this, closing);
    FireGuide(this, GuideEventType::TaskFormClose);
}

void TaskForm::LoadRow(TaskType type, const DRTask& task) {
    const engine::Ref<TaskForm> self = this;
    const int opening = m_Opening;
    // The callback keeps the row's address, not a copy, so the table must hold its rows in place
    // until the template arrives. OnItemEvent later compares the same address.
    const DRTask* row = &task;
    const std::string path = AssetUtility::GetUIItemAssets(ItemTemplate);
    ItemResourceHelper::SharedInstance().LoadPrefab(
        path,
        [self, opening, type, row, path](std::shared_ptr<const engine::Prefab> prefab) {
            TaskForm* form = self.Get();
            // A late template is dropped when the form is gone, opened again or not available. The
            // null test comes first because the others read the form.
            if (form == nullptr || form->m_Opening != opening || !form->Available() || prefab == nullptr) return;
            engine::ScrollRect* list = form->ScrollView.Get();
            engine::Transform* content = list && list->Content() ? list->Content()->GetTransform() : nullptr;
            engine::Result<engine::GameObject*> made = engine::Instantiate(*prefab, content);
            if (!made.Ok()) {
                framework::Log::Error("Task row '{0}' can not be made: {1}", path, made.Error());
                return;
            }
            engine::GameObject* item = made.Value();
            auto* component = item->GetComponent<TaskListItem>();
            if (component == nullptr) {
                framework::Log::Error("Task row '{0}' carries no {1}.", path, TaskListItem::TypeName);
                // Destroyed here because it never enters m_Items, where OnClose would look for it.
                engine::Destroy(item);
                return;
            }
            // The rows come after the form localized its labels: they get the font here, their texts below.
            form->m_Helper.LocalizedTexts(item->GetComponentsInChildren<engine::Text>(true));
            component->SetData(*row);
            form->m_Items[type] = item;
            if (list) list->ScrollToTop();
            // Sent last, so the row is filled and can be found through Row when the guide hears of
            // it.
            if (type == TaskType::PlayerLevelTask) FireGuide(form, GuideEventType::TaskFormOpen);
        },
        [path](const std::string& errorMessage) {
            framework::Log::Error("Task row '{0}' can not be loaded: {1}", path, errorMessage);
        });
}

// Gives null both when the type has no entry and when the entry's object is gone.
TaskListItem* TaskForm::Row(TaskType type) const {
    const auto found = m_Items.find(type);
    return found != m_Items.end() && found->second ? found->second->GetComponent<TaskListItem>() : nullptr;
}

// ---- claims ----

void TaskForm::OnItemEvent(void* sender, const framework::GameEventArgs& e) {
    const DRTask* task = static_cast<const TaskItemEvent&>(e).Task;
    if (task == nullptr) {
        framework::Log::Warning("A task claim without its task is ignored.");
        return;
    }
    TaskListItem* row = Row(task->TaskType());
    // The claim must come from the very component shown for this type, and that row must still
    // show the same table row. A claim for a task the row has moved on from fails the last test.
    if (row == nullptr || row != sender || row->Task() != task) {
        framework::Log::Warning("Task {0} is not shown by the tasks dialog; its claim is not paid.", task->Id());
        return;
    }
    // The save decides whether a claim is still due. With tasks 10 and 11 and nothing saved, the
    // current id is 10, so a claim for 10 is paid and 11 is saved. Another claim for 10 then
    // compares 11 with 10 and is refused.
    if (SavedCurrentTaskId(task->TaskType()) != task->Id()) {
        framework::Log::Warning("Task {0} is not the current task of its chain; it is not paid again.", task->Id());
        return;
    }
    // Pay returns false only before its first change, so showing the same task again matches the
    // save.
    if (!Pay(*task, *row)) row->SetData(*task);
}

bool TaskForm::Pay(const DRTask& task, TaskListItem& row) {
    PersistentDataComponent& save = Save();
    const BigInteger& reward = task.RewardAmount();
    const bool coins = task.RewardType() == TaskRewardType::Coin;
    // The bounds keep std::stoi below in range: 2147483647 is accepted, 2147483648 refused. Coins
    // need no upper bound, since AddCoins takes the BigInteger itself.
    if (!coins && (reward < 0 || reward > std::numeric_limits<int>::max())) {
        framework::Log::Error("Task {0}: the diamond reward '{1}' is not a diamond count; the claim is refused.",
                              task.Id(), reward.ToString());
        return false;
    }
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK()) sdk->SendEvent_Task(task.Id(), save.GetPlayerLevel());
    // Taken while the row still exists, since it may be destroyed at the end. The source is null
    // when the row gives no reward icon.
    const engine::RectTransform* rewardIcon = row.GetDiamondOrCoinTransform();
    const engine::Transform* source = rewardIcon ? rewardIcon->GetTransform() : nullptr;
    if (coins) {
        if (engine::Image* icon = CoinIcon())
            SetCoinEffectPosition(source, engine::RectTransform::Of(icon->GetGameObject()));
        AddCoins(reward, false);
    } else {
        if (engine::Image* icon = DiamondIcon())
            SetDiamondEffectPosition(source, engine::RectTransform::Of(icon->GetGameObject()));
        // Goes through text, so it relies on ToString giving plain decimal digits.
        AddDiamond(std::stoi(reward.ToString()));
    }
    if (task.TaskType() == TaskType::SpecialTask) {
        save.SetVipShownCount(0);
        save.SetSuperBurgerShownCnt(0);
    }
    if (const DRTask* next = task.NextTask()) {
        save.SetCurrentTaskId(task.TaskType(), next->Id());
        // The same object is reused for the next task, so its entry in m_Items stays valid.
        row.SetData(*next);
    } else {
        // Must be -1 and not 0: SavedCurrentTaskId reads 0 as a chain at its first row, which
        // would make that task payable again.
        save.SetCurrentTaskId(task.TaskType(), -1);
        engine::Destroy(row.GetGameObject());
        // Erased at once, so Row gives null for this type. The row must not be used after this;
        // returning true keeps OnItemEvent from calling SetData on it.
        m_Items.erase(task.TaskType());
    }
    return true;
}

// ---- template references ----

void TaskForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kOwnFields[] = {"ScrollView", "TextCompleted"};
    // Names outside the status bar's and this form's own lists are rejected before any reference
    // is read.
    engine::RejectUnknownFields(fields, {kStatusBarFields, kOwnFields});
    ReadStatusBarFields(fields, reader);
    if (!reader.ReadRef(fields, "ScrollView", ScrollView) || !ScrollView)
        engine::PrefabReader::Fail("ScrollView", "the tasks dialog needs its scroll list");
    if (!reader.ReadRef(fields, "TextCompleted", TextCompleted) || !TextCompleted)
        engine::PrefabReader::Fail("TextCompleted", "the tasks dialog needs its text for no tasks");
}

}  // namespace Quillory

// The run state's shared functions.
#include "game/data/global.h"

#include <vector>

#include <fmt/format.h>

#include "engine/ui_event_system.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/ui_component.h"
#include "game/core/game_entry.h"
#include "game/data/burger_utility.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_materail.h"
#include "game/data/dr_shop.h"
#include "game/data/dr_task.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/data/ui_form_opener.h"

namespace Quillory {

// Resets the counters and the result only. Whether a challenge is running is a separate flag, set
// through SetInChallenge.
void Global::StartChallenge() {
    s_ChallengeCommonUserCnt = 0;
    s_TaskCommonUserRealCnt = 0;
    s_ChallengeSuc = false;
    // The keys are raw pointers to customers of the previous challenge, so they must be dropped
    // before new ones are counted. The reserve makes room for five customers without rehashing.
    s_TaskProductCnt = {};
    s_TaskProductCnt.reserve(5);
}

namespace {

// A failed open of the offline dialog: it never opens and so never clears the flag itself.
void OnOpenUIFormFailure(void*, const framework::GameEventArgs& e) {
    const auto& failure = static_cast<const framework::OpenUIFormFailureEventArgs&>(e);
    // The event arrives for any form that fails to open, so the serial id singles out the offline
    // dialog. Before the first request the id is empty and matches nothing.
    if (Global::OfflineFormSerialId() == failure.SerialId()) Global::SetOfflineFormShown(false);
}

}  // namespace

int Global::AdvBurgerWanted() {
    const int level = GameEntry::PersistentData()->GetSuperBurgerLevel();
    // Level 1 and below use the parameter and never consult the ladder table. A higher level
    // without a row logs a warning and then falls back to the same parameter.
    if (level > 1) {
        const auto* table = Table<DRSuperBurgerLevel>();
        if (const DRSuperBurgerLevel* row = table ? table->GetDataRow(level) : nullptr) return row->Quantity();
        framework::Log::Warning(
            "Super-burger level '{0}' has no row in the table SuperBurgerLevel; the offer makes "
            "the parameter's count.",
            level);
    }
    return DRParam::AdvertisementBurger();
}

int Global::StarCount(int sceneId) {
    const auto* table = Table<DRBurger>();
    if (!table) return 0;
    PersistentDataComponent& save = *GameEntry::PersistentData();
    // A burger's position in this filtered list serves as its station number below, so changing
    // the filter or the row order changes which station each burger belongs to.
    const std::vector<const DRBurger*> burgers = table->GetDataRows(
        [&](const DRBurger& burger) { return burger.SceneId() == sceneId && burger.IsAdvBurger() == 0; });
    int stars = 0;
    for (std::size_t station = 0; station < burgers.size(); ++station) {
        // Stations count as unlocked in sequence: with 0, 1 and 3 unlocked but 2 locked, only the
        // stars of 0 and 1 are added.
        if (!save.WorkStationIsUnlock(static_cast<int>(station), sceneId)) break;
        stars += burgers[station]->BurgerStar();
    }
    return stars;
}

const DRTask* Global::GetCurrentTask(TaskType type) {
    const auto* table = Table<DRTask>();
    if (!table) return nullptr;
    PersistentDataComponent& save = *GameEntry::PersistentData();
    const int taskId = save.GetCurrentTaskId(type);
    // The saved id has two special values: -1 means the chain is finished, and 0 means no task is
    // recorded yet, so the chain starts at its lowest id.
    if (taskId == -1) return nullptr;
    const DRTask* task = nullptr;
    if (taskId == 0) {
        for (const DRTask& row : *table)
            if (row.TaskType() == type && (task == nullptr || row.Id() < task->Id())) task = &row;
    } else {
        task = table->GetDataRow(taskId);
    }
    if (task == nullptr) {
        framework::Log::Warning("Current task '{0}' of task type '{1}' has no row in the table Task.", taskId,
                                static_cast<int>(type));
        return nullptr;
    }
    // The level itself is enough: a task with condition value 5 is held back at level 4 and
    // offered at level 5. Callers get the same null as for a finished chain.
    if (task->ConditionType() == TaskConditionType::Level && save.GetPlayerLevel() < task->ConditionValue())
        return nullptr;
    return task;
}

void Global::CheckOfflineReward(int interval) {
    // Leaving and returning while the dialog is open must not open a second one.
    if (s_OfflineFormShown) return;
    const BigInteger reward = BurgerUtility::GetDeactiveRewardCoinCount(interval);
    if (!(reward > 0)) return;
    framework::UIComponent* ui = GameEntry::UI();
    if (ui == nullptr) return;
    if (framework::EventPool* events = GameEntry::Event()) {
        const framework::EventHandler handler(&OnOpenUIFormFailure);
        // The check keeps repeated returns from subscribing the handler again. Subscribing comes
        // before the open request so that its failure can be heard.
        if (!events->Check(framework::OpenUIFormFailureEventArgs::EventId(), handler))
            events->Subscribe(framework::OpenUIFormFailureEventArgs::EventId(), handler);
    }
    s_OfflineFormSerialId = UIExtension::OpenUIForm(*ui, UIFormId::OfflineEarning, reward);
    // Without a serial id no request was made, so the flag stays false and the next return can try
    // again.
    s_OfflineFormShown = s_OfflineFormSerialId.has_value();
}

void Global::DecreaseCustomerCount() {
    --customerCnt;
    // An extra decrease is absorbed here, so the next customer to arrive still counts as 1.
    if (customerCnt < 0) customerCnt = 0;
}

bool Global::IsPointerOverUIObject(engine::Vector2 screenPosition) {
    const engine::EventSystem* eventSystem = engine::EventSystem::Current();
    return eventSystem != nullptr && !eventSystem->RaycastAll(screenPosition).empty();
}

engine::GameObject* Global::ClickObject(engine::Vector2 screenPosition) {
    const engine::EventSystem* eventSystem = engine::EventSystem::Current();
    if (eventSystem == nullptr) return nullptr;
    const auto hits = eventSystem->RaycastAll(screenPosition);
    // Takes the first hit, relying on the raycast listing the frontmost object first.
    return hits.empty() ? nullptr : hits.front().gameObject;
}

std::string Global::FormatSeconds(int seconds) {
    // 90061 seconds is one day plus 3661, which gives "01:01:01". Exactly 86400 leaves 0 and reads
    // "00:00".
    const int secondsOfDay = seconds < 0 ? 0 : seconds % 86400;
    const int hours = secondsOfDay / 3600;
    const int minutes = secondsOfDay / 60 % 60;
    const int rest = secondsOfDay % 60;
    if (hours == 0) return fmt::format("{:02}:{:02}", minutes, rest);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
}

}  // namespace Quillory

// TaskForm: the tasks dialog (form TaskForm), a status-bar dialog with a scroll list of at most one row
// (TaskListItem, template "Item_Task" in UI/UIItems) per task type, in type order: the current task of each
// chain (Global::GetCurrentTask: none when the chain is finished or its task waits for a player level).
// Without any, the text "TextCompleted" shows instead.
//
// A claimed row (TaskItemEvent) is paid here: the "Task" analytics, the reward through the status bar (coins
// added and saved with particles from the row's reward icon to the coin counter, or diamonds to the diamond
// counter), both special counters reset after a special task; then the chain moves on: the next task's id is
// saved and the same row shows it (even when that task waits for a level: the next opening hides it), or -1
// is saved and the row goes when the chain has no further task.
//
// - Paid once: a claim is paid only while its task is the saved current task of its chain, so a repeated
//   claim of a task already paid (or of one the dialog does not show) changes nothing.
// - A diamond reward that is not a diamond count (negative or beyond int) is refused with an error and the
//   row is shown again as it was; nothing is saved.
// - Every opening plays "Shadow_In" and "Frame_In" and builds the rows afresh; the type-1 row's arrival tells
//   the guide (TaskFormOpen, with the dialog). Closing destroys the rows, rewinds every tween and fires
//   CommonEvent TaskFormClosing (the main screen's task badge) and the guide's TaskFormClose. The back key and
//   the close button close it at once.
//
// Template fields: those of StatusFormBase, "ScrollView" (reference to the scroll view, the form root's child
// "Panel_TaskList", whose content holds the rows) and "TextCompleted" (reference to a text).
#pragma once

#include <any>
#include <map>
#include <string_view>

#include "engine/ref.h"
#include "framework/game_event_args.h"
#include "game/data/dr_types.h"
#include "game/ui/status_form_base.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace Quillory {

class DRTask;
class TaskListItem;

class TaskForm : public StatusFormBase {
public:
    static constexpr const char* TypeName = "Quillory.TaskForm";
    static constexpr std::string_view ItemTemplate = "Item_Task";

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // Handler of TaskItemEvent while the dialog is open.
    void OnItemEvent(void* sender, const framework::GameEventArgs& e);

    // The rows shown, by task type (those whose template has arrived).
    const std::map<TaskType, engine::Ref<engine::GameObject>>& Items() const { return m_Items; }
    // The row of that type, or null.
    TaskListItem* Row(TaskType type) const;

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    void LoadRow(TaskType type, const DRTask& task);
    // Pays the claimed task and moves its chain on; false (logged) when it is refused.
    bool Pay(const DRTask& task, TaskListItem& row);

    engine::Ref<engine::ScrollRect> ScrollView;
    engine::Ref<engine::Text> TextCompleted;
    std::map<TaskType, engine::Ref<engine::GameObject>> m_Items;
    int m_Opening = 0;  // tells a late row template which opening asked for it
};

}  // namespace Quillory

// The record by which a task row tells the tasks dialog and the tutorial guide that its claim was made (fired
// when the row's claim animation ends; the sender is the row's TaskListItem). The record keeps its field when
// reused: a firer sets Task.
#pragma once

#include "framework/game_event_args.h"

namespace Quillory {

class DRTask;

class TaskItemEvent : public framework::GameEventArgsOf<TaskItemEvent> {
public:
    // The claimed task, a row of the table Task.
    const DRTask* Task = nullptr;
};

}  // namespace Quillory

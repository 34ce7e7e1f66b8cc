/*
 * Loads task rows and finds a task's neighbours in its chain. Chain order comes from comparing ids
 * across the whole table, so neither the row order nor gaps in the ids matter. SceneId and
 * FunctionType split one packed column, and both first pass the same check of the task type.
 */
#include "game/data/dr_task.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/data/data_table_extension.h"
#include "game/data/table_lookup.h"

namespace Quillory {

// Keeps the smallest id found so far above this one. With ids 3, 12 and 7 in one chain, a search
// from 3 takes 12, then replaces it with 7.
const DRTask* DRTask::NextTask() const {
    const auto* table = Table<DRTask>();
    const DRTask* next = nullptr;
    if (table)
        for (const DRTask& row : *table)
            if (row.TaskType() == m_TaskType && row.Id() > m_Id && (next == nullptr || row.Id() < next->Id()))
                next = &row;
    return next;
}

// The mirror of NextTask: from 12, with 3 and 7 below it, 7 wins as the greater id.
const DRTask* DRTask::PrevTask() const {
    const auto* table = Table<DRTask>();
    const DRTask* previous = nullptr;
    if (table)
        for (const DRTask& row : *table)
            if (row.TaskType() == m_TaskType && row.Id() < m_Id && (previous == nullptr || row.Id() > previous->Id()))
                previous = &row;
    return previous;
}

bool DRTask::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_TaskType = reader.Enum<Quillory::TaskType>("TaskType");
    m_ConditionType = reader.Enum<TaskConditionType>("ConditionType");
    m_ConditionValue = reader.Int("ConditionValue");
    m_TaskTagType = reader.Int("TaskTagType");
    // Zero is outside the bound because a tracked value of 0 would already reach such a target.
    m_TaskTagValue = reader.Above(reader.Int("TaskTagValue"), 0);
    m_TaskDesc = reader.String("TaskDesc");
    m_TaskIcon = reader.String("TaskIcon");
    m_RewardType = reader.Enum<TaskRewardType>("RewardType");
    m_RewardAmount = reader.AtLeast(reader.Big("RewardAmount"), 0);
    m_SceneIcon = reader.String("SceneIcon");
    return true;
}

// Other chains store different things in TaskTagType. A burger id of 101, for example, would split
// into scene 10 and function 1, which look valid but mean nothing.
void DRTask::RequireFunctionLevelTask(std::string_view operation) const {
    if (m_TaskType != Quillory::TaskType::FunctionLevelTask)
        throw std::logic_error(
            fmt::format("Task {}: {} is defined only for FunctionLevelTask (2), not for task type {}", m_Id, operation,
                        static_cast<int>(m_TaskType)));
}

int DRTask::SceneId() const {
    RequireFunctionLevelTask("SceneId");
    // A tag of 32 gives scene 3 here and function 2 in FunctionType.
    return m_TaskTagType / 10;
}

int DRTask::FunctionType() const {
    RequireFunctionLevelTask("FunctionType");
    return m_TaskTagType % 10;
}

}  // namespace Quillory

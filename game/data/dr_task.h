// Row of the table "Task": one task of a chain, paying coins or diamonds once its tracked value reaches
// TaskTagValue.
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/data_row_base.h"
#include "game/core/big_integer.h"
#include "game/data/dr_types.h"

namespace Quillory {

class DRTask : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    Quillory::TaskType TaskType() const { return m_TaskType; }
    TaskConditionType ConditionType() const { return m_ConditionType; }
    // Player level required when ConditionType is Level.
    int ConditionValue() const { return m_ConditionValue; }
    // The subject by chain: scene id x 10 + function, a DRBurger id, or the special count.
    int TaskTagType() const { return m_TaskTagType; }
    // The target of the tracked value.
    int TaskTagValue() const { return m_TaskTagValue; }
    const std::string& TaskDesc() const { return m_TaskDesc; }
    const std::string& TaskIcon() const { return m_TaskIcon; }
    TaskRewardType RewardType() const { return m_RewardType; }
    const BigInteger& RewardAmount() const { return m_RewardAmount; }
    const std::string& SceneIcon() const { return m_SceneIcon; }

    // FunctionLevelTask only: TaskTagType / 10 (truncated toward zero). Throws std::logic_error otherwise.
    int SceneId() const;
    // FunctionLevelTask only: TaskTagType % 10 (1 price, 2 speed, other digits customers; sign kept).
    // Throws std::logic_error otherwise.
    int FunctionType() const;

    // Of the rows of the same TaskType, the one with the smallest Id above this one (the greatest Id below
    // it), or none.
    const DRTask* NextTask() const;
    const DRTask* PrevTask() const;

private:
    void RequireFunctionLevelTask(std::string_view operation) const;

    int m_Id = 0;
    Quillory::TaskType m_TaskType = Quillory::TaskType::PlayerLevelTask;
    TaskConditionType m_ConditionType = TaskConditionType::None;
    int m_ConditionValue = 0;
    int m_TaskTagType = 0;
    int m_TaskTagValue = 0;
    std::string m_TaskDesc;
    std::string m_TaskIcon;
    TaskRewardType m_RewardType = TaskRewardType::Coin;
    BigInteger m_RewardAmount;
    std::string m_SceneIcon;
};

}  // namespace Quillory

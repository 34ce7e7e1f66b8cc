// Row of the table "Acheive": one achievement of a tab, with its ladder of count thresholds and rewards.
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data_row_base.h"
#include "game/core/big_integer.h"
#include "game/data/dr_types.h"

namespace Quillory {

class DRAcheive : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    // The tab, 1 to 3.
    int AchievementType() const { return m_AchievementType; }
    // Index of the achievement in its tab.
    int AchievementSubType() const { return m_AchievementSubType; }
    const std::vector<int>& TrophyTypes() const { return m_TrophyTypes; }
    // Trophy sprite per level, indexed by the number of levels claimed.
    const std::vector<std::string>& TrophyIcons() const { return m_TrophyIcons; }
    const std::string& AchievementDes() const { return m_AchievementDes; }
    const std::string& AchievementIcon() const { return m_AchievementIcon; }
    const std::string& AchievementCompleteIcon() const { return m_AchievementCompleteIcon; }
    // Count threshold of each level; their number is the number of levels.
    const std::vector<BigInteger>& AchievementTargets() const { return m_AchievementTargets; }
    // 1: the level follows the thresholds; other values: a one-time rule of the achievement.
    int AchievementTargetType() const { return m_AchievementTargetType; }
    TaskRewardType AchievementRewardType() const { return m_AchievementRewardType; }
    // Reward for claiming each level.
    const std::vector<BigInteger>& AchievementRewardCounts() const { return m_AchievementRewardCounts; }
    // The cell is an int: enabled exactly when it is 1.
    bool isEnable() const { return m_isEnable; }

private:
    int m_Id = 0;
    int m_AchievementType = 0;
    int m_AchievementSubType = 0;
    std::vector<int> m_TrophyTypes;
    std::vector<std::string> m_TrophyIcons;
    std::string m_AchievementDes;
    std::string m_AchievementIcon;
    std::string m_AchievementCompleteIcon;
    std::vector<BigInteger> m_AchievementTargets;
    int m_AchievementTargetType = 0;
    TaskRewardType m_AchievementRewardType = TaskRewardType::Coin;
    std::vector<BigInteger> m_AchievementRewardCounts;
    bool m_isEnable = false;
};

}  // namespace Quillory

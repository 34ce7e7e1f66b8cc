/*
 * Fills one achievement row from its stretch of the table text, asking a DataRowReader for each
 * column by name, and compares the reward ladder with the threshold ladder.
 */
#include "game/data/dr_acheive.h"

#include "game/data/data_table_extension.h"

namespace Quillory {

bool DRAcheive::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_AchievementType = reader.Int("AchievementType");
    m_AchievementSubType = reader.Int("AchievementSubType");
    m_TrophyTypes = reader.IntList("TrophyTypes");
    m_TrophyIcons = reader.StringList("TrophyIcons");
    m_AchievementDes = reader.String("AchievementDes");
    m_AchievementIcon = reader.String("AchievementIcon");
    m_AchievementCompleteIcon = reader.String("AchievementCompleteIcon");
    m_AchievementTargets = reader.Above(reader.BigList("AchievementTargets"), 0);
    m_AchievementTargetType = reader.Int("AchievementTargetType");
    m_AchievementRewardType = reader.Enum<TaskRewardType>("AchievementRewardType");
    m_AchievementRewardCounts = reader.AtLeast(reader.BigList("AchievementRewardCounts"), 0);
    // Targets and rewards pair up by position. Three targets with two rewards bring a warning, yet
    // the method still returns true; surplus rewards bring none.
    if (m_AchievementRewardCounts.size() < m_AchievementTargets.size())
        reader.Warn(*this, fmt::format("{} rewards for the {} levels of AchievementTargets",
                                       m_AchievementRewardCounts.size(), m_AchievementTargets.size()));
    m_isEnable = reader.Int("isEnable") == 1;
    return true;
}

}  // namespace Quillory

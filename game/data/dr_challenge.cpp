#include "game/data/dr_challenge.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/data/data_table_extension.h"

namespace Quillory {

bool DRChallenge::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                               const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_PrefabId = reader.Int("PrefabId");
    m_UIPrefab = reader.String("UIPrefab");
    m_SceneId = reader.Int("SceneId");
    m_FinalBoss = reader.Bool("FinalBoss");
    m_Target = reader.Big("Target");
    m_SubRoleCount = reader.Int("SubRoleCount");
    m_SubTargetDuration = reader.String("SubTargetDuration");
    m_Rewards = reader.String("Rewards");
    m_ChallengeTime = reader.Int("ChallengeTime");
    m_BossName = reader.String("BossName");
    m_EatAnimation = reader.String("EatAnimation");
    m_WinAnimation = reader.String("WinAnimation");
    m_LoseAnimation = reader.String("LoseAnimation");
    m_ResetAnimation = reader.String("ResetAnimation");
    return true;
}

std::vector<Pair<RewardType, BigInteger>> DRChallenge::GetRewards() const {
    std::vector<Pair<RewardType, BigInteger>> rewards;
    std::vector<std::string_view> entries = SplitCell(m_Rewards, ';');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::vector<std::string_view> items = SplitCell(entries[i], ',');
        try {
            if (items.size() < 2) throw std::invalid_argument("has no \",\" between type and amount");
            rewards.emplace_back(static_cast<RewardType>(ParseIntCell(items[0])), ParseBigIntegerCell(items[1]));
        } catch (const std::exception& e) {
            throw std::invalid_argument(fmt::format("Challenge {}: Rewards \"{}\", entry {} \"{}\": {}", m_Id,
                                                    m_Rewards, i + 1, entries[i], e.what()));
        }
    }
    return rewards;
}

std::optional<std::string> DRChallenge::GetBossShadePrefab() const {
    if (!m_FinalBoss) return std::nullopt;
    return fmt::format("{0}_Shade", m_UIPrefab);
}

bool DRChallengeTask::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                   const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_BossId = reader.Int("BossId");
    m_Type = reader.Enum<ChallengeType>("Type");
    m_SpecialValue = reader.Int("SpecialValue");
    m_Target = reader.Int("Target");
    m_Weight = reader.Int("Weight");
    return true;
}

bool DRChallengeItem::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                   const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Type = reader.Enum<PropertyType>("Type");
    m_Effect = reader.Int("Effect");
    m_Cost = reader.Int("Cost");
    m_CDTime = reader.Int("CDTime");
    m_Name = reader.String("Name");
    m_Desc = reader.String("Desc");
    m_Icon = reader.String("Icon");
    return true;
}

}  // namespace Quillory

#include "game/data/dr_scene.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/core/game_entry.h"
#include "game/data/data_table_extension.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"

namespace Quillory {

bool DRScene::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Level = reader.Int("Level");
    m_Price = reader.Big("Price");
    m_PlateImage = reader.String("PlateImage");
    m_FlagImage = reader.String("FlagImage");
    m_BackgroundId = reader.Int("BackgroundId");
    m_Name = reader.String("Name");
    m_DiamondUnlockLevel = reader.Int("DiamondUnlockLevel");
    m_DiamondUnlockCost = reader.String("DiamondUnlockCost");
    m_AdUnlockLevel = reader.Int("AdUnlockLevel");
    m_AdUnlockTimes = reader.Int("AdUnlockTimes");
    m_BurgerDiamondReward = reader.Int("BurgerDiamondReward");
    m_BackgroundImage = reader.String("BackgroundImage");
    m_ShadingColor = reader.String("ShadingColor");
    m_LabelColor = reader.String("LabelColor");
    return true;
}

int DRScene::UnlockDiamondCount() const {
    const int playerLevel = GameEntry::PersistentData()->GetPlayerLevel();
    if (playerLevel >= m_Level || playerLevel < m_DiamondUnlockLevel) return 0;
    const std::vector<std::string_view> costs = SplitCell(m_DiamondUnlockCost, ',');
    const auto index = static_cast<std::size_t>(playerLevel - m_DiamondUnlockLevel);
    if (index >= costs.size())
        throw std::invalid_argument(fmt::format("Scene {}: DiamondUnlockCost \"{}\" has no price for player level {}",
                                                m_Id, m_DiamondUnlockCost, playerLevel));
    try {
        return ParseIntCell(costs[index]);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(fmt::format("Scene {}: DiamondUnlockCost \"{}\", item {}: {}", m_Id,
                                                m_DiamondUnlockCost, index + 1, e.what()));
    }
}

const DRScene* DRScene::PreviousSceneId() const {
    const auto* table = Table<DRScene>();
    const DRScene* previous = nullptr;
    if (table)
        for (const DRScene& row : *table)
            if (row.Id() < m_Id && (previous == nullptr || row.Id() > previous->Id())) previous = &row;
    return previous;
}

const DRScene* DRScene::NextSceneId() const {
    const auto* table = Table<DRScene>();
    const DRScene* next = nullptr;
    if (table)
        for (const DRScene& row : *table)
            if (row.Id() > m_Id && (next == nullptr || row.Id() < next->Id())) next = &row;
    return next;
}

bool DRMap::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_SceneId = reader.Int("SceneId");
    m_Type = reader.Int("Type");
    m_Icon = reader.String("Icon");
    m_RefId = reader.Int("RefId");
    return true;
}

bool DRTreasure::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_SceneId = reader.Int("SceneId");
    m_TreasureType = reader.Enum<Quillory::TreasureType>("TreasureType");
    m_RewardType = reader.Enum<Quillory::RewardType>("RewardType");
    m_RewardValue = reader.Int("RewardValue");
    return true;
}

}  // namespace Quillory

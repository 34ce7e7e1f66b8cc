/*
 * Loads scene, map marker and treasure rows, and answers questions about scenes. The diamond price
 * list is checked while loading but kept as text, and UnlockDiamondCount parses it again using the
 * player level from the save data. The previous and next scene are found by scanning the loaded
 * table on each call.
 */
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
    m_Level = reader.AtLeast(reader.Int("Level"), 0);
    m_Price = reader.AtLeast(reader.Big("Price"), 0);
    m_PlateImage = reader.String("PlateImage");
    m_FlagImage = reader.String("FlagImage");
    m_BackgroundId = reader.Int("BackgroundId");
    m_Name = reader.String("Name");
    m_DiamondUnlockLevel = reader.AtLeast(reader.Int("DiamondUnlockLevel"), 0);
    m_DiamondUnlockCost = reader.String("DiamondUnlockCost");
    // One whole, non-negative price per player level from DiamondUnlockLevel up to Level - 1 (an empty cell:
    // none); a level without one is told of when the scene list asks for it.
    const std::vector<std::string_view> costs =
        m_DiamondUnlockCost.empty() ? std::vector<std::string_view>() : SplitCell(m_DiamondUnlockCost, ',');
    // The parsed numbers are thrown away; this pass only makes a bad item show up at load time,
    // with its position counted from 1.
    for (std::size_t i = 0; i < costs.size(); ++i) {
        int cost = 0;
        try {
            cost = ParseIntCell(costs[i]);
        } catch (const std::invalid_argument& e) {
            reader.Refuse(fmt::format("item {} \"{}\": {}", i + 1, costs[i], e.what()));
        }
        if (cost < 0) reader.Refuse(fmt::format("item {}: below 0", i + 1));
    }
    // With DiamondUnlockLevel 7 and Level 10, three prices are needed, for levels 7, 8 and 9;
    // "50,40" gives a warning and the row still loads. The level comparison must come before the
    // cast, since a negative difference would turn into a huge unsigned number.
    if (!costs.empty() && m_Level > m_DiamondUnlockLevel &&
        costs.size() < static_cast<std::size_t>(m_Level - m_DiamondUnlockLevel))
        reader.Warn(*this, fmt::format("{} prices for the {} player levels from {} to {}", costs.size(),
                                       m_Level - m_DiamondUnlockLevel, m_DiamondUnlockLevel, m_Level - 1));
    m_AdUnlockLevel = reader.Int("AdUnlockLevel");
    m_AdUnlockTimes = reader.AtLeast(reader.Int("AdUnlockTimes"), 0);
    m_BurgerDiamondReward = reader.AtLeast(reader.Int("BurgerDiamondReward"), 0);
    m_BackgroundImage = reader.String("BackgroundImage");
    m_ShadingColor = reader.String("ShadingColor");
    m_LabelColor = reader.String("LabelColor");
    return true;
}

int DRScene::UnlockDiamondCount() const {
    const int playerLevel = GameEntry::PersistentData()->GetPlayerLevel();
    // Here 0 means that no diamond price applies, not that the scene is free. The check also keeps
    // the index below from going negative.
    if (playerLevel >= m_Level || playerLevel < m_DiamondUnlockLevel) return 0;
    const std::vector<std::string_view> costs = SplitCell(m_DiamondUnlockCost, ',');
    // For DiamondUnlockLevel 7 and player level 8 the index is 1, the second price in the list.
    const auto index = static_cast<std::size_t>(playerLevel - m_DiamondUnlockLevel);
    if (index >= costs.size())
        throw std::invalid_argument(fmt::format("Scene {}: DiamondUnlockCost \"{}\" has no price for player level {}",
                                                m_Id, m_DiamondUnlockCost, playerLevel));
    try {
        return ParseIntCell(costs[index]);
    } catch (const std::invalid_argument& e) {
        // Thrown anew to add the scene and the item number, which ParseIntCell can't know.
        throw std::invalid_argument(fmt::format("Scene {}: DiamondUnlockCost \"{}\", item {}: {}", m_Id,
                                                m_DiamondUnlockCost, index + 1, e.what()));
    }
}

// Keeps the largest smaller Id seen so far, so neither row order nor gaps matter: from Id 7 among
// 1, 3 and 7 the result is 3. Null means no smaller Id or no table.
const DRScene* DRScene::PreviousSceneId() const {
    const auto* table = Table<DRScene>();
    const DRScene* previous = nullptr;
    if (table)
        for (const DRScene& row : *table)
            if (row.Id() < m_Id && (previous == nullptr || row.Id() > previous->Id())) previous = &row;
    return previous;
}

// Mirror of PreviousSceneId, keeping the smallest larger Id.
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
    // Kept as a plain int, so a number without a meaning of its own still loads.
    m_Type = reader.Int("Type");
    m_Icon = reader.String("Icon");
    m_RefId = reader.Int("RefId");
    return true;
}

bool DRTreasure::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_SceneId = reader.Int("SceneId");
    // The namespace prefix is required: inside the class, TreasureType and RewardType name the
    // accessors, which hide the enums.
    m_TreasureType = reader.Enum<Quillory::TreasureType>("TreasureType");
    m_RewardType = reader.Enum<Quillory::RewardType>("RewardType");
    m_RewardValue = reader.AtLeast(reader.Int("RewardValue"), 0);
    return true;
}

}  // namespace Quillory

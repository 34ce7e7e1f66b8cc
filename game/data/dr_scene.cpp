#include "game/data/dr_scene.h"

#include "game/data/data_table_extension.h"

namespace Quillory {

bool DRScene::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                           const std::any&) {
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

bool DRMap::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_SceneId = reader.Int("SceneId");
    m_Type = reader.Int("Type");
    m_Icon = reader.String("Icon");
    m_RefId = reader.Int("RefId");
    return true;
}

bool DRTreasure::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                              const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_SceneId = reader.Int("SceneId");
    m_TreasureType = reader.Enum<Quillory::TreasureType>("TreasureType");
    m_RewardType = reader.Enum<Quillory::RewardType>("RewardType");
    m_RewardValue = reader.Int("RewardValue");
    return true;
}

}  // namespace Quillory

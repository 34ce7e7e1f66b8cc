#include "game/data/dr_upgrades.h"

#include "game/data/data_table_extension.h"

namespace Quillory {

bool DRPriceUpgrade::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                  const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_SceneId = reader.Int("SceneId");
    m_Level = reader.Int("Level");
    m_Price = reader.Big("Price");
    m_PriceFactor = reader.Float("PriceFactor");
    m_GoldenBurger = reader.Float("GoldenBurger");
    m_UpgradePercentage = reader.Float("UpgradePercentage");
    return true;
}

bool DRSpeedUpgrade::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                  const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_SceneId = reader.Int("SceneId");
    m_Level = reader.Int("Level");
    m_Price = reader.Big("Price");
    m_ConveyorSpeedFactor = reader.Float("ConveyorSpeedFactor");
    m_BurgerSpaceFactor = reader.Int("BurgerSpaceFactor");
    m_UpgradePercentage = reader.Float("UpgradePercentage");
    return true;
}

bool DRCustomerUpgrade::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                     const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_SceneId = reader.Int("SceneId");
    m_Level = reader.Int("Level");
    m_Price = reader.Big("Price");
    m_IdleCustomerFactor = reader.Float("IdleCustomerFactor");
    m_CustomerSpace = reader.Int("CustomerSpace");
    m_UpgradePercentage = reader.Float("UpgradePercentage");
    return true;
}

}  // namespace Quillory

#include "game/data/dr_upgrades.h"

#include "game/data/data_table_extension.h"

namespace Quillory {

bool DRUpgradeLevel::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                  const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_SceneId = reader.Int("SceneId");
    m_Level = reader.Int("Level");
    m_Price = reader.Big("Price");
    ReadFactors(reader);
    m_UpgradePercentage = reader.Float("UpgradePercentage");
    return true;
}

void DRPriceUpgrade::ReadFactors(DataRowReader& reader) {
    m_PriceFactor = reader.Float("PriceFactor");
    m_GoldenBurger = reader.Float("GoldenBurger");
}

void DRSpeedUpgrade::ReadFactors(DataRowReader& reader) {
    m_ConveyorSpeedFactor = reader.Float("ConveyorSpeedFactor");
    m_BurgerSpaceFactor = reader.Int("BurgerSpaceFactor");
}

void DRCustomerUpgrade::ReadFactors(DataRowReader& reader) {
    m_IdleCustomerFactor = reader.Float("IdleCustomerFactor");
    m_CustomerSpace = reader.Int("CustomerSpace");
}

}  // namespace Quillory

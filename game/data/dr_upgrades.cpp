/*
 * Parses the rows of the three upgrade tables through one shared routine. The base class reads the
 * common columns and calls the virtual ReadFactors for the two columns that belong to each line.
 */
#include "game/data/dr_upgrades.h"

#include "game/data/data_table_extension.h"

namespace Quillory {

bool DRUpgradeLevel::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                  const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_SceneId = reader.Int("SceneId");
    m_Level = reader.AtLeast(reader.Int("Level"), 0);
    m_Price = reader.AtLeast(reader.Big("Price"), 0);
    // Runs after the id is stored, so a row that ReadFactors passes to Warn already carries its
    // own id.
    ReadFactors(reader);
    m_UpgradePercentage = reader.Float("UpgradePercentage");
    // Values above 1 raise no warning because 1 or more marks the last level.
    if (m_UpgradePercentage < 0) reader.Warn(*this, "negative, a progress fill starts at 0");
    return true;
}

void DRPriceUpgrade::ReadFactors(DataRowReader& reader) {
    m_PriceFactor = reader.Above(reader.Float("PriceFactor"), 0);
    m_GoldenBurger = reader.Float("GoldenBurger");
    // Both ends are valid: 0 means no golden burgers and 1 means every burger. A value outside the
    // range stays stored as read.
    if (m_GoldenBurger < 0 || m_GoldenBurger > 1) reader.Warn(*this, "a chance outside 0 to 1");
}

void DRSpeedUpgrade::ReadFactors(DataRowReader& reader) {
    m_ConveyorSpeedFactor = reader.Above(reader.Float("ConveyorSpeedFactor"), 0);
    m_BurgerSpaceFactor = reader.Above(reader.Int("BurgerSpaceFactor"), 0);
}

void DRCustomerUpgrade::ReadFactors(DataRowReader& reader) {
    m_IdleCustomerFactor = reader.Above(reader.Float("IdleCustomerFactor"), 0);
    m_CustomerSpace = reader.AtLeast(reader.Int("CustomerSpace"), 0);
}

}  // namespace Quillory

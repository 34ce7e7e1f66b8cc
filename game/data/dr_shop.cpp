#include "game/data/dr_shop.h"

#include "game/data/data_table_extension.h"
#include "game/data/table_lookup.h"

namespace Quillory {

bool DRPlayerLevel::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                 const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Target = reader.Big("Target");
    m_Reward = reader.Big("Reward");
    m_OfflineReward = reader.Big("OfflineReward");
    m_SuperBurger = reader.Big("SuperBurger");
    return true;
}

bool DRCoin::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Lower = reader.Big("Lower");
    m_Higher = reader.Big("Higher");
    return true;
}

bool DREarning::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Multiple = reader.Int("Multiple");
    m_Time = reader.Int("Time");
    m_DiamondCost = reader.Int("DiamondCost");
    m_Icon = reader.String("Icon");
    return true;
}

template <class Row>
bool DRLadderLevel<Row>::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                      const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Quantity = reader.Int("Quantity");
    m_Cost = reader.Int("Cost");
    m_Icon = reader.String("Icon");
    return true;
}

template <class Row>
const Row* DRLadderLevel<Row>::NextLevel() const {
    const auto* table = Table<Row>();
    return table ? table->GetDataRow(m_Id + 1) : nullptr;
}

template class DRLadderLevel<DRSuperBurgerLevel>;
template class DRLadderLevel<DRVipLevel>;

bool DRIAP::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_ProductId = reader.String("ProductId");
    m_Price = reader.Float("Price");
    return true;
}

bool DRDiamond::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Icon = reader.String("Icon");
    m_Base = reader.Int("Base");
    m_Free = reader.Int("Free");
    m_Flag = reader.Int("Flag");
    m_FreeLabel = reader.String("FreeLabel");
    m_Times = reader.Int("Times");
    return true;
}

}  // namespace Quillory

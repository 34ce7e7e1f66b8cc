/*
 * Turns one line of table text into a row object for each shop and level table. Every ParseDataRow
 * here builds a DataRowReader over its slice of the text, takes the id, then pulls the columns by
 * name, passing many numbers through a lower bound. The return value is true whatever the cells
 * hold, so a caller can't detect a bad cell from it. The two diamond ladders share one template,
 * whose NextLevel goes back to the loaded table.
 */
#include "game/data/dr_shop.h"

#include "game/data/data_table_extension.h"
#include "game/data/table_lookup.h"

namespace Quillory {

bool DRPlayerLevel::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                 const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Target = reader.AtLeast(reader.Big("Target"), 0);
    m_Reward = reader.AtLeast(reader.Big("Reward"), 0);
    m_OfflineReward = reader.AtLeast(reader.Big("OfflineReward"), 0);
    m_SuperBurger = reader.AtLeast(reader.Big("SuperBurger"), 0);
    return true;
}

bool DRCoin::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Lower = reader.AtLeast(reader.Big("Lower"), 0);
    m_Higher = reader.AtLeast(reader.Big("Higher"), 0);
    return true;
}

bool DREarning::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    // The bounds differ by column: a multiplier of 1 leaves earnings unchanged and is the lowest
    // expected, a duration must be more than 0, and a cost of 0 is allowed.
    m_Multiple = reader.AtLeast(reader.Int("Multiple"), 1);
    m_Time = reader.Above(reader.Int("Time"), 0);
    m_DiamondCost = reader.AtLeast(reader.Int("DiamondCost"), 0);
    m_Icon = reader.String("Icon");
    return true;
}

template <class Row>
bool DRLadderLevel<Row>::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                      const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Quantity = reader.AtLeast(reader.Int("Quantity"), 0);
    m_Cost = reader.AtLeast(reader.Int("Cost"), 0);
    m_Icon = reader.String("Icon");
    return true;
}

// Levels are linked only by consecutive ids: level 4 asks for id 5. A gap in the ids therefore
// looks the same as the top of the ladder, and so does a table that isn't loaded.
template <class Row>
const Row* DRLadderLevel<Row>::NextLevel() const {
    const auto* table = Table<Row>();
    return table ? table->GetDataRow(m_Id + 1) : nullptr;
}

// The template's bodies are in this source file, so other files can link only to the ladders
// instantiated here. A new ladder class needs its own line.
template class DRLadderLevel<DRSuperBurgerLevel>;
template class DRLadderLevel<DRVipLevel>;

bool DRIAP::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_ProductId = reader.String("ProductId");
    m_Price = reader.Float("Price");
    // The price is already stored at this point, so a negative one stays in the row. Zero passes
    // without a warning.
    if (m_Price < 0) reader.Warn(*this, "a negative price is shown on the buy button");
    return true;
}

bool DRDiamond::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Icon = reader.String("Icon");
    // The numbers of this table are taken as read, with no lower bound, so zero and negative
    // values stay possible.
    m_Base = reader.Int("Base");
    m_Free = reader.Int("Free");
    m_Flag = reader.Int("Flag");
    m_FreeLabel = reader.String("FreeLabel");
    m_Times = reader.Int("Times");
    return true;
}

}  // namespace Quillory

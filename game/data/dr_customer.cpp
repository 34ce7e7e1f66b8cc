/*
 * Fills one customer row from its slice of the table text; each cell is fetched by column name and
 * converted on the way into its field.
 */
#include "game/data/dr_customer.h"

#include "game/data/data_table_extension.h"

namespace Quillory {

bool DRCustomer::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_IsVip = reader.Bool("IsVip");
    m_ImagePath = reader.String("ImagePath");
    // The bound 0 is exclusive for the time and the speed but inclusive for the burger count.
    m_MakingTime = reader.Above(reader.Float("MakingTime"), 0);
    m_BurgerCount = reader.AtLeast(reader.Int("BurgerCount"), 0);
    m_VipSpeed = reader.Above(reader.Float("VipSpeed"), 0);
    m_EntityId = reader.Int("EntityId");
    m_EatAnimation = reader.String("EatAnimation");
    m_GetPtAnimation = reader.String("GetPtAnimation");
    m_ShowFlag = reader.Int("ShowFlag");
    m_AchieveNum = reader.Int("AchieveNum");
    return true;
}

}  // namespace Quillory

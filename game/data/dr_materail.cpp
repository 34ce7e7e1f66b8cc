/*
 * Loads one burger part and forwards its lock state to the save data; the row keeps no copy of
 * that state.
 */
#include "game/data/dr_materail.h"

#include "game/core/game_entry.h"
#include "game/data/data_table_extension.h"
#include "game/data/persistent_data_component.h"

namespace Quillory {

bool DRMaterail::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Type = reader.Enum<ResourceClass::ClassType>("Type");
    m_Name = reader.String("Name");
    m_Image = reader.String("Image");
    m_Level = reader.AtLeast(reader.Int("Level"), 0);
    m_Price = reader.Big("Price");
    // A negative price is reported but stays in m_Price, so -5 loads as -5 and code adding up
    // prices must skip it.
    if (m_Price < 0) reader.Warn(*this, "negative, so the part adds nothing to the burger's price");
    return true;
}

void DRMaterail::UpdateLockState(bool state) const { GameEntry::PersistentData()->SetMaterialLockState(m_Id, state); }

}  // namespace Quillory

#include "game/data/dr_param.h"

#include "game/data/data_table_extension.h"

namespace Quillory {

bool DRParam::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Name = reader.String("Name");
    m_Value = reader.String("Value");
    return true;
}

}  // namespace Quillory

/*
 * Loads one customer part, splitting its image cell into a main and an optional second image.
 */
#include "game/data/dr_parts.h"

#include <vector>

#include "game/data/data_table_extension.h"

namespace Quillory {

bool DRParts::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_PartCategory = reader.Enum<CustomerPartCategory>("PartCategory");
    m_Sex = reader.Int("Sex");
    m_SceneId = reader.Int("SceneId");
    std::vector<std::string> images = reader.StringList("Image");
    m_Image = images[0];
    // Clears what an earlier parse may have left. A cell with three items also leaves this empty,
    // as only exactly two count.
    m_SecondImage.reset();
    if (images.size() == 2) m_SecondImage = images[1];
    m_ChangedImage = reader.String("ChangedImage");
    return true;
}

}  // namespace Quillory

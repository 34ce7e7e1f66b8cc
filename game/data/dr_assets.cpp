/*
 * Parses the rows of the asset tables, each method building a DataRowReader over its stretch of
 * text and copying the named columns into the members. The readers here are all built with
 * AssetColumnsFromCell, since these tables carry a remark before their columns. Sound values
 * outside their range are reported through Warn and not corrected here.
 */
#include "game/data/dr_assets.h"

#include "game/data/data_table_extension.h"

namespace Quillory {

bool DRNamedAsset::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                const std::any&) {
    // DREntity and DRMusic inherit this parser unchanged, so a column added here is asked of both
    // tables.
    DataRowReader reader(dataTableText, offset, length, DataRowReader::AssetColumnsFromCell);
    m_Id = reader.Id();
    m_AssetName = reader.String("AssetName");
    return true;
}

bool DRSound::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length, DataRowReader::AssetColumnsFromCell);
    // The id is stored first, so the row handed to Warn below already carries it.
    m_Id = reader.Id();
    m_AssetName = reader.String("AssetName");
    m_Priority = reader.Int("Priority");
    m_Loop = reader.Bool("Loop");
    m_Volume = reader.Float("Volume");
    // The limits themselves pass: 0 and 1 are accepted, 1.2 is reported.
    if (m_Volume < 0 || m_Volume > 1) reader.Warn(*this, "a volume outside 0 to 1");
    m_SpatialBlend = reader.Float("SpatialBlend");
    if (m_SpatialBlend < 0 || m_SpatialBlend > 1) reader.Warn(*this, "a blend outside 0 to 1");
    m_MaxDistance = reader.Float("MaxDistance");
    if (m_MaxDistance < 0) reader.Warn(*this, "a negative distance");
    return true;
}

bool DRUIForm::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length, DataRowReader::AssetColumnsFromCell);
    m_Id = reader.Id();
    m_AssetName = reader.String("AssetName");
    m_UIGroupName = reader.String("UIGroupName");
    m_PauseCoveredUIForm = reader.Bool("PauseCoveredUIForm");
    return true;
}

bool DRUISound::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length, DataRowReader::AssetColumnsFromCell);
    m_Id = reader.Id();
    m_AssetName = reader.String("AssetName");
    m_Priority = reader.Int("Priority");
    m_Volume = reader.Float("Volume");
    if (m_Volume < 0 || m_Volume > 1) reader.Warn(*this, "a volume outside 0 to 1");
    return true;
}

}  // namespace Quillory

/*
 * Registers each row class listed by ForEachDataRowType under its prefixed name, which
 * LoadDataTable later needs to find the class for a table.
 */
#include "game/data/data_row_registry.h"

#include <string>

#include "game/data/data_table_extension.h"

namespace Quillory {

void RegisterDataRowTypes(framework::DataTableComponent& dataTable) {
    ForEachDataRowType([&]<class Row>(std::string_view tableName) {
        dataTable.RegisterRowType<Row>(std::string(DataTableExtension::DataRowClassPrefixName) +
                                       std::string(tableName));
    });
}

}  // namespace Quillory

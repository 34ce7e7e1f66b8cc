// Lookups of the loaded data tables through the entry object: a table by its row class (none before it has
// loaded), and a parameter by name (the first "Param" row whose Name matches exactly).
#pragma once

#include <string_view>

#include "framework/data_table_component.h"
#include "game/core/game_entry.h"
#include "game/data/dr_param.h"

namespace Quillory {

template <class Row>
const framework::DataTable<Row>* Table() {
    const framework::DataTableComponent* dataTable = GameEntry::DataTable();
    return dataTable ? dataTable->GetDataTable<Row>() : nullptr;
}

inline const DRParam* FindParam(std::string_view name) {
    const auto* table = Table<DRParam>();
    return table ? table->GetDataRow([&](const DRParam& row) { return row.Name() == name; }) : nullptr;
}

}  // namespace Quillory

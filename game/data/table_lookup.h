// Lookups of the loaded data tables through the entry object: a table by its row class (none before it has
// loaded), and a parameter by name (the first "Param" row whose Name matches exactly).
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "framework/log.h"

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

// The parameter's value read by `parse` (which throws std::invalid_argument on a bad text); none when the row
// is missing (silently) or its value does not read (a warning naming the parameter: the caller's default is
// used).
template <class Parse>
auto ReadParam(std::string_view name, Parse parse) -> std::optional<decltype(parse(std::string_view{}))> {
    const DRParam* param = FindParam(name);
    if (param == nullptr) return std::nullopt;
    try {
        return parse(param->Value());
    } catch (const std::invalid_argument& e) {
        framework::Log::Warning("Parameter '{0}' value '{1}' can not be read: {2}; its default is used.", name,
                                param->Value(), e.what());
        return std::nullopt;
    }
}

}  // namespace Quillory

// The ids one data table holds of another table's rows, checked once every table has loaded: a burger's
// scene and parts, a burger picture's burger, a boss's scene and object, a boss demand's boss, a customer's
// object, a scene's restaurant object, and the scene of each upgrade level, treasure and map marker. A
// table that is not loaded is not checked.
#pragma once

#include <string>
#include <vector>

#include "framework/data_table_component.h"

namespace Quillory {

// One error per id that names no row: the table's asset, the line of the row, the column and the id.
std::vector<std::string> CheckDataTableReferences(const framework::DataTableComponent& tables);

}  // namespace Quillory

// Base of every data-table row class. The data-table service creates one row per row line with the
// parameterless constructor and hands it the whole asset text with the offset and length of that line.
// A row that cannot be read throws (std::exception); the service reports the table, the line and what().
#pragma once

#include <any>
#include <cstddef>
#include <string_view>

namespace framework {

class DataRowBase {
public:
    virtual ~DataRowBase() = default;

    virtual int Id() const = 0;
    virtual bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                              const std::any& userData) = 0;
};

}  // namespace framework

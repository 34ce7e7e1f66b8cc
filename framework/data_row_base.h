// Base of every data-table row class. The data-table service creates one row per row line with the
// parameterless constructor and hands it the whole asset text with the offset and length of that line.
// A row that cannot be read throws (std::exception); the service reports the table, the line and what().
// A row that is read but holds something doubtful keeps a warning for each such thing; the service logs them
// with the table and the line, and the row is used.
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

class DataRowBase {
public:
    virtual ~DataRowBase() = default;

    virtual int Id() const = 0;
    virtual bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                              const std::any& userData) = 0;

    void AddWarning(std::string warning) { m_Warnings.push_back(std::move(warning)); }
    // The warnings added since the last call.
    std::vector<std::string> TakeWarnings() { return std::exchange(m_Warnings, {}); }

private:
    std::vector<std::string> m_Warnings;
};

}  // namespace framework

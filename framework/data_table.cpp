// Reading the rows of a data-table text.
#include "framework/data_table.h"

#include <exception>

#include <fmt/format.h>

#include "framework/log.h"
#include "framework/text_lines.h"

namespace framework {

// Builds the rows, the id index and the warnings in local containers and moves them into the table
// only after the whole text has been read, so an error on any line leaves the table as it was.
// Each row line gets a fresh object from the factory, which reads its own line and then gives its
// id; the first failure ends the walk.
std::string DataTableBase::Parse(const std::string& assetName, std::string_view text, const std::any& userData,
                                 const RowFactory& makeRow) {
    std::vector<std::unique_ptr<DataRowBase>> rows;
    std::unordered_map<int, const DataRowBase*> byId;
    std::unordered_map<int, int> lineOfId;
    std::vector<std::string> warnings;
    std::string error;
    ForEachTextLine(text, [&](std::string_view line, int lineNumber) {
        if (line.empty() || line[0] == '#') return true;
        std::unique_ptr<DataRowBase> row = makeRow();
        std::string failure;
        try {
            // The offset is a pointer difference, so line has to be a view into text, not a copy.
            if (!row->ParseDataRow(text, static_cast<std::size_t>(line.data() - text.data()), line.size(), userData))
                failure = "the row could not be read.";
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown error.";
        }
        if (!failure.empty()) {
            error = fmt::format("Data table '{}' line {}: {}", assetName, lineNumber, failure);
            return false;
        }
        int id = row->Id();
        if (auto first = lineOfId.find(id); first != lineOfId.end()) {
            error = fmt::format("Data table '{}' line {}: duplicate id {} (first at line {}).", assetName, lineNumber,
                                id, first->second);
            return false;
        }
        for (const std::string& warning : row->TakeWarnings())
            warnings.push_back(fmt::format("Data table '{}' line {}: {}", assetName, lineNumber, warning));
        lineOfId.emplace(id, lineNumber);
        // The raw pointer stays good after the move below, since only the owning pointer moves,
        // not the row.
        byId.emplace(id, row.get());
        rows.push_back(std::move(row));
        return true;
    });
    if (!error.empty()) return error;
    // Held back until here, so a rejected table logs none of its row warnings.
    for (const std::string& warning : warnings) Log::Warning("{0}", warning);
    m_Rows = std::move(rows);
    m_ById = std::move(byId);
    m_LineById = std::move(lineOfId);
    m_AssetName = assetName;
    return {};
}

}  // namespace framework

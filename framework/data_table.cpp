// Line segmentation of the data-table text and the reading of its rows.
#include "framework/data_table.h"

#include <exception>

#include <fmt/format.h>

namespace framework {

std::string DataTableBase::Parse(const std::string& assetName, std::string_view text, const std::any& userData,
                                 const RowFactory& makeRow) {
    std::vector<std::unique_ptr<DataRowBase>> rows;
    std::unordered_map<int, const DataRowBase*> byId;
    std::unordered_map<int, int> lineOfId;
    int lineNumber = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t end = text.find_first_of("\r\n", position);
        if (end == std::string_view::npos) end = text.size();
        std::size_t offset = position;
        std::size_t length = end - position;
        position = end;
        if (end < text.size()) {
            position = end + 1;
            if (text[end] == '\r' && position < text.size() && text[position] == '\n') ++position;
        }
        ++lineNumber;
        if (length == 0 || text[offset] == '#') continue;

        std::unique_ptr<DataRowBase> row = makeRow();
        std::string failure;
        try {
            if (!row->ParseDataRow(text, offset, length, userData)) failure = "the row could not be read.";
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown error.";
        }
        if (!failure.empty()) return fmt::format("Data table '{}' line {}: {}", assetName, lineNumber, failure);
        int id = row->Id();
        if (auto first = lineOfId.find(id); first != lineOfId.end())
            return fmt::format("Data table '{}' line {}: duplicate id {} (first at line {}).", assetName,
                               lineNumber, id, first->second);
        lineOfId.emplace(id, lineNumber);
        byId.emplace(id, row.get());
        rows.push_back(std::move(row));
    }
    m_Rows = std::move(rows);
    m_ById = std::move(byId);
    return {};
}

}  // namespace framework

/*
 * Turns table text into typed values and starts the loading of tables. A line is cut into cells by
 * SplitCell, stripped of quotes and then read column by column through ReadNext, which moves a
 * shared cell position forward, so columns must be requested in file order. The cell parsers throw
 * only the bare cause; ReadList and ReadCell catch it and add the item, column and cell text on
 * the way out. Refuse and Warn rely on the position and column name left by the last read. The
 * engine-value parsers work apart from the reader, through ReadParts.
 */
#include "game/data/data_table_extension.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "framework/log.h"
#include "game/core/asset_utility.h"
#include "game/core/constant.h"

namespace Quillory {
namespace {

// A fixed set of characters, so the result does not depend on the C locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns a view into the caller's text, so nothing is copied and the text must stay alive.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Removes repeated quotes as well, so a cell made up only of quotes becomes empty. Quotes inside
// the text stay.
std::string_view TrimQuotes(std::string_view cell) {
    while (!cell.empty() && cell.front() == DataTableExtension::DataTrimSeparators) cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == DataTableExtension::DataTrimSeparators) cell.remove_suffix(1);
    return cell;
}

// Drops a leading "+" (from_chars takes only "-"); after the sign there must be a digit or, when
// allowPoint, a "." so that from_chars reads neither a second sign nor "inf" or "nan". Empty when not.
std::string_view StripSign(std::string_view text, bool allowPoint) {
    std::size_t signLength = !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
    std::string_view body = text.substr(signLength);
    // For "+-5" the rest after the sign is "-5", which does not start with a digit, so the text is
    // rejected here and not read as -5.
    if (body.empty() || !(IsDigit(body.front()) || (allowPoint && body.front() == '.'))) return {};
    // A minus is kept because from_chars has to see it to produce a negative value.
    return text.front() == '+' ? body : text;
}

// Only text is folded to lower case, so word must be passed in lower case already.
bool EqualsIgnoreCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

}  // namespace

int ParseIntCell(std::string_view cell) {
    std::string_view text = TrimBlanks(cell);
    if (text.empty()) throw std::invalid_argument("empty, expected an integer");
    std::string_view number = StripSign(text, false);
    int value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The empty test is needed because for an empty range from_chars stops at its end, which would
    // look like a complete read. The end test rejects trailing characters, as in "12x".
    if (number.empty() || end != number.data() + number.size()) throw std::invalid_argument("not an integer");
    // On overflow from_chars still moves past all the digits, so "99999999999" passes the syntax
    // test above and gets the more precise cause here.
    if (error == std::errc::result_out_of_range) throw std::invalid_argument("outside the 32-bit integer range");
    return value;
}

float ParseFloatCell(std::string_view cell) {
    std::string_view text = TrimBlanks(cell);
    if (text.empty()) throw std::invalid_argument("empty, expected a number");
    std::string_view number = StripSign(text, true);
    float value = 0;
    auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    // A range error is let through on purpose, so that it is reported with its own cause below.
    if (number.empty() || end != number.data() + number.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range))
        throw std::invalid_argument("not a decimal number");
    if (error == std::errc::result_out_of_range) throw std::invalid_argument("outside the single-precision range");
    return value;
}

bool ParseBoolCell(std::string_view cell) {
    std::string_view text = TrimBlanks(cell);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    throw std::invalid_argument("not True or False");
}

BigInteger ParseBigIntegerCell(std::string_view cell) { return BigInteger(cell); }

std::vector<std::string_view> SplitCell(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    // Adjacent separators give empty items: "a,,b" becomes "a", "" and "b".
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        items.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is added even when empty, so n separators give n + 1 items
    // and the result is never empty.
    items.push_back(text.substr(start));
    return items;
}

DataRowReader::DataRowReader(std::string_view dataTableText, std::size_t offset, std::size_t length,
                             std::size_t firstColumnCell)
    : m_NextCell(firstColumnCell) {
    // Without this check substr would throw std::out_of_range, a different type from the reader's
    // other errors. A length running past the end is simply cut by substr.
    if (offset > dataTableText.size()) throw std::invalid_argument("line offset beyond the table text");
    // The line is cut before the quotes are trimmed, so a tab inside quotes still separates cells.
    for (std::string_view cell :
         SplitCell(dataTableText.substr(offset, length), DataTableExtension::DataSplitSeparators))
        m_Cells.push_back(TrimQuotes(cell));
}

template <typename Parse>
auto DataRowReader::ReadCell(std::size_t index, std::string_view column, Parse parse) {
    // The split yields at least one cell, so size() - 1 in the message cannot wrap around.
    if (index >= m_Cells.size())
        throw std::invalid_argument(fmt::format("column {} '{}': missing cell, the line ends after cell {}", index,
                                                column, m_Cells.size() - 1));
    std::string_view cell = m_Cells[index];
    try {
        return parse(cell);
    } catch (const std::exception& e) {
        // Whatever standard exception the parser threw leaves as std::invalid_argument, so callers
        // have one type to handle.
        throw std::invalid_argument(fmt::format("column {} '{}', cell \"{}\": {}", index, column, cell, e.what()));
    }
}

template <typename Parse>
auto DataRowReader::ReadNext(std::string_view column, Parse parse) {
    // Only a view of the name is kept for a later Refuse or Warn, so the name must outlive those
    // calls; a string literal does.
    m_LastColumn = column;
    // The position moves on before parsing, so m_NextCell - 1 is the cell just read.
    return ReadCell(m_NextCell++, column, parse);
}

void DataRowReader::Refuse(std::string_view cause) const {
    // Meaningful only after a column has been read. Id() leaves the position and the column name
    // untouched, so it does not count as such a read.
    const std::size_t index = m_NextCell - 1;
    throw std::invalid_argument(
        fmt::format("column {} '{}', cell \"{}\": {}", index, m_LastColumn, m_Cells[index], cause));
}

void DataRowReader::Warn(framework::DataRowBase& row, std::string_view cause) const {
    const std::size_t index = m_NextCell - 1;
    row.AddWarning(fmt::format("column {} '{}', cell \"{}\": {}", index, m_LastColumn, m_Cells[index], cause));
}

template <typename Parse>
auto DataRowReader::ReadList(std::string_view column, Parse parse) {
    return ReadNext(column, [&](std::string_view cell) {
        // An empty cell still gives one empty item. A number list therefore throws on it, while a
        // string list returns a single empty string.
        std::vector<std::string_view> items = SplitCell(cell, ',');
        std::vector<decltype(parse(cell))> values;
        values.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            try {
                values.push_back(parse(items[i]));
            } catch (const std::exception& e) {
                // Items are numbered from 1 in the message, whereas the column number added by
                // ReadCell counts cells from 0.
                throw std::invalid_argument(fmt::format("item {} \"{}\": {}", i + 1, items[i], e.what()));
            }
        }
        return values;
    });
}

// Reads the fixed cell 1 without moving the position, so it can be called before, between or after
// the column reads.
int DataRowReader::Id() { return ReadCell(1, "Id", ParseIntCell); }

int DataRowReader::Int(std::string_view column) { return ReadNext(column, ParseIntCell); }

float DataRowReader::Float(std::string_view column) { return ReadNext(column, ParseFloatCell); }

bool DataRowReader::Bool(std::string_view column) { return ReadNext(column, ParseBoolCell); }

BigInteger DataRowReader::Big(std::string_view column) { return ReadNext(column, ParseBigIntegerCell); }

std::string DataRowReader::String(std::string_view column) {
    return ReadNext(column, [](std::string_view cell) { return std::string(cell); });
}

std::vector<int> DataRowReader::IntList(std::string_view column) { return ReadList(column, ParseIntCell); }

std::vector<float> DataRowReader::FloatList(std::string_view column) { return ReadList(column, ParseFloatCell); }

std::vector<BigInteger> DataRowReader::BigList(std::string_view column) {
    return ReadList(column, ParseBigIntegerCell);
}

std::vector<std::string> DataRowReader::StringList(std::string_view column) {
    return ReadList(column, [](std::string_view item) { return std::string(item); });
}

void DataTableExtension::LoadDataTable(framework::DataTableComponent& dataTableComponent,
                                       const std::string& dataTableName, std::any userData) {
    if (dataTableName.empty()) {
        framework::Log::Warning("Data table name is invalid.");
        return;
    }
    // At most one "_" is allowed: "Burger_Extra" gives the row class "Quillory.DRBurger" and the
    // name "Extra", while "A_B_C" is refused below.
    const std::vector<std::string_view> splitNames = SplitCell(dataTableName, '_');
    if (splitNames.size() > 2) {
        framework::Log::Warning("Data table name is invalid.");
        return;
    }
    const std::string dataRowClassName = std::string(DataRowClassPrefixName) + std::string(splitNames[0]);
    // Checked before the load is requested, so a name without a registered class ends in a
    // warning. RegisterDataRowTypes therefore has to run first.
    if (!dataTableComponent.HasRowType(dataRowClassName)) {
        framework::Log::Warning("Can not get data row type with class name '{0}'.", dataRowClassName);
        return;
    }
    const std::string name = splitNames.size() > 1 ? std::string(splitNames[1]) : std::string();
    // The asset path is built from the full name, suffix included, so "Burger" and "Burger_Extra"
    // share a row class but load different assets.
    dataTableComponent.LoadDataTable(dataRowClassName, dataTableName, name,
                                     AssetUtility::GetDataTableAsset(dataTableName),
                                     Constant::AssetPriority::DataTableAsset, std::move(userData));
}

namespace {

// The parts of an engine-value cell cut at ",", each read by parse. layouts names the accepted forms, such
// as "x,y,z,w"; a form accepts as many parts as it names.
template <typename Parse>
auto ReadParts(std::string_view cell, std::initializer_list<std::string_view> layouts, Parse parse) {
    const std::vector<std::string_view> parts = SplitCell(cell, ',');
    const auto fits = [&](std::string_view layout) {
        // A layout stands for its commas plus one: "x,y,z,w" has three commas and fits four parts.
        return static_cast<std::size_t>(std::count(layout.begin(), layout.end(), ',')) + 1 == parts.size();
    };
    // Because the count is settled here, the callers can index the result without checking its
    // size.
    if (std::none_of(layouts.begin(), layouts.end(), fits))
        throw std::invalid_argument(fmt::format("cell \"{}\": {} part{}, expected {}", cell, parts.size(),
                                                parts.size() == 1 ? "" : "s", fmt::join(layouts, " or ")));
    std::vector<decltype(parse(cell))> values;
    values.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        try {
            values.push_back(parse(parts[i]));
        } catch (const std::exception& e) {
            throw std::invalid_argument(
                fmt::format("cell \"{}\": part {} \"{}\": {}", cell, i + 1, parts[i], e.what()));
        }
    }
    return values;
}

std::uint8_t ParseByte(std::string_view part) {
    const int value = ParseIntCell(part);
    // The check has to come before the cast, which would otherwise turn 256 into 0 without an
    // error.
    if (value < 0 || value > 255) throw std::invalid_argument("outside the byte range 0 to 255");
    return static_cast<std::uint8_t>(value);
}

// A colour component written from 0 to 255, as a fraction of 255.
float ParseColorComponent(std::string_view part) {
    const float value = ParseFloatCell(part);
    if (value < 0.0f || value > 255.0f) throw std::invalid_argument("outside 0 to 255");
    // A written 51 becomes 0.2 and 255 becomes 1.
    return value / 255.0f;
}

}  // namespace

engine::Color32 DataTableExtension::ParseColor32(std::string_view value) {
    const std::vector<std::uint8_t> c = ReadParts(value, {"r,g,b,a"}, ParseByte);
    return {c[0], c[1], c[2], c[3]};
}

engine::Color DataTableExtension::ParseColor(std::string_view value) {
    const std::vector<float> c = ReadParts(value, {"r,g,b", "r,g,b,a"}, ParseColorComponent);
    // ReadParts lets through three or four parts only, so c[3] is read just when it exists.
    return {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
}

engine::Quaternion DataTableExtension::ParseQuaternion(std::string_view value) {
    // The four numbers are taken over as they are, without normalising them to unit length.
    const std::vector<float> q = ReadParts(value, {"x,y,z,w"}, ParseFloatCell);
    return {q[0], q[1], q[2], q[3]};
}

engine::Rect DataTableExtension::ParseRect(std::string_view value) {
    const std::vector<float> r = ReadParts(value, {"x,y,width,height"}, ParseFloatCell);
    return {r[0], r[1], r[2], r[3]};
}

engine::Vector2 DataTableExtension::ParseVector2(std::string_view value) {
    // The count must match exactly: "1,2,3" is refused here and not shortened to two parts.
    const std::vector<float> v = ReadParts(value, {"x,y"}, ParseFloatCell);
    return {v[0], v[1]};
}

engine::Vector3 DataTableExtension::ParseVector3(std::string_view value) {
    const std::vector<float> v = ReadParts(value, {"x,y,z"}, ParseFloatCell);
    return {v[0], v[1], v[2]};
}

engine::Vector4 DataTableExtension::ParseVector4(std::string_view value) {
    const std::vector<float> v = ReadParts(value, {"x,y,z,w"}, ParseFloatCell);
    return {v[0], v[1], v[2], v[3]};
}

}  // namespace Quillory

// The data-table text format shared by every row class: the cell separators, the cell readers of each cell
// type (and of the engine's colours, vectors, quaternions and rectangles) and DataRowReader, which cuts
// one table line into cells and reads its columns in order.
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/math.h"
#include "framework/data_table_component.h"
#include "game/core/big_integer.h"

namespace Quillory {

class DataTableExtension {
public:
    // Full-name prefix of the row classes: the table "Burger" has the row class "Quillory.DRBurger".
    static constexpr std::string_view DataRowClassPrefixName = "Quillory.DR";
    // Column separator of a table line.
    static constexpr char DataSplitSeparators = '\t';
    // Removed from both ends of every cell.
    static constexpr char DataTrimSeparators = '"';

    // Loads the table "Name" or "Name_NameInType" with the row class "Quillory.DRName" from the data-table
    // folder. A bad name or an unknown row class is logged as a warning and nothing is loaded.
    static void LoadDataTable(framework::DataTableComponent& dataTableComponent, const std::string& dataTableName,
                              std::any userData);

    // Cells of engine values: the parts cut at ",", each read as a float (a byte in ParseColor32). A cell
    // with another number of parts, or an unreadable part, throws std::invalid_argument naming the cell
    // text and the cause.
    // r,g,b,a, each 0 to 255.
    static engine::Color32 ParseColor32(std::string_view value);
    // r,g,b or r,g,b,a, each 0 to 255, divided by 255; alpha is 1 when left out.
    static engine::Color ParseColor(std::string_view value);
    // x,y,z,w as written.
    static engine::Quaternion ParseQuaternion(std::string_view value);
    // x,y,width,height.
    static engine::Rect ParseRect(std::string_view value);
    static engine::Vector2 ParseVector2(std::string_view value);
    static engine::Vector3 ParseVector3(std::string_view value);
    static engine::Vector4 ParseVector4(std::string_view value);
};

// Cell readers. Each takes the cell text after the quote trim and returns its value, or throws
// std::invalid_argument whose what() is the cause (for example "outside the 32-bit integer range").

// 32-bit signed decimal: white space around, an optional sign, digits.
int ParseIntCell(std::string_view cell);
// Single-precision decimal with "." as the point, optional exponent; white space around.
float ParseFloatCell(std::string_view cell);
// "True" or "False" in any letter case, white space around.
bool ParseBoolCell(std::string_view cell);
// The text constructor of BigInteger.
BigInteger ParseBigIntegerCell(std::string_view cell);

// Cuts text at every separator; an empty text gives one empty item.
std::vector<std::string_view> SplitCell(std::string_view text, char separator);

// Reads one line of a table: cell 0 is never read, cell 1 is the Id, the columns follow from
// firstColumnCell (2, or 3 in the asset tables whose cell 2 is a remark), each read in order by the
// reader of its type. A missing or unreadable cell throws std::invalid_argument naming the column
// (cell index and name), the cell text and the cause. The reader views the text, which must outlive it.
class DataRowReader {
public:
    static constexpr std::size_t ColumnsFromCell = 2;
    static constexpr std::size_t AssetColumnsFromCell = 3;

    DataRowReader(std::string_view dataTableText, std::size_t offset, std::size_t length,
                  std::size_t firstColumnCell = ColumnsFromCell);

    int Id();

    int Int(std::string_view column);
    float Float(std::string_view column);
    bool Bool(std::string_view column);
    BigInteger Big(std::string_view column);
    std::string String(std::string_view column);
    // An enumeration is read as int and kept as that number, whether declared or not.
    template <typename E>
    E Enum(std::string_view column) {
        return static_cast<E>(Int(column));
    }

    // Lists: the cell cut at ",", each item read as the element type.
    std::vector<int> IntList(std::string_view column);
    std::vector<float> FloatList(std::string_view column);
    std::vector<BigInteger> BigList(std::string_view column);
    std::vector<std::string> StringList(std::string_view column);

    // Checks of the cell read last, for values its column cannot mean. Refuse throws std::invalid_argument
    // naming the column and the cell, as for an unreadable cell, so the table is refused; Warn adds the same
    // text to the row's warnings and the row is used.
    [[noreturn]] void Refuse(std::string_view cause) const;
    void Warn(framework::DataRowBase& row, std::string_view cause) const;
    // The value, refused when it (or an item of a list) is below least / not above bound.
    template <typename T>
    T AtLeast(T value, int least) const {
        RequireEach(
            value, [&](const auto& item) { return !(item < least); }, fmt::format("below {}", least));
        return value;
    }
    template <typename T>
    T Above(T value, int bound) const {
        RequireEach(
            value, [&](const auto& item) { return bound < item; }, fmt::format("not above {}", bound));
        return value;
    }

private:
    template <typename T, typename Test>
    void RequireEach(const T& value, Test ok, const std::string& cause) const {
        if (!ok(value)) Refuse(cause);
    }
    template <typename T, typename Test>
    void RequireEach(const std::vector<T>& items, Test ok, const std::string& cause) const {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!ok(items[i])) Refuse(fmt::format("item {}: {}", i + 1, cause));
    }

    template <typename Parse>
    auto ReadCell(std::size_t index, std::string_view column, Parse parse);
    template <typename Parse>
    auto ReadNext(std::string_view column, Parse parse);
    template <typename Parse>
    auto ReadList(std::string_view column, Parse parse);

    std::vector<std::string_view> m_Cells;
    std::size_t m_NextCell;
    std::string_view m_LastColumn;
};

}  // namespace Quillory

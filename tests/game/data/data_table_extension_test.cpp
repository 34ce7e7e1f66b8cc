// The cell readers of each cell type, the readers of engine values and DataRowReader's cutting of a line
// into cells and columns.
#include "game/data/data_table_extension.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quillory {
namespace {

// Runs a reader; the value on success, none on failure (what() into *error).
template <typename Parse>
auto Try(Parse parse, std::string_view cell, std::string* error) -> std::optional<decltype(parse(cell))> {
    // Only std::invalid_argument counts as a failed cell; another exception leaves the helper and
    // fails the test. *error is written on failure alone, so callers pass a fresh empty string for
    // each case and can also check that a success reports nothing.
    try {
        return parse(cell);
    } catch (const std::invalid_argument& e) {
        *error = e.what();
        return std::nullopt;
    }
}

struct IntCase {
    const char* cell;
    std::optional<int> value;  // none: fails
    const char* cause = "";
};

TEST(CellReaders, IntIs32BitDecimalWithSignAndBlanks) {
    // Blanks, tabs and line ends around the number are dropped, and one sign and leading zeros are
    // accepted. Digits that do not fit are a range error, however many there are. The cell must be
    // a number to its very end, so "12abc" is not read as 12.
    const IntCase cases[] = {
        {"12", 12},
        {" 12 ", 12},
        {"\t-7\r\n", -7},
        {"+7", 7},
        {"007", 7},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"", std::nullopt, "empty, expected an integer"},
        {"   ", std::nullopt, "empty, expected an integer"},
        {"2147483648", std::nullopt, "outside the 32-bit integer range"},
        {"-2147483649", std::nullopt, "outside the 32-bit integer range"},
        {"99999999999999999999", std::nullopt, "outside the 32-bit integer range"},
        {"1.5", std::nullopt, "not an integer"},
        {"12abc", std::nullopt, "not an integer"},
        {"1 2", std::nullopt, "not an integer"},
        {"+-1", std::nullopt, "not an integer"},
        {"--1", std::nullopt, "not an integer"},
        {"-", std::nullopt, "not an integer"},
        {"0x10", std::nullopt, "not an integer"},
        {"1e3", std::nullopt, "not an integer"},
    };
    for (const IntCase& c : cases) {
        std::string error;
        EXPECT_EQ(Try(ParseIntCell, c.cell, &error), c.value) << "cell \"" << c.cell << "\"";
        EXPECT_EQ(error, c.cause) << "cell \"" << c.cell << "\"";
    }
}

struct FloatCase {
    const char* cell;
    std::optional<float> value;
    const char* cause = "";
};

TEST(CellReaders, FloatIsSinglePrecisionWithPointAndExponent) {
    // Single precision ends near 3.4e38, so 1e39 is a range error while 1e3 is simply 1000. The
    // point may stand first or last but not alone, and a comma is no decimal point. The words inf
    // and nan are refused, although many number parsers take them. Values are compared exactly, so
    // "0.1" must give the very float 0.1f.
    const FloatCase cases[] = {
        {"1.5", 1.5f},
        {"-0.25", -0.25f},
        {" 3 ", 3.0f},
        {"+2", 2.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},
        {"0.1", 0.1f},
        {"", std::nullopt, "empty, expected a number"},
        {"abc", std::nullopt, "not a decimal number"},
        {"1,5", std::nullopt, "not a decimal number"},
        {"1e", std::nullopt, "not a decimal number"},
        {".", std::nullopt, "not a decimal number"},
        {"inf", std::nullopt, "not a decimal number"},
        {"nan", std::nullopt, "not a decimal number"},
        {"+-1", std::nullopt, "not a decimal number"},
        {"1.5f", std::nullopt, "not a decimal number"},
        {"1e39", std::nullopt, "outside the single-precision range"},
    };
    for (const FloatCase& c : cases) {
        std::string error;
        EXPECT_EQ(Try(ParseFloatCell, c.cell, &error), c.value) << "cell \"" << c.cell << "\"";
        EXPECT_EQ(error, c.cause) << "cell \"" << c.cell << "\"";
    }
}

TEST(CellReaders, BoolIsTrueOrFalseInAnyCaseNeverADigit) {
    // Letter case and outer blanks do not matter. An empty cell has no cause of its own here,
    // unlike in the int and float readers.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"True", true},      {"false", false},   {"TRUE", true},        {" tRuE\t", true},       {"1", std::nullopt},
        {"0", std::nullopt}, {"", std::nullopt}, {"yes", std::nullopt}, {"Truee", std::nullopt}, {"T", std::nullopt},
    };
    for (const auto& [cell, value] : cases) {
        std::string error;
        EXPECT_EQ(Try(ParseBoolCell, cell, &error), value) << "cell \"" << cell << "\"";
        EXPECT_EQ(error, value ? "" : "not True or False") << "cell \"" << cell << "\"";
    }
}

TEST(CellReaders, BigIntegerUsesTheTextConstructor) {
    // The rules differ from those of the int and float readers: an empty cell is 0 instead of a
    // failure, 1.5 is cut to 1, and "+5" and ".5" are refused. A refusal is a BigIntegerException.
    const std::pair<const char*, const char*> values[] = {
        {"1.5", "1"},
        {"", "0"},
        {" 42 ", "42"},
        {"-7", "-7"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
    };
    for (const auto& [cell, text] : values) EXPECT_EQ(ParseBigIntegerCell(cell).ToString(), text) << cell;
    for (const char* cell : {"12abc", "+5", "1,000", ".5"})
        EXPECT_THROW(ParseBigIntegerCell(cell), BigIntegerException) << cell;
}

TEST(CellReaders, SplitCellKeepsEmptyItems) {
    using Items = std::vector<std::string_view>;
    // N separators give N + 1 items, so even an empty cell has one item, an empty one. That is why
    // an empty cell read as an int list fails at item 1 instead of giving an empty list.
    EXPECT_EQ(SplitCell("a,b", ','), (Items{"a", "b"}));
    EXPECT_EQ(SplitCell("1,,3", ','), (Items{"1", "", "3"}));
    EXPECT_EQ(SplitCell("", ','), (Items{""}));
    EXPECT_EQ(SplitCell("a,", ','), (Items{"a", ""}));
}

// An engine-value parser with its result as a list of components, so that one table covers them all.
struct EngineValueParser {
    const char* Name;
    // A plain function pointer, so the lambdas stored in it cannot capture anything. Floats lose
    // nothing as the common form, since the bytes 0 to 255 of Color32 are exact in a float.
    std::vector<float> (*Components)(std::string_view cell);
};

const EngineValueParser Color32{
    "ParseColor32", [](std::string_view cell) -> std::vector<float> {
        const engine::Color32 c = DataTableExtension::ParseColor32(cell);
        return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), static_cast<float>(c.a)};
    }};
const EngineValueParser Color{"ParseColor", [](std::string_view cell) -> std::vector<float> {
                                  const engine::Color c = DataTableExtension::ParseColor(cell);
                                  return {c.r, c.g, c.b, c.a};
                              }};
const EngineValueParser Quaternion{"ParseQuaternion", [](std::string_view cell) -> std::vector<float> {
                                       const engine::Quaternion q = DataTableExtension::ParseQuaternion(cell);
                                       return {q.x, q.y, q.z, q.w};
                                   }};
const EngineValueParser Rect{"ParseRect", [](std::string_view cell) -> std::vector<float> {
                                 const engine::Rect r = DataTableExtension::ParseRect(cell);
                                 return {r.x, r.y, r.width, r.height};
                             }};
const EngineValueParser Vector2{"ParseVector2", [](std::string_view cell) -> std::vector<float> {
                                    const engine::Vector2 v = DataTableExtension::ParseVector2(cell);
                                    return {v.x, v.y};
                                }};
const EngineValueParser Vector3{"ParseVector3", [](std::string_view cell) -> std::vector<float> {
                                    const engine::Vector3 v = DataTableExtension::ParseVector3(cell);
                                    return {v.x, v.y, v.z};
                                }};
const EngineValueParser Vector4{"ParseVector4", [](std::string_view cell) -> std::vector<float> {
                                    const engine::Vector4 v = DataTableExtension::ParseVector4(cell);
                                    return {v.x, v.y, v.z, v.w};
                                }};

struct EngineValueCase {
    const EngineValueParser& Parser;
    const char* Cell;
    std::vector<float> Components;  // empty: fails with Error
    const char* Error = "";
};

TEST(CellReaders, EngineValuesReadTheirPartsOrNameTheCellAndCause) {
    // Color divides by 255 and takes fractions: 51, 102 and 127.5 give 0.2, 0.4 and 0.5, and
    // without a fourth part alpha is 1. Color32 needs four whole bytes. The other values stay as
    // written, so a quaternion of length 2 is not normalised and a negative height is kept. The
    // number of parts is checked before their content: an empty Vector2 cell is reported as 1
    // part, not as an empty number. Messages count parts from 1.
    const EngineValueCase cases[] = {
        {Color32, "255,128,0,64", {255, 128, 0, 64}},
        {Color32, " 1, 2 ,3,4", {1, 2, 3, 4}},
        {Color, "255,0,0", {1, 0, 0, 1}},
        {Color, "255,0,0,0", {1, 0, 0, 0}},
        {Color, "51,102,127.5,255", {0.2f, 0.4f, 0.5f, 1}},
        {Quaternion, "0,0,0.7071068,0.7071068", {0, 0, 0.7071068f, 0.7071068f}},
        {Quaternion, "0,0,0,2", {0, 0, 0, 2}},
        {Rect, "-1.5,2,10,-4", {-1.5f, 2, 10, -4}},
        {Vector2, "1.5,-2", {1.5f, -2}},
        {Vector3, "1,2,3e2", {1, 2, 300}},
        {Vector4, "1,2,3,4", {1, 2, 3, 4}},

        {Color32, "255,0,0", {}, "cell \"255,0,0\": 3 parts, expected r,g,b,a"},
        {Color32, "256,0,0,0", {}, "cell \"256,0,0,0\": part 1 \"256\": outside the byte range 0 to 255"},
        {Color32, "0,-1,0,0", {}, "cell \"0,-1,0,0\": part 2 \"-1\": outside the byte range 0 to 255"},
        {Color32, "0,0,1.5,0", {}, "cell \"0,0,1.5,0\": part 3 \"1.5\": not an integer"},
        {Color, "255,0", {}, "cell \"255,0\": 2 parts, expected r,g,b or r,g,b,a"},
        {Color, "255,0,0,0,0", {}, "cell \"255,0,0,0,0\": 5 parts, expected r,g,b or r,g,b,a"},
        {Color, "300,0,0", {}, "cell \"300,0,0\": part 1 \"300\": outside 0 to 255"},
        {Color, "255,,0", {}, "cell \"255,,0\": part 2 \"\": empty, expected a number"},
        {Quaternion, "0,0,1", {}, "cell \"0,0,1\": 3 parts, expected x,y,z,w"},
        {Rect, "0,0,1", {}, "cell \"0,0,1\": 3 parts, expected x,y,width,height"},
        {Vector2, "", {}, "cell \"\": 1 part, expected x,y"},
        {Vector2, "1;2", {}, "cell \"1;2\": 1 part, expected x,y"},
        {Vector3, "1,2", {}, "cell \"1,2\": 2 parts, expected x,y,z"},
        {Vector3, "1,2,x", {}, "cell \"1,2,x\": part 3 \"x\": not a decimal number"},
        {Vector4, "1,2,3,4,5", {}, "cell \"1,2,3,4,5\": 5 parts, expected x,y,z,w"},
    };
    for (const EngineValueCase& c : cases) {
        SCOPED_TRACE(std::string(c.Parser.Name) + " of \"" + c.Cell + "\"");
        try {
            const std::vector<float> components = c.Parser.Components(c.Cell);
            // Pointwise compares the lengths too, so a case that should fail but returns a value
            // is caught here as well as by the Error check. The tolerance covers the rounding of
            // the division by 255.
            EXPECT_THAT(components, ::testing::Pointwise(::testing::FloatNear(1e-6f), c.Components));
            EXPECT_STREQ("", c.Error);
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.Error);
            EXPECT_TRUE(c.Components.empty());
        }
    }
}

// Reads the whole of line as one table line.
DataRowReader Line(std::string_view line, std::size_t firstColumnCell = DataRowReader::ColumnsFromCell) {
    return DataRowReader(line, 0, line.size(), firstColumnCell);
}

TEST(DataRowReader, ReadsIdFromCell1AndColumnsInOrder) {
    // Cell 0 may hold anything, cell 1 is the id, and each further call takes the next cell,
    // whatever name it is given. The surplus cell at the end is no failure.
    DataRowReader reader = Line("anything\t5\tname\t\t7\textra");
    EXPECT_EQ(reader.Id(), 5);
    EXPECT_EQ(reader.String("A"), "name");
    EXPECT_EQ(reader.String("B"), "");
    EXPECT_EQ(reader.Int("C"), 7);
}

TEST(DataRowReader, ReadsOnlyTheSegmentOfItsLine) {
    std::string text = "#\tId\tName\r\n\t1\tfirst\r\n\t2\tsecond";
    std::size_t offset = text.find("\t2");
    DataRowReader reader(text, offset, text.size() - offset);
    EXPECT_EQ(reader.Id(), 2);
    EXPECT_EQ(reader.String("Name"), "second");

    std::size_t first = text.find("\t1");
    // The length stops before the '\r', so the line end stays out of the last cell. String cells
    // keep their outer blanks, so nothing later could be relied on to remove it.
    DataRowReader firstLine(text, first, text.find('\r', first) - first);
    EXPECT_EQ(firstLine.Id(), 1);
    EXPECT_EQ(firstLine.String("Name"), "first");
}

TEST(DataRowReader, AssetTablesSkipTheRemarkInCell2) {
    for (const char* remark : {"a remark", "", "\"12\""}) {
        std::string line = std::string("\t1\t") + remark + "\tGameBackground";
        // The columns begin one cell later here, at cell 3, so the remark may be empty or even a
        // quoted number without shifting the asset name.
        DataRowReader reader = Line(line, DataRowReader::AssetColumnsFromCell);
        EXPECT_EQ(reader.Id(), 1);
        EXPECT_EQ(reader.String("AssetName"), "GameBackground") << remark;
    }
}

TEST(DataRowReader, TrimsQuotesAtBothEndsOnly) {
    // Whole runs of quotes are removed, so the cell of four quotes becomes an empty string, while
    // the quote inside a"b stays. In the last cell blanks stand outside the quotes, so there is no
    // quote at either end and nothing is cut.
    DataRowReader reader = Line("\t\"3\"\t\"12\"\t\"12\t34\"\ta\"b\t\"\"\"\"\t \"x\" ");
    EXPECT_EQ(reader.Id(), 3);
    EXPECT_EQ(reader.Int("Quoted"), 12);
    EXPECT_EQ(reader.Int("QuoteBefore"), 12);  // a tab inside quotes still cuts: "12 and 34"
    EXPECT_EQ(reader.Int("QuoteAfter"), 34);
    EXPECT_EQ(reader.String("Inner"), "a\"b");
    EXPECT_EQ(reader.String("OnlyQuotes"), "");
    EXPECT_EQ(reader.String("BlanksOutside"), " \"x\" ");
}

TEST(DataRowReader, ListsCutAtCommas) {
    DataRowReader reader = Line("\t1\t1,2,3\t3,2.5,2\t10,1.5\ta,b\t\t7");
    EXPECT_EQ(reader.Id(), 1);
    EXPECT_EQ(reader.IntList("Ints"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(reader.FloatList("Floats"), (std::vector<float>{3.0f, 2.5f, 2.0f}));
    // Items follow the rules of their own type: 1.5 becomes 1 in the big list, while the float
    // list keeps its 2.5.
    std::vector<BigInteger> bigs = reader.BigList("Bigs");
    ASSERT_EQ(bigs.size(), 2u);
    EXPECT_EQ(bigs[1].ToString(), "1");
    EXPECT_EQ(reader.StringList("Strings"), (std::vector<std::string>{"a", "b"}));
    // An empty cell gives a list with one empty string, so a caller cannot detect it by asking
    // whether the list is empty.
    EXPECT_EQ(reader.StringList("Empty"), (std::vector<std::string>{""}));
    EXPECT_EQ(reader.IntList("One"), (std::vector<int>{7}));
}

TEST(DataRowReader, EnumerationKeepsUndeclaredNumbers) {
    // With int fixed as the underlying type, every int is a valid value of the enum, so holding 42
    // is well defined although no enumerator has that number. Code that switches over such a
    // column has to expect numbers without a name.
    enum class Kind : int { A = 1 };
    DataRowReader reader = Line("\t1\t1\t42");
    reader.Id();
    EXPECT_EQ(reader.Enum<Kind>("Declared"), Kind::A);
    EXPECT_EQ(static_cast<int>(reader.Enum<Kind>("Undeclared")), 42);
}

struct FailureCase {
    const char* line;
    const char* message;
};

TEST(DataRowReader, FailureNamesColumnCellAndCause) {
    // All lines go through the same five reads and stop at the first bad one. Columns count from 1
    // with Id as the first, cells from 0: a line with cells 0 to 4 has no cell 5 for column 5
    // 'Flag'. The line "\t1\t" does have a cell 2, an empty one, so its fault is an empty item and
    // not a missing cell. A bad big number arrives as std::invalid_argument like the rest.
    const FailureCase cases[] = {
        {"\tx", "column 1 'Id', cell \"x\": not an integer"},
        {"\t1\t1,,3", "column 2 'Ints', cell \"1,,3\": item 2 \"\": empty, expected an integer"},
        {"\t1\t", "column 2 'Ints', cell \"\": item 1 \"\": empty, expected an integer"},
        {"\t1\t1,2\t3,x", "column 3 'Floats', cell \"3,x\": item 2 \"x\": not a decimal number"},
        {"\t1\t1\t2\t12abc", "column 4 'Big', cell \"12abc\": Invalid numeric string."},
        {"\t1\t1\t2\t5", "column 5 'Flag': missing cell, the line ends after cell 4"},
        {"\t1\t1\t2\t5\t1", "column 5 'Flag', cell \"1\": not True or False"},
        {"", "column 1 'Id': missing cell, the line ends after cell 0"},
    };
    for (const FailureCase& c : cases) {
        // The reader is built outside the try block: even the empty line must give a reader, and
        // its missing id is reported only when Id() is called.
        DataRowReader reader = Line(c.line);
        try {
            reader.Id();
            reader.IntList("Ints");
            reader.FloatList("Floats");
            reader.Big("Big");
            reader.Bool("Flag");
            ADD_FAILURE() << "no failure for \"" << c.line << "\"";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace Quillory

// Every shipped data table loads with its row class: every row line parses, none with a warning, and no id
// repeats.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "framework/data_table.h"
#include "framework/log.h"
#include "game/data/data_row_registry.h"

namespace Quillory {
namespace {

// The one table the game never loads; its asset may be absent.
constexpr std::string_view kNeverLoaded = "UISound";

TEST(ContentTables, EveryTableLoadsWithItsRowClass) {
    const std::filesystem::path folder = std::filesystem::path(QUILLORY_SOURCE_ASSETS) / "Game" / "DataTables";
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no content folder " << folder;

    framework::LogCapture log;
    int tables = 0;
    ForEachDataRowType([&]<class Row>(std::string_view tableName) {
        ++tables;
        const std::string table(tableName);
        const std::filesystem::path file = folder / (table + ".txt");
        if (!std::filesystem::exists(file)) {
            if (tableName != kNeverLoaded) ADD_FAILURE() << "missing table " << file;
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        framework::DataTable<Row> rows(table);
        EXPECT_EQ(rows.Parse(table, text.str(), {}, [] { return std::make_unique<Row>(); }), "");
    });
    EXPECT_EQ(tables, 29);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{}) << "the shipped rows hold nothing doubtful";
}

}  // namespace
}  // namespace Quillory

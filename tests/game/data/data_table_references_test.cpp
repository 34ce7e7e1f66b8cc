// The ids between the loaded tables: each one that names no row is an error with the table, the line, the
// column and the id; tables that are not loaded are not checked.
#include "game/data/data_table_references.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/event_pool.h"
#include "framework/resource_component.h"
#include "game/data/data_row_registry.h"

namespace Quillory {
namespace {

// Loads small tables from text held in memory into a real table component and compares the full
// list of messages from CheckDataTableReferences. Load stores the text as an asset, asks for the
// table and then updates the resource component and the event pool, because the tests read the
// tables as soon as it returns. One test plants ids without rows; the other sends the table files
// of the source tree down the same path and expects an empty list.
class DataTableReferencesTest : public ::testing::Test {
protected:
    DataTableReferencesTest() {
        m_Resource.SetAssetSource(m_Assets);
        RegisterDataRowTypes(m_Tables);
    }

    // Loads the table from "#" header and row lines.
    void Load(const std::string& name, const std::string& text) {
        const std::string asset = "Assets/Game/DataTables/" + name + ".txt";
        m_Assets->Add(asset, text);
        m_Tables.LoadDataTable("Quillory.DR" + name, name, "", asset, 0);
        m_Resource.Update(0, 0);
        m_Events.Update(0, 0);
    }

    std::shared_ptr<framework::MemoryAssetSource> m_Assets = std::make_shared<framework::MemoryAssetSource>();
    framework::ResourceComponent m_Resource;
    framework::EventPool m_Events;
    // Built from m_Resource and m_Events, so it must stay declared after both: members are
    // constructed in declaration order and destroyed in reverse.
    framework::DataTableComponent m_Tables{m_Resource, m_Events};
};

TEST_F(DataTableReferencesTest, AnIdNamingNoRowIsAnErrorWithTableLineAndColumn) {
    Load("Scene", "#\tId\n\t1\t0\t0\tPlate_1\tFlag_1\t12\tScene_1\t0\t0\t0\t0\t10\tS_Card_1\t#F6B042\t#A0521D\n");
    Load("Materail", "#\tId\n\t100\t0\tM\tM_Bottom\t0\t0\n\t101\t0\tM\tM_Top\t0\t0\n");
    Load("Burger",
         "#\tId\n\t101\t0\t1\tB\t100,101\t1\t1\t1.5\t0\t5\t0\n"
         "\t102\t0\t2\tB\t100,107,101\t1\t1\t1.5\t0\t5\t0\n");
    Load("BurgerPrefab", "#\tId\n\t1\t101\t1\tUIBurger_101_1\n\t2\t109\t1\tUIBurger_109_1\n");
    // Stops here if the last table did not load, instead of showing up below as a missing third
    // message.
    ASSERT_TRUE(m_Tables.HasDataTable<DRBurgerPrefab>());
    EXPECT_EQ(CheckDataTableReferences(m_Tables),
              (std::vector<std::string>{
                  "Data table 'Assets/Game/DataTables/Burger.txt' line 3: column 'SceneId': 2 is no row of "
                  "'Assets/Game/DataTables/Scene.txt'.",
                  "Data table 'Assets/Game/DataTables/Burger.txt' line 3: column 'MaterailIds': 107 is no row of "
                  "'Assets/Game/DataTables/Materail.txt'.",
                  "Data table 'Assets/Game/DataTables/BurgerPrefab.txt' line 3: column 'BurgerId': 109 is no row of "
                  "'Assets/Game/DataTables/Burger.txt'."}))
        << "the scene's restaurant object is not checked while the entity table is not loaded";
}

TEST_F(DataTableReferencesTest, TheShippedTablesHoldNoIdWithoutItsRow) {
    ForEachDataRowType([&]<class Row>(std::string_view tableName) {
        const std::string name(tableName);
        std::string error;
        std::string text;
        framework::FolderAssetSource folder(QUILLORY_SOURCE_ASSETS);
        // A file that cannot be read leaves its table unloaded, and the check passes over such
        // tables. The two asserts below keep an empty result from meaning that nothing was read.
        if (folder.Read("Assets/Game/DataTables/" + name + ".txt", text, error)) Load(name, text);
    });
    ASSERT_TRUE(m_Tables.HasDataTable<DREntity>());
    ASSERT_TRUE(m_Tables.HasDataTable<DRChallengeTask>());
    EXPECT_EQ(CheckDataTableReferences(m_Tables), std::vector<std::string>{});
}

}  // namespace
}  // namespace Quillory

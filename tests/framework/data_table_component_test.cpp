/*
 * Loads small tab-separated tables from memory and checks the rows, their order, the line numbers
 * in messages and the lookup by row type. A load is only requested at first: Frame lets the
 * resource component finish it and the event pool deliver the outcome, which OnEvent records as
 * text. DRSample stands in for a real row class and supplies the parse errors and warnings that
 * the component has to report with the asset name and line.
 */
#include "framework/data_table_component.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/log.h"

namespace framework {
namespace {

// Test row: "<ignored>\t<id>\t<name>"; an id that is not a number fails with the column and the cell, the
// name "odd" is used with a warning.
class DRSample : public DataRowBase {
public:
    int Id() const override { return m_Id; }
    const std::string& Name() const { return m_Name; }
    // The row is the slice of the text given by offset and length. For "\t3\tthree" the tabs are
    // at 0 and 2, so the id cell is the one character at 1 and the name starts at 3. Without any
    // tab, first + 1 wraps round to 0 and the second search finds nothing either, so the check
    // below covers both cases.
    bool ParseDataRow(std::string_view text, std::size_t offset, std::size_t length, const std::any&) override {
        std::string_view line = text.substr(offset, length);
        std::size_t first = line.find('\t');
        std::size_t second = line.find('\t', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos)
            throw std::runtime_error("Column 2 is missing.");
        std::string cell(line.substr(first + 1, second - first - 1));
        // Digits only: an empty cell, a sign or a letter is refused here, so std::stoi is not
        // reached with text such as "x". The message carries no line number; the component puts
        // the asset and line in front of it.
        if (cell.empty() || cell.find_first_not_of("0123456789") != std::string::npos)
            throw std::runtime_error("Column 1 '" + cell + "': Invalid numeric string.");
        m_Id = std::stoi(cell);
        m_Name = std::string(line.substr(second + 1));
        // A warning does not reject the row: parsing still returns true, and the component logs
        // the text with the line.
        if (m_Name == "odd") AddWarning("column 2 'Name', cell \"odd\": doubtful");
        return true;
    }

private:
    int m_Id = 0;
    std::string m_Name;
};

class DataTableComponentTest : public ::testing::Test {
protected:
    // The name registered here is the one Load passes by default, and it is how a load finds the
    // class to build its rows from.
    DataTableComponentTest() : m_Tables(m_Resource, m_Events) {
        m_Resource.SetAssetSource(m_Assets);
        m_Tables.RegisterRowType<DRSample>("Quillory.DRSample");
        m_Events.Subscribe(LoadDataTableSuccessEventArgs::EventId(),
                           EventHandler(this, &DataTableComponentTest::OnEvent));
        m_Events.Subscribe(LoadDataTableFailureEventArgs::EventId(),
                           EventHandler(this, &DataTableComponentTest::OnEvent));
    }

    // The any_cast throws unless the user data is still the std::string that Load passed, so each
    // recorded success also shows that it came through.
    void OnEvent(void*, const GameEventArgs& e) {
        if (auto* ok = dynamic_cast<const LoadDataTableSuccessEventArgs*>(&e))
            m_Outcomes.push_back("ok " + ok->DataTableName() + " " + ok->DataTableAssetName() + " " +
                                 std::any_cast<std::string>(ok->UserData()));
        if (auto* failed = dynamic_cast<const LoadDataTableFailureEventArgs*>(&e))
            m_Outcomes.push_back("fail " + failed->DataTableName() + ": " + failed->ErrorMessage());
    }

    // Requests the load and no more. No outcome is recorded until Frame has run, which lets a test
    // queue several loads or look at the state in between.
    void Load(const std::string& name, const std::string& rowType = "Quillory.DRSample") {
        m_Tables.LoadDataTable(rowType, name, "", "Assets/Game/DataTables/" + name + ".txt", 100, std::string("me"));
    }

    // Resources go before events, so a load finished in this frame is also reported in it.
    void Frame() {
        m_Resource.Update(0.1f, 0.1f);
        m_Events.Update(0.1f, 0.1f);
    }

    std::shared_ptr<MemoryAssetSource> m_Assets = std::make_shared<MemoryAssetSource>();
    ResourceComponent m_Resource;
    EventPool m_Events;
    // Declared after the resource component and the event pool because it is constructed from
    // both.
    DataTableComponent m_Tables;
    std::vector<std::string> m_Outcomes;
};

TEST_F(DataTableComponentTest, LoadsRowsInFileOrderAcrossLineBreaksAndComments) {
    m_Assets->Add("Assets/Game/DataTables/Sample.txt",
                  "#\tId\tName\r\n#\tint\tstring\n\n\t3\tthree\r\r\t1\tone\n\t2\t\"two\"");
    Load("Sample");
    EXPECT_TRUE(m_Outcomes.empty());
    EXPECT_EQ(m_Tables.GetDataTable<DRSample>(), nullptr);
    Frame();
    ASSERT_EQ(m_Outcomes, (std::vector<std::string>{"ok Sample Assets/Game/DataTables/Sample.txt me"}));

    const DataTable<DRSample>* table = m_Tables.GetDataTable<DRSample>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Count(), 3u);
    std::vector<int> ids;
    for (const DRSample& row : *table) ids.push_back(row.Id());
    // The rows keep the order of the file and are not sorted by id.
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(table->GetDataRow(2)->Name(), "\"two\"");  // the row owns its cell reading
    EXPECT_EQ(table->GetDataRow(9), nullptr);
    EXPECT_TRUE(table->HasDataRow(1));
    // The search follows file order: 3 is passed over, and 1 is the first id below 3.
    EXPECT_EQ(table->GetDataRow([](const DRSample& r) { return r.Id() < 3; })->Name(), "one");
    EXPECT_EQ(table->GetDataRows([](const DRSample& r) { return r.Id() != 1; }).size(), 2u);
    EXPECT_EQ(table->GetAllDataRows().front()->Name(), "three");
}

TEST_F(DataTableComponentTest, AByteOrderMarkIsSkippedAndRowWarningsAreLoggedWithTheLine) {
    LogCapture log;
    // The three bytes before '#' are the UTF-8 byte order mark. Left in place, they would hide the
    // '#', and the heading would be parsed as a row whose id cell is "Id", which fails the load.
    m_Assets->Add("Assets/Game/DataTables/Sample.txt", "\xEF\xBB\xBF#\tId\tName\n\t1\tone\n\t2\todd\n");
    Load("Sample");
    Frame();
    ASSERT_EQ(m_Outcomes, (std::vector<std::string>{"ok Sample Assets/Game/DataTables/Sample.txt me"}));
    const DataTable<DRSample>* table = m_Tables.GetDataTable<DRSample>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Count(), 2u) << "the marked comment line is no row";
    EXPECT_EQ(table->GetDataRow(2)->Name(), "odd");
    EXPECT_EQ(table->LineOf(2), 3);
    EXPECT_EQ(table->LineOf(9), 0);
    EXPECT_EQ(table->AssetName(), "Assets/Game/DataTables/Sample.txt");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"WARNING Data table 'Assets/Game/DataTables/Sample.txt' line 3: "
                                                     "column 2 'Name', cell \"odd\": doubtful"}));
}

TEST_F(DataTableComponentTest, FailuresNameTheTableLineAndCause) {
    struct Case {
        std::string name;
        std::string text;  // absent asset when empty
        std::string rowType;
        std::string expected;
    };
    // Line numbers count comments and empty lines: the bad cell comes after a comment and a good
    // row, hence 3, and the second id 1 comes after an empty line, hence 4.
    const Case cases[] = {
        {"BadCell", "#c\r\n\t1\ta\r\n\tx\tb\n", "Quillory.DRSample",
         "fail BadCell: Data table 'Assets/Game/DataTables/BadCell.txt' line 3: Column 1 'x': Invalid numeric "
         "string."},
        {"Duplicate", "\t1\ta\n\t2\tb\n\n\t1\tc", "Quillory.DRSample",
         "fail Duplicate: Data table 'Assets/Game/DataTables/Duplicate.txt' line 4: duplicate id 1 (first at line 1)."},
        {"Missing", "", "Quillory.DRSample",
         "fail Missing: Asset 'Assets/Game/DataTables/Missing.txt' does not exist."},
        {"Unknown", "\t1\ta", "Quillory.DRUnknown", "fail Unknown: Can not find data row type 'Quillory.DRUnknown'."},
    };
    // The loads are requested together and finished in one frame. Their outcomes must arrive in
    // the order requested, because they are compared with the cases by index.
    for (const Case& c : cases) {
        if (!c.text.empty()) m_Assets->Add("Assets/Game/DataTables/" + c.name + ".txt", c.text);
        Load(c.name, c.rowType);
    }
    Frame();
    ASSERT_EQ(m_Outcomes.size(), std::size(cases));
    for (std::size_t i = 0; i < m_Outcomes.size(); ++i) EXPECT_EQ(m_Outcomes[i], cases[i].expected);
    // BadCell and Duplicate began with good rows, but a failed load leaves no partial table
    // behind.
    EXPECT_EQ(m_Tables.GetDataTable<DRSample>(), nullptr);
}

TEST_F(DataTableComponentTest, SecondLoadOfTheSameTableFailsAndKeepsTheFirst) {
    m_Assets->Add("Assets/Game/DataTables/Sample.txt", "\t1\tone");
    Load("Sample");
    Frame();
    Load("Sample");
    Frame();
    EXPECT_EQ(m_Outcomes.back(), "fail Sample: Data table 'Sample' is already loaded.");
    EXPECT_EQ(m_Tables.GetDataTable<DRSample>()->Count(), 1u);
}

// The remembered lookup follows loads and drops, and each component answers for its own tables.
TEST_F(DataTableComponentTest, LookupFollowsLoadsAndDropsPerComponent) {
    // Asks before the load on purpose: a remembered miss must not outlive the load that follows.
    EXPECT_EQ(m_Tables.GetDataTable<DRSample>(), nullptr);
    m_Assets->Add("Assets/Game/DataTables/Sample.txt", "\t1\tone");
    Load("Sample");
    Frame();
    const DataTable<DRSample>* loaded = m_Tables.GetDataTable<DRSample>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Count(), 1u);

    DataTableComponent other(m_Resource, m_Events);
    EXPECT_EQ(other.GetDataTable<DRSample>(), nullptr);
    // The miss in the other component, for the same row type, must not replace what this one
    // remembers.
    EXPECT_EQ(m_Tables.GetDataTable<DRSample>(), loaded);

    m_Tables.Shutdown();
    EXPECT_EQ(m_Tables.GetDataTable<DRSample>(), nullptr);
}

}  // namespace
}  // namespace framework

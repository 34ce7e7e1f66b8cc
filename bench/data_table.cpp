// Time to load a 1,000-row data table through the resource service into typed rows.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

#include "framework/data_table_component.h"

namespace {

// Reads "<remark>\t<id>\t<value>\t<name>" without allocating per cell.
class DRBench : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view text, std::size_t offset, std::size_t length, const std::any&) override {
        std::string_view line = text.substr(offset, length);
        // The line must hold all three tabs. For "\t5\t35\tRow name 5" they are at 0, 2 and 5, so
        // the remark is empty, the id 5, the value 35 and the name the rest.
        std::size_t a = line.find('\t'), b = line.find('\t', a + 1), c = line.find('\t', b + 1);
        std::from_chars(line.data() + a + 1, line.data() + b, m_Id);
        std::from_chars(line.data() + b + 1, line.data() + c, m_Value);
        // A copy, so the row does not depend on the text after parsing.
        m_Name = std::string(line.substr(c + 1));
        return true;
    }

private:
    int m_Id = 0;
    int m_Value = 0;
    std::string m_Name;
};

void BM_LoadDataTable(benchmark::State& state) {
    // Two lines marked with # name the columns and their types; the data lines below start with a
    // tab, an empty remark.
    std::string text = "#\tId\tValue\tName\r\n#\tint\tint\tstring\r\n";
    for (int id = 1; id <= 1000; ++id)
        text.append("\t")
            .append(std::to_string(id))
            .append("\t")
            .append(std::to_string(id * 7))
            .append("\tRow name ")
            .append(std::to_string(id))
            .append("\r\n");
    auto assets = std::make_shared<framework::MemoryAssetSource>();
    assets->Add("Assets/Game/DataTables/Bench.txt", text);
    for (auto _ : state) {
        // New components in each pass make every load start from nothing; building and destroying
        // them is timed too. The tables refer to the other two, so they are declared last and
        // destroyed first.
        framework::ResourceComponent resource;
        framework::EventPool events;
        framework::DataTableComponent tables(resource, events);
        resource.SetAssetSource(assets);
        tables.RegisterRowType<DRBench>("Quillory.DRBench");
        tables.LoadDataTable("Quillory.DRBench", "Bench", "", "Assets/Game/DataTables/Bench.txt", 100);
        // Both updates come before the table is read below.
        resource.Update(0, 0);
        events.Update(0, 0);
        benchmark::DoNotOptimize(tables.GetDataTable<DRBench>()->Count());
    }
    // Reports rows per second; 1000 must match the number of rows generated above.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LoadDataTable);

}  // namespace

BENCHMARK_MAIN();

// The services the save data and the economy calculator read: data tables loaded from in-memory texts, a
// durable store in a temporary folder, the save-data component and the host bridge registered for GameEntry
// (the bridge talks to a recording host), a fixed clock.
#pragma once

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/date_time.h"
#include "framework/asset_decoders.h"
#include "framework/data_table_component.h"
#include "framework/event_pool.h"
#include "framework/framework_registry.h"
#include "framework/resource_component.h"
#include "game/core/game_entry.h"
#include "game/data/data_row_registry.h"
#include "game/data/persistent_data_component.h"
#include "game/host/mobile_sdk_component.h"
#include "store/sqlite_preference_store.h"
#include "tests/support/recording_host.h"

namespace Quillory::testing {

class SaveDataTest : public ::testing::Test {
protected:
    // 2024-03-10 12:00:00, a Sunday.
    static engine::DateTime Today() { return engine::DateTime(2024, 3, 10, 12, 0, 0); }

    void SetUp() override {
        // Named by the test and the process, so builds testing side by side never share a store.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("quillory_save_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        m_Resource.SetAssetSource(m_Assets);
        framework::RegisterAssetDecoders(m_Resource);
        RegisterDataRowTypes(m_DataTable);
        Reopen();
        engine::Clock::SetFixed(Today());
    }

    void TearDown() override {
        engine::Clock::UseSystem();
        m_Registry.Shutdown();
        GameEntry::InitBuiltinComponents(framework::FrameworkRegistry{});
        GameEntry::InitCustomComponents(framework::FrameworkRegistry{});
        Data = nullptr;
        m_Store.reset();
        std::filesystem::remove_all(m_Folder);
    }

    // A new run: the store file opened again and a fresh component with empty caches.
    void Reopen() {
        Data = nullptr;
        m_Store.reset();
        auto opened = store::SqlitePreferenceStore::Open((m_Folder / "prefs.db").string());
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<store::SqlitePreferenceStore>>(opened));
        m_Store = std::move(std::get<0>(opened));
        m_Runs.push_back(std::make_unique<framework::FrameworkRegistry>());
        Data = &m_Runs.back()->Add<PersistentDataComponent>(*m_Store);
        m_Runs.back()->Add<MobileSDKComponent>().InitAndroidSDK();
        GameEntry::InitBuiltinComponents(m_Registry);
        GameEntry::InitCustomComponents(*m_Runs.back());
    }

    framework::IPreferenceStore& Store() { return *m_Store; }

    // Loads the table `name` from its rows, each "Id\tcolumn\tcolumn...".
    template <class Row>
    void LoadTable(const std::string& name, std::initializer_list<std::string> rows) {
        std::string text = "#\t" + name + "\n";
        for (const std::string& row : rows) text += "\t" + row + "\n";
        const std::string asset = "Assets/Game/DataTables/" + name + ".txt";
        m_Assets->Add(asset, text);
        m_DataTable.LoadDataTable("Quillory.DR" + name, name, "", asset, 0);
        for (int i = 0; i < 3 && !m_DataTable.HasDataTable<Row>(); ++i) m_Registry.Update(0, 0);
        ASSERT_TRUE(m_DataTable.HasDataTable<Row>()) << name;
    }

    PersistentDataComponent* Data = nullptr;
    // Installed before the first run's bridge starts.
    testsupport::RecordingHost Host;

private:
    std::filesystem::path m_Folder;
    std::shared_ptr<framework::MemoryAssetSource> m_Assets = std::make_shared<framework::MemoryAssetSource>();
    framework::FrameworkRegistry m_Registry;
    framework::ResourceComponent& m_Resource = m_Registry.Add<framework::ResourceComponent>();
    framework::EventPool& m_Event = m_Registry.Add<framework::EventPool>();
    framework::DataTableComponent& m_DataTable = m_Registry.Add<framework::DataTableComponent>(m_Resource, m_Event);
    std::unique_ptr<store::SqlitePreferenceStore> m_Store;
    // One registry per run holds that run's component; earlier ones stay until the test ends.
    std::vector<std::unique_ptr<framework::FrameworkRegistry>> m_Runs;
};

}  // namespace Quillory::testing

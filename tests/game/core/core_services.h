// The real framework services the game's core helpers use, on the headless harness, with in-memory
// assets and an in-memory preference store; GameEntry's properties point at them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/asset_decoders.h"
#include "framework/base_component.h"
#include "framework/data_table_component.h"
#include "framework/event_pool.h"
#include "framework/framework_registry.h"
#include "framework/localization_component.h"
#include "framework/preference_store.h"
#include "framework/resource_component.h"
#include "framework/setting_component.h"
#include "framework/sound_component.h"
#include "game/core/game_entry.h"
#include "game/data/data_row_registry.h"
#include "tests/support/headless_harness.h"

namespace Quillory::testing {

// Preferences in memory; counts saves.
class MemoryPreferenceStore : public framework::IPreferenceStore {
public:
    bool HasKey(const std::string& key) const override { return m_Values.count(key) != 0; }
    // A key stored under another type counts as absent here and gives the default, although HasKey
    // still reports it.
    int GetInt(const std::string& key, int defaultValue) const override {
        const auto* v = Find<int>(key);
        return v ? *v : defaultValue;
    }
    // Replaces whatever the key held, including a value of another type.
    void SetInt(const std::string& key, int value) override { m_Values[key] = value; }
    float GetFloat(const std::string& key, float defaultValue) const override {
        const auto* v = Find<float>(key);
        return v ? *v : defaultValue;
    }
    void SetFloat(const std::string& key, float value) override { m_Values[key] = value; }
    std::optional<std::string> GetString(const std::string& key) const override {
        const auto* v = Find<std::string>(key);
        return v ? std::optional<std::string>(*v) : std::nullopt;
    }
    void SetString(const std::string& key, const std::string& value) override { m_Values[key] = value; }
    void DeleteKey(const std::string& key) override { m_Values.erase(key); }
    void DeleteAll() override { m_Values.clear(); }
    // The values already live in memory, so there is nothing to write; the count lets a test see
    // that a save was requested.
    void Save() override { ++Saves; }

    int Saves = 0;

private:
    template <class T>
    const T* Find(const std::string& key) const {
        auto it = m_Values.find(key);
        return it == m_Values.end() ? nullptr : std::get_if<T>(&it->second);
    }
    std::map<std::string, std::variant<int, float, std::string>> m_Values;
};

// Assets in memory; counts the reads of each.
class CountingAssetSource : public framework::IAssetSource {
public:
    void Add(const std::string& assetName, std::string bytes) { m_Assets.Add(assetName, std::move(bytes)); }
    bool Read(const std::string& assetName, std::string& bytes, std::string& errorText) const override {
        // Counted before the lookup, so failed reads are included.
        ++Reads[assetName];
        return m_Assets.Read(assetName, bytes, errorText);
    }
    // Mutable because Read is const in the interface but still has to count.
    mutable std::map<std::string, int> Reads;

private:
    framework::MemoryAssetSource m_Assets;
};

// Member order matters here: members are built from top to bottom and destroyed in reverse.
// Harness, Assets and Store come before Registry so that they outlive the components using them,
// and the references come after the Registry that creates what they refer to.
struct CoreServices {
    CoreServices() {
        Resource.SetAssetSource(Assets);
        framework::RegisterAssetDecoders(Resource);
        Setting.SetPreferenceStore(&Store);
        RegisterDataRowTypes(DataTable);
        for (const char* group : {"Music", "Sound", "UISound"}) Sound.AddSoundGroup(group);
        // The callback captures this object, so the destructor has to remove it from the app
        // before the registry goes away.
        Harness.App().SetFrameworkUpdate([this](float e, float r) { Registry.Update(e, r); });
        // Done last, once the components are registered and set up, so GameEntry finds them ready.
        GameEntry::InitBuiltinComponents(Registry);
    }
    // GameEntry's properties are cleared, so no later test reaches these services once they are gone.
    ~CoreServices() {
        // Updates are cut off first so that no frame can reach a registry that is shutting down.
        Harness.App().SetFrameworkUpdate({});
        Registry.Shutdown();
        GameEntry::InitBuiltinComponents(framework::FrameworkRegistry{});
    }

    // Loads the table `name` ("Quillory.DR" + name) from its rows, each "Id\tcolumn\tcolumn...", and runs the
    // two frames its load takes.
    void LoadTable(const std::string& name, const std::vector<std::string>& rows) {
        std::string text = "#\t" + name + "\n";
        // A data line starts with an empty first column, where the header line has its "#". The
        // row "1\tA" becomes "\t1\tA\n".
        for (const std::string& row : rows) text += "\t" + row + "\n";
        const std::string asset = "Assets/Game/DataTables/" + name + ".txt";
        // The asset has to be in memory before the load is requested, because the frames stepped
        // below read it.
        Assets->Add(asset, text);
        DataTable.LoadDataTable("Quillory.DR" + name, name, "", asset, 0);
        Harness.Step(2);
    }

    testsupport::HeadlessHarness Harness;
    std::shared_ptr<CountingAssetSource> Assets = std::make_shared<CountingAssetSource>();
    MemoryPreferenceStore Store;
    framework::FrameworkRegistry Registry;
    framework::ResourceComponent& Resource = Registry.Add<framework::ResourceComponent>();
    framework::EventPool& Event = Registry.Add<framework::EventPool>();
    framework::BaseComponent& Base = Registry.Add<framework::BaseComponent>();
    // Resource and Event are passed by reference, so both must be declared above this line.
    framework::DataTableComponent& DataTable = Registry.Add<framework::DataTableComponent>(Resource, Event);
    framework::LocalizationComponent& Localization = Registry.Add<framework::LocalizationComponent>(Resource, Event);
    framework::SettingComponent& Setting = Registry.Add<framework::SettingComponent>();
    framework::SoundComponent& Sound = Registry.Add<framework::SoundComponent>(Resource);
};

}  // namespace Quillory::testing

// Fixture of the restaurant actors' tests: the real services on the headless harness - event pool, resource
// service over in-memory assets, data tables loaded from texts the test gives, the entity manager with the
// groups "BackgroundGroup", "HamburgGroup" and "Customer", the save data over an in-memory store - with
// GameEntry pointing at them. Helpers add templates and atlases, register entity logics for one test and
// step frames. The asset cache and the run state are emptied before and after each test.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sprite_renderer.h"
#include "engine/type_registry.h"
#include "engine/ui_registration.h"
#include "framework/entity_component.h"
#include "framework/object_pool_component.h"
#include "game/core/item_resource_helper.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "tests/game/core/core_services.h"

namespace Quillory::testing {

class RestaurantTest : public ::testing::Test {
protected:
    RestaurantTest() {
        for (std::string_view group : {"BackgroundGroup", "HamburgGroup", "Customer"})
            Entities.AddEntityGroup(std::string(group));
        GameEntry::InitBuiltinComponents(Services.Registry);
        GameEntry::InitCustomComponents(CustomRegistry);
        ItemResourceHelper::SharedInstance().ClearAllCachedAssets();
        Global::SetInChallenge(false);
        engine::RegisterPresentationTypes();
    }

    ~RestaurantTest() override {
        Services.Harness.App().SetFrameworkUpdate({});
        Services.Registry.Shutdown();
        ItemResourceHelper::SharedInstance().ClearAllCachedAssets();
        Global::SetInChallenge(false);
        GameEntry::InitBuiltinComponents(framework::FrameworkRegistry{});
        GameEntry::InitCustomComponents(framework::FrameworkRegistry{});
        auto& registry = engine::ComponentRegistry::Instance();
        for (auto it = m_ReplacedLogics.rbegin(); it != m_ReplacedLogics.rend(); ++it) {
            registry.Unregister(it->first);
            if (it->second) registry.Register(it->second->name, it->second->type, it->second->create);
        }
    }

    // Registers T under a logic name for this test; what was registered before comes back afterwards.
    template <class T>
    void RegisterLogic(std::string_view name) {
        std::optional<engine::ComponentRegistry::Entry> previous;
        if (const auto* entry = engine::ComponentRegistry::Instance().Find(name)) previous = *entry;
        m_ReplacedLogics.emplace_back(std::string(name), std::move(previous));
        engine::RegisterComponent<T>(std::string(name));
    }

    // Loads the table `name` ("Quillory.DR" + name) from its rows, each "Id\tcolumn\tcolumn...".
    template <class Row>
    void LoadTable(const std::string& name, const std::vector<std::string>& rows) {
        std::string text = "#\t" + name + "\n";
        for (const std::string& row : rows) text += "\t" + row + "\n";
        const std::string asset = "Assets/Game/DataTables/" + name + ".txt";
        AddAsset(asset, text);
        Services.DataTable.LoadDataTable("Quillory.DR" + name, name, "", asset, 0);
        for (int i = 0; i < 3 && !Services.DataTable.HasDataTable<Row>(); ++i) Step();
        ASSERT_TRUE(Services.DataTable.HasDataTable<Row>()) << name;
    }

    void AddAsset(const std::string& assetName, std::string text) { Services.Assets->Add(assetName, std::move(text)); }
    // An entity template "Assets/Game/Entities/<path>.prefab" (path with its folder, such as "Item/Plate").
    void AddEntityTemplate(const std::string& path, std::string json) {
        AddAsset("Assets/Game/Entities/" + path + ".prefab", std::move(json));
    }
    // A sprite atlas "Assets/Game/SpriteAtlas/<name>.spriteatlas" whose sprites are rectangles of one image,
    // each {sprite name, width, height} in pixels.
    struct AtlasSprite {
        std::string Name;
        int Width = 100;
        int Height = 100;
    };
    void AddAtlas(const std::string& atlasName, std::initializer_list<AtlasSprite> sprites) {
        std::string json = "{";
        for (const AtlasSprite& sprite : sprites) {
            if (json.size() > 1) json += ",";
            json += "\"" + sprite.Name + "\": {\"image\": \"Assets/Game/Textures/" + atlasName +
                    ".png\", \"rect\": [0, 0, " + std::to_string(sprite.Width) + ", " + std::to_string(sprite.Height) +
                    "]}";
        }
        AddAsset("Assets/Game/SpriteAtlas/" + atlasName + ".spriteatlas", json + "}");
    }

    void Step(int frames = 1) { Services.Harness.Step(frames); }
    void StepSeconds(double seconds) { Services.Harness.StepSeconds(seconds); }
    const framework::LogCapture& Log() const { return Services.Harness.Log(); }

    // The shown entity's logic as T, or null.
    template <class T>
    T* LogicOf(int entityId) const {
        const framework::Entity* entity = Entities.GetEntity(entityId);
        return entity != nullptr ? dynamic_cast<T*>(entity->Logic()) : nullptr;
    }
    // Every shown entity whose logic is a T, in show order.
    template <class T>
    std::vector<T*> ShownLogics() const {
        std::vector<T*> out;
        for (framework::Entity* entity : Entities.GetAllLoadedEntities())
            if (auto* logic = dynamic_cast<T*>(entity->Logic())) out.push_back(logic);
        return out;
    }

    CoreServices Services;
    framework::ObjectPoolComponent& ObjectPools = Services.Registry.Add<framework::ObjectPoolComponent>();
    framework::EntityComponent& Entities =
        Services.Registry.Add<framework::EntityComponent>(Services.Resource, Services.Event, ObjectPools);
    // The game's own components; the save data is the one the restaurant reads.
    framework::FrameworkRegistry CustomRegistry;
    PersistentDataComponent& SaveData = CustomRegistry.Add<PersistentDataComponent>(Services.Store);

private:
    std::vector<std::pair<std::string, std::optional<engine::ComponentRegistry::Entry>>> m_ReplacedLogics;
};

}  // namespace Quillory::testing

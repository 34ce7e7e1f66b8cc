// Fixture of the conveyor tests: the real framework services on the headless harness (resources over
// in-memory assets, events, base, data tables, entities, save data over an in-memory store), the tables the
// conveyors read, belts as objects with a sprite renderer of known size, and a main camera on the design
// screen (world x = (pixel x - 540) / 100, world y = (pixel y - 960) / 100).
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "framework/entity_component.h"
#include "framework/object_pool_component.h"
#include "game/core/entity_extension.h"
#include "game/core/item_resource_helper.h"
#include "game/data/dr_assets.h"
#include "game/data/persistent_data_component.h"
#include "tests/game/core/core_services.h"

namespace Quillory::testing {

// Registers a logic class under a component type name for one test and puts back what was there before.
class ScopedLogicRegistration {
public:
    template <class T>
    static ScopedLogicRegistration Of(std::string_view name) {
        ScopedLogicRegistration registration(name);
        engine::RegisterComponent<T>(registration.m_Name);
        return registration;
    }
    ScopedLogicRegistration(ScopedLogicRegistration&& other) noexcept
        : m_Name(std::move(other.m_Name)), m_Previous(std::move(other.m_Previous)) {
        other.m_Name.clear();
    }
    ScopedLogicRegistration(const ScopedLogicRegistration&) = delete;
    ~ScopedLogicRegistration() {
        if (m_Name.empty()) return;
        auto& registry = engine::ComponentRegistry::Instance();
        registry.Unregister(m_Name);
        if (m_Previous) registry.Register(m_Previous->name, m_Previous->type, m_Previous->create);
    }

private:
    explicit ScopedLogicRegistration(std::string_view name) : m_Name(name) {
        if (const auto* entry = engine::ComponentRegistry::Instance().Find(m_Name)) m_Previous = *entry;
    }

    std::string m_Name;
    std::optional<engine::ComponentRegistry::Entry> m_Previous;
};

class ConveyorTest : public ::testing::Test {
protected:
    ConveyorTest() {
        Entities.AddEntityGroup(std::string(EntityExtension::HamburgGroup));
        // Again, now that the registry also holds the entity manager and the save data.
        GameEntry::InitBuiltinComponents(Services.Registry);
        GameEntry::InitCustomComponents(Services.Registry);
        engine::Screen::SetSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>();
    }
    ~ConveyorTest() override {
        ItemResourceHelper::SharedInstance().ClearAllCachedAssets();
        GameEntry::InitCustomComponents(framework::FrameworkRegistry{});
    }

    // Loads the table `name` from its rows, each "Id\tcolumn\tcolumn...".
    template <class Row>
    void LoadTable(const std::string& name, std::initializer_list<std::string> rows) {
        std::string text = "#\t" + name + "\n";
        for (const std::string& row : rows) text += "\t" + row + "\n";
        const std::string asset = "Assets/Game/DataTables/" + name + ".txt";
        Services.Assets->Add(asset, text);
        Services.DataTable.LoadDataTable("Quillory.DR" + name, name, "", asset, 0);
        for (int i = 0; i < 3 && !Services.DataTable.HasDataTable<Row>(); ++i) Services.Registry.Update(0, 0);
        ASSERT_TRUE(Services.DataTable.HasDataTable<Row>()) << name;
    }

    // An "Entity" row and an empty template for each (type id, template name) of the "Item/" folder.
    void AddItemEntities(std::initializer_list<std::pair<int, std::string>> entities) {
        std::string text = "#\tEntity\n";
        for (const auto& [typeId, name] : entities) {
            text += "\t" + std::to_string(typeId) + "\t" + name + "\t" + name + "\n";
            Services.Assets->Add("Assets/Game/Entities/Item/" + name + ".prefab", "{\"name\": \"" + name + "\"}");
        }
        const std::string asset = "Assets/Game/DataTables/Entity.txt";
        Services.Assets->Add(asset, text);
        Services.DataTable.LoadDataTable("Quillory.DREntity", "Entity", "", asset, 0);
        for (int i = 0; i < 3 && !Services.DataTable.HasDataTable<DREntity>(); ++i) Services.Registry.Update(0, 0);
        ASSERT_TRUE(Services.DataTable.HasDataTable<DREntity>());
    }

    // A belt object at a world position whose sprite renderer is w x h units.
    static engine::GameObject* Belt(const std::string& name, engine::Vector3 position, engine::Vector2 size) {
        engine::GameObject* belt = engine::GameObject::Create(name);
        belt->GetTransform()->SetPosition(position);
        belt->AddComponent<engine::SpriteRenderer>()->SetSize(size);
        return belt;
    }

    // One frame of exactly one fixed tick.
    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) Services.Harness.App().RunFrame(engine::Time::FixedDeltaTime());
    }
    // Frames at the game's 30 frames per second.
    void Step(int frames = 1) { Services.Harness.Step(frames); }

    // The object of a shown entity, or null.
    engine::GameObject* EntityObject(int entityId) const {
        const framework::Entity* entity = Entities.GetEntity(entityId);
        return entity ? entity->Handle() : nullptr;
    }

    CoreServices Services;
    framework::ObjectPoolComponent& Pools = Services.Registry.Add<framework::ObjectPoolComponent>();
    framework::EntityComponent& Entities =
        Services.Registry.Add<framework::EntityComponent>(Services.Resource, Services.Event, Pools);
    PersistentDataComponent& SaveData = Services.Registry.Add<PersistentDataComponent>(Services.Store);
};

}  // namespace Quillory::testing

// Fixture of the conveyor tests: the restaurant actors' services (restaurant_fixture.h), belts as objects with
// a sprite renderer of known size, empty item templates, and a main camera on the design screen
// (world x = (pixel x - 540) / 100, world y = (pixel y - 960) / 100).
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/data/dr_assets.h"
#include "tests/game/restaurant/restaurant_fixture.h"

namespace Quillory::testing {

class ConveyorTest : public RestaurantTest {
protected:
    ConveyorTest() {
        engine::Screen::SetSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    }

    // An "Entity" row and an empty template for each (type id, template name) of the "Item/" folder.
    void AddItemEntities(std::initializer_list<std::pair<int, std::string>> entities) {
        std::vector<std::string> rows;
        for (const auto& [typeId, name] : entities) {
            rows.push_back(std::to_string(typeId) + "\t" + name + "\t" + name);
            AddEntityTemplate("Item/" + name, "{\"name\": \"" + name + "\"}");
        }
        LoadTable<DREntity>("Entity", rows);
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

    // The object of a shown entity, or null.
    engine::GameObject* EntityObject(int entityId) const {
        const framework::Entity* entity = Entities.GetEntity(entityId);
        return entity ? entity->Handle() : nullptr;
    }
};

}  // namespace Quillory::testing

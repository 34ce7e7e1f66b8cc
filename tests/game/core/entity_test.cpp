// The entity base's show step: the record from the user data, the object's name, position, rotation and
// scale one, and the error for user data that is no record.
#include "game/core/entity.h"

#include <any>
#include <memory>

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui_registration.h"
#include "framework/entity_component.h"
#include "framework/object_pool_component.h"
#include "tests/support/asset_services_fixture.h"

namespace Quillory {
namespace {

class Record : public EntityData {
public:
    using EntityData::EntityData;
};

class Probe : public Entity {
public:
    const std::shared_ptr<EntityData>& Data() const { return m_EntityData; }
};

class EntityTest : public framework::AssetServicesTest {
protected:
    void SetUp() override {
        engine::RegisterPresentationTypes();
        engine::RegisterComponent<Probe>("Test.EntityProbe");
        m_Assets->Add("Assets/Part.prefab",
                      R"({"name": "Part", "transform": {"position": [4, 5, 6], "scale": [3, 3, 1]}})");
        m_Assets->Add("Assets/Animated.prefab",
                      R"({"name": "Animated", "components": [{"type": "engine.Animation"}]})");
        auto& pools = m_Registry.Add<framework::ObjectPoolComponent>();
        m_Entities = &m_Registry.Add<framework::EntityComponent>(*m_Resource, *m_Events, pools);
        m_Entities->AddEntityGroup("HamburgGroup");
    }
    void TearDown() override {
        AssetServicesTest::TearDown();
        engine::ComponentRegistry::Instance().Unregister("Test.EntityProbe");
    }

    // Shows the template as entity id with the user data and returns its logic once shown.
    Probe* Show(int id, std::any userData, const char* asset = "Assets/Part.prefab") {
        m_Entities->ShowEntity(id, "Test.EntityProbe", asset, "HamburgGroup", 90, std::move(userData));
        Step();
        const framework::Entity* entity = m_Entities->GetEntity(id);
        return entity != nullptr ? static_cast<Probe*>(entity->Logic()) : nullptr;
    }

    framework::EntityComponent* m_Entities = nullptr;
};

TEST_F(EntityTest, ShowPlacesTheObjectAsTheRecordSaysAtScaleOne) {
    struct Case {
        bool useNativePosition;
        engine::Vector3 expectedPosition;
    };
    const Case cases[] = {{false, {1, 2, 3}}, {true, {4, 5, 6}}};
    int id = -1;
    for (const Case& c : cases) {
        auto record = std::make_shared<Record>(id, 102);
        record->SetPosition({1, 2, 3});
        record->SetRotation(engine::Quaternion::Euler(0, 0, 90));
        record->SetScale({2, 2, 1});
        record->UseNativePosition = c.useNativePosition;
        Probe* probe = Show(id, std::shared_ptr<EntityData>(record));
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->Data(), record);
        EXPECT_EQ(probe->Id(), id);
        EXPECT_EQ(probe->GetGameObject()->Name(), "[Entity " + std::to_string(id) + "]");
        const engine::Transform* transform = probe->GetTransform();
        EXPECT_EQ(transform->LocalPosition(), c.expectedPosition) << "native " << c.useNativePosition;
        EXPECT_EQ(transform->LocalRotation(), engine::Quaternion::Euler(0, 0, 90));
        EXPECT_EQ(transform->LocalScale(), engine::Vector3::One());
        --id;
    }
}

TEST_F(EntityTest, UserDataThatIsNoRecordLeavesTheEntityWithoutData) {
    const std::any cases[] = {std::any(), std::any(7), std::any(std::shared_ptr<EntityData>())};
    int id = -1;
    for (const std::any& userData : cases) {
        m_Log.Clear();
        Probe* probe = Show(id, userData);
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->Data(), nullptr);
        EXPECT_TRUE(m_Log.Contains("Entity data is invalid.")) << "case " << -id;
        EXPECT_EQ(probe->GetGameObject()->Name(), "Part(Clone)");
        EXPECT_EQ(probe->GetTransform()->LocalPosition(), engine::Vector3(4, 5, 6));
        --id;
    }
}

TEST_F(EntityTest, ANewRecordReplacesTheOldOneWhenAPooledInstanceIsShownAgain) {
    Probe* first = Show(-1, std::shared_ptr<EntityData>(std::make_shared<Record>(-1, 102)));
    ASSERT_NE(first, nullptr);
    m_Entities->HideEntity(-1);
    Probe* again = Show(-2, std::any(3));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Data(), nullptr);
}

TEST_F(EntityTest, TheAnimationComponentIsCachedAtInitialisation) {
    Probe* plain = Show(-1, std::shared_ptr<EntityData>(std::make_shared<Record>(-1, 102)));
    Probe* animated =
        Show(-2, std::shared_ptr<EntityData>(std::make_shared<Record>(-2, 102)), "Assets/Animated.prefab");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(animated, nullptr);
    EXPECT_EQ(plain->CachedAnimation(), nullptr);
    EXPECT_EQ(animated->CachedAnimation(), animated->GetComponent<engine::Animation>());
    EXPECT_NE(animated->CachedAnimation(), nullptr);
}

}  // namespace
}  // namespace Quillory

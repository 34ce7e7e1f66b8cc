// The entity base's show step: the record from the user data, the object's name, position, rotation and
// scale one, and the error for user data that is no record; its update step and its template loads.
#include "game/core/entity.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui_registration.h"
#include "framework/entity_component.h"
#include "framework/framework_registry.h"
#include "framework/object_pool_component.h"
#include "game/core/game_entry.h"
#include "game/core/item_resource_helper.h"
#include "tests/support/asset_services_fixture.h"

namespace Quillory {
namespace {

// Drives the game's entity base through the real entity component, with small in-memory prefabs as
// templates. The fixture registers Probe as the logic type, and Show requests an entity, steps the
// services and returns that logic, so a test can look at what the show step did to the object.
// Hiding an entity returns its instance for reuse, so several tests show a second id to see what
// survives from the first show. The component registry, the prefab cache and GameEntry are shared
// by the whole process, so the fixture resets them around each test.
class Record : public EntityData {
public:
    using EntityData::EntityData;
};

// Makes the record and the template load of the base class, which are not public, reachable for
// the tests.
class Probe : public Entity {
public:
    const std::shared_ptr<EntityData>& Data() const { return m_EntityData; }
    void Load(const std::string& path, std::function<void(const engine::Prefab&)> onLoaded) {
        LoadPrefabForThisShow(path, std::move(onLoaded));
    }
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
        // The entity component takes the pools by reference, so they are added first.
        auto& pools = m_Registry.Add<framework::ObjectPoolComponent>();
        m_Entities = &m_Registry.Add<framework::EntityComponent>(*m_Resource, *m_Events, pools);
        m_Entities->AddEntityGroup("HamburgGroup");
        // Runs after the components are added, so that GameEntry can find them.
        GameEntry::InitBuiltinComponents(m_Registry);
        // The helper is a single shared instance; a prefab cached by an earlier test would be
        // answered at once and hide the loading path.
        ItemResourceHelper::SharedInstance().ClearAllCachedAssets();
    }
    void TearDown() override {
        // The services shut down first, while the Probe type is still registered and GameEntry
        // still points at them.
        AssetServicesTest::TearDown();
        engine::ComponentRegistry::Instance().Unregister("Test.EntityProbe");
        ItemResourceHelper::SharedInstance().ClearAllCachedAssets();
        GameEntry::InitBuiltinComponents(framework::FrameworkRegistry{});
    }

    // Shows the template as entity id with the user data and returns its logic once shown.
    Probe* Show(int id, std::any userData, const char* asset = "Assets/Part.prefab") {
        m_Entities->ShowEntity(id, "Test.EntityProbe", asset, "HamburgGroup", 90, std::move(userData));
        Step();
        const framework::Entity* entity = m_Entities->GetEntity(id);
        // The cast is unchecked and relies on ShowEntity having been given the Probe type name
        // above. A null result means the entity was not shown.
        return entity != nullptr ? static_cast<Probe*>(entity->Logic()) : nullptr;
    }

    framework::EntityComponent* m_Entities = nullptr;
};

TEST_F(EntityTest, ShowPlacesTheObjectAsTheRecordSaysAtScaleOne) {
    struct Case {
        bool useNativePosition;
        engine::Vector3 expectedPosition;
    };
    // The record says (1, 2, 3) and the prefab (4, 5, 6), so the position reveals which one was
    // used.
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
        // The record asks for scale (2, 2, 1) and the prefab has (3, 3, 1); neither is applied.
        EXPECT_EQ(transform->LocalScale(), engine::Vector3::One());
        --id;
    }
}

TEST_F(EntityTest, UserDataThatIsNoRecordLeavesTheEntityWithoutData) {
    // The three ways to have no record: no value at all, a value of another type, and the right
    // pointer type holding null.
    const std::any cases[] = {std::any(), std::any(7), std::any(std::shared_ptr<EntityData>())};
    int id = -1;
    for (const std::any& userData : cases) {
        // Cleared for each case, so that the message found below cannot come from an earlier one.
        m_Log.Clear();
        Probe* probe = Show(id, userData);
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->Data(), nullptr);
        EXPECT_TRUE(m_Log.Contains("Entity data is invalid.")) << "case " << -id;
        // Without a record the show step leaves the object as it was instantiated, with its clone
        // name and the prefab's own position.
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
    // The same address proves that the instance was reused, so the null record below means the old
    // one was dropped and not that the object is new.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Data(), nullptr);
}

// A template goes only to the show that asked for it: inside the call once cached, never to an entity hidden
// or destroyed since.
TEST_F(EntityTest, ATemplateIsHandedOverOnlyInTheShowThatAskedForIt) {
    std::vector<std::string> answers;
    auto answer = [&answers](std::string what) {
        // Copies the label but refers to the list, so answers must outlive any load still waiting.
        return [&answers, what](const engine::Prefab& prefab) { answers.push_back(what + " " + prefab.Name()); };
    };
    Probe* probe = Show(-1, std::shared_ptr<EntityData>(std::make_shared<Record>(-1, 102)));
    ASSERT_NE(probe, nullptr);
    probe->Load("Assets/Part.prefab", answer("hidden"));
    // Hidden before any step, so the load finishes only after the show that asked for it has
    // ended.
    m_Entities->HideEntity(-1);
    Step(2);
    EXPECT_TRUE(answers.empty());
    // The finished load is still cached even though nobody was answered, which is what lets the
    // next request be served immediately.
    EXPECT_TRUE(ItemResourceHelper::SharedInstance().HasCachedPrefab("Assets/Part.prefab"));

    Probe* again = Show(-2, std::shared_ptr<EntityData>(std::make_shared<Record>(-2, 102)));
    ASSERT_EQ(again, probe);
    again->Load("Assets/Part.prefab", answer("cached"));
    // No step lies between the request and this check, so the answer came inside the call. The
    // absence of "hidden Part" shows that the old request was not passed on to the new show of the
    // same instance.
    EXPECT_EQ(answers, (std::vector<std::string>{"cached Part"}));
    engine::Destroy(again->GetGameObject());
    again->Load("Assets/Part.prefab", answer("destroyed"));
    // The template is cached and would be handed over at once, so the unchanged count shows that
    // the destroyed object is what stops it.
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(EntityTest, TheAnimationComponentIsCachedAtInitialisation) {
    Probe* plain = Show(-1, std::shared_ptr<EntityData>(std::make_shared<Record>(-1, 102)));
    Probe* animated =
        Show(-2, std::shared_ptr<EntityData>(std::make_shared<Record>(-2, 102)), "Assets/Animated.prefab");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(animated, nullptr);
    EXPECT_EQ(plain->CachedAnimation(), nullptr);
    EXPECT_EQ(animated->CachedAnimation(), animated->GetComponent<engine::Animation>());
    // Needed because the comparison above would also hold if both sides were null.
    EXPECT_NE(animated->CachedAnimation(), nullptr);
}

}  // namespace
}  // namespace Quillory

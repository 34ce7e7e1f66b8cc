/*
 * Checks loading and unloading of scenes through the game objects they create and the events they
 * send. A load is queued, a Step answers it and builds the objects, and another Step follows
 * before the events are compared. The fixture subscribes one handler to five event types and turns
 * each record into a line of text. User data is checked on the way, so loads and unloads in these
 * tests must pass the int 7.
 */
#include "framework/scene_component.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "tests/support/asset_services_fixture.h"

namespace framework {
namespace {

class SceneComponentTest : public AssetServicesTest {
protected:
    void SetUp() override {
        // The nested names give the path "Root/Canvas" that the test looks up.
        m_Assets->Add("Assets/Game/Scenes/Main.scene",
                      R"({"name": "Main", "roots": [{"name": "Root", "children": [{"name": "Canvas"}]}]})");
        // The JSON breaks off inside the roots, so this scene can be read but not decoded.
        m_Assets->Add("Assets/Game/Scenes/Broken.scene", R"({"name": "Broken", "roots": [)");
        // Valid JSON, but a template: it is refused for being the wrong type of asset and not for
        // its content.
        m_Assets->Add("Assets/Game/Scenes/Template.scene.prefab", R"({"name": "Template"})");
        // The registry holds the component, and m_Scene merely points to it.
        m_Scene = &m_Registry.Add<SceneComponent>(*m_Resource, *m_Events);
        for (int id : {LoadSceneSuccessEventArgs::EventId(), LoadSceneUpdateEventArgs::EventId(),
                       LoadSceneFailureEventArgs::EventId(), UnloadSceneSuccessEventArgs::EventId(),
                       UnloadSceneFailureEventArgs::EventId()})
            m_Events->Subscribe(id, EventHandler(this, &SceneComponentTest::OnEvent));
    }

    // Each event record becomes a line; the user data must come back with it.
    template <class T>
    const T* As(const GameEventArgs& e) {
        // Gives null when the event is of another type, so OnEvent can try its five types in turn
        // and at most one adds a line.
        const T* record = dynamic_cast<const T*>(&e);
        if (record != nullptr) {
            // A value that is not an int makes any_cast throw; an int other than 7 fails the check
            // without ending the test.
            EXPECT_EQ(std::any_cast<int>(record->UserData()), 7);
        }
        return record;
    }
    void OnEvent(void*, const GameEventArgs& e) {
        if (auto* r = As<LoadSceneSuccessEventArgs>(e)) m_Lines.push_back("loaded " + r->SceneAssetName());
        if (auto* r = As<LoadSceneUpdateEventArgs>(e)) m_Lines.push_back("progress " + std::to_string(r->Progress()));
        if (auto* r = As<LoadSceneFailureEventArgs>(e)) m_Lines.push_back("failed " + r->ErrorMessage());
        if (auto* r = As<UnloadSceneSuccessEventArgs>(e)) m_Lines.push_back("unloaded " + r->SceneAssetName());
        if (auto* r = As<UnloadSceneFailureEventArgs>(e)) m_Lines.push_back("unload failed " + r->ErrorMessage());
    }
    SceneComponent* m_Scene = nullptr;
    std::vector<std::string> m_Lines;
};

TEST_F(SceneComponentTest, LoadInstantiatesTheSceneAndUnloadDestroysIt) {
    m_Scene->LoadScene("Assets/Game/Scenes/Main.scene", 0, 7);
    EXPECT_TRUE(m_Scene->SceneIsLoading("Assets/Game/Scenes/Main.scene"));
    // Until the Step the scene counts as loading and none of its objects exist.
    EXPECT_EQ(engine::GameObject::Find("Root/Canvas"), nullptr);
    Step();
    EXPECT_TRUE(m_Scene->SceneIsLoaded("Assets/Game/Scenes/Main.scene"));
    EXPECT_EQ(m_Scene->GetLoadedSceneAssetNames(), (std::vector<std::string>{"Assets/Game/Scenes/Main.scene"}));
    engine::GameObject* canvas = engine::GameObject::Find("Root/Canvas");
    ASSERT_NE(canvas, nullptr);
    // The scene is already loaded after the first Step; this one lets the events reach the handler
    // before the lines are compared.
    Step();
    EXPECT_EQ(m_Lines, (std::vector<std::string>{"progress 1.000000", "loaded Assets/Game/Scenes/Main.scene"}));

    m_Lines.clear();
    m_Scene->UnloadScene("Assets/Game/Scenes/Main.scene", 7);
    // Unloading destroys the objects within the call. No Step lies between, and only the event
    // still has to be delivered.
    EXPECT_FALSE(canvas->IsAlive());
    EXPECT_FALSE(m_Scene->SceneIsLoaded("Assets/Game/Scenes/Main.scene"));
    // Unloading a scene that is no longer loaded is answered with a failure event.
    m_Scene->UnloadScene("Assets/Game/Scenes/Main.scene", 7);
    Step();
    EXPECT_EQ(m_Lines,
              (std::vector<std::string>{"unloaded Assets/Game/Scenes/Main.scene",
                                        "unload failed Scene asset 'Assets/Game/Scenes/Main.scene' is not loaded."}));
}

TEST_F(SceneComponentTest, FailuresNameTheSceneAndTheCause) {
    m_Scene->LoadScene("Assets/Game/Scenes/Main.scene", 0, 7);
    // The first request is still waiting, so this one is refused as "already loaded or loading"
    // and the first goes on undisturbed.
    m_Scene->LoadScene("Assets/Game/Scenes/Main.scene", 0, 7);
    m_Scene->LoadScene("Assets/Game/Scenes/Broken.scene", 0, 7);
    m_Scene->LoadScene("Assets/Game/Scenes/Template.scene.prefab", 0, 7);
    m_Scene->LoadScene("Assets/Game/Scenes/Absent.scene", 0, 7);
    Step();
    Step();
    std::vector<std::string> failures;
    // The lines also hold the progress and success of the Main scene. Calling rfind with position
    // 0 tests whether a line starts with "failed ".
    for (const std::string& line : m_Lines)
        if (line.rfind("failed ", 0) == 0) failures.push_back(line);
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[0], "failed Scene asset 'Assets/Game/Scenes/Main.scene' is already loaded or loading.");
    // Only the scene name is looked for, so the wording of the parse error may change freely.
    EXPECT_NE(failures[1].find("Assets/Game/Scenes/Broken.scene"), std::string::npos) << failures[1];
    EXPECT_EQ(failures[2], "failed Asset 'Assets/Game/Scenes/Template.scene.prefab' is a template, not a scene.");
    EXPECT_EQ(failures[3], "failed Asset 'Assets/Game/Scenes/Absent.scene' does not exist.");
    // Of the five requests just the first one for the Main scene has succeeded.
    EXPECT_EQ(m_Scene->GetLoadedSceneAssetNames().size(), 1u);
}

}  // namespace
}  // namespace framework

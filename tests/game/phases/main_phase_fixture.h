// Fixture of the main phase and the run state's checks: the real services on the headless harness (event
// pool, resources over in-memory assets, data tables from texts the test gives, scenes, entities, forms,
// object pools), the save data over an in-memory store, the host bridge on the stand-in host, the core
// types and groups as at start-up, and the real form table and main-screen template. The restaurant scene
// is a stand-in logic that only reports BackgroundReady when shown, so the phase's scene calls reach a
// real GameBackground without a restaurant.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backends/headless/stand_in_host.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui_registration.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
#include "framework/object_pool_component.h"
#include "framework/procedure.h"
#include "framework/reference_pool.h"
#include "framework/scene_component.h"
#include "framework/ui_component.h"
#include "game/core/common_event.h"
#include "game/data/entity_extension.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/host/mobile_sdk_component.h"
#include "game/phases/game_registration.h"
#include "game/phases/procedure_main.h"
#include "game/restaurant/game_background.h"
#include "game/ui/ui_registration.h"
#include "tests/game/core/core_services.h"
#include "tests/support/source_assets.h"

namespace Quillory::testing {

// The restaurant scene without a restaurant: reports BackgroundReady when shown, as the real one does.
class SceneStandIn : public GameBackground {
public:
    void OnInit(const std::any& userData) override { Entity::OnInit(userData); }
    void OnShow(const std::any& userData) override {
        Entity::OnShow(userData);
        const auto data = std::dynamic_pointer_cast<GameBackgroundData>(m_EntityData);
        StartChallenge = data && data->StartChallenge;
        auto* ready = framework::ReferencePool::Acquire<CommonEvent>();
        ready->EventType = CommonEventType::BackgroundReady;
        GameEntry::Event()->Fire(this, ready);
    }
    void OnUpdate(float elapsed, float realElapsed) override { Entity::OnUpdate(elapsed, realElapsed); }
    void OnHide(bool isShutdown, const std::any& userData) override { Entity::OnHide(isShutdown, userData); }

    bool StartChallenge = false;
};

class MainPhaseTest : public ::testing::Test {
protected:
    // Entity type ids of the scenes' restaurants.
    static constexpr int Scene1Background = 12;
    static constexpr int Scene2Background = 14;

    MainPhaseTest() {
        auto& registry = engine::ComponentRegistry::Instance();
        if (const auto* entry = registry.Find(EntityExtension::GameBackgroundLogic)) m_PreviousScene = *entry;
        engine::RegisterComponent<SceneStandIn>(std::string(EntityExtension::GameBackgroundLogic));
        engine::RegisterPresentationTypes();
        RegisterUITypes();
        AddGameGroups(Entities, UI);
        GameEntry::InitBuiltinComponents(Services.Registry);
        GameEntry::InitCustomComponents(CustomRegistry);
        Sdk.InitAndroidSDK();
        Services.Harness.SetNow(engine::DateTime(2025, 1, 5, 12, 0, 0));
        ResetRunState();

        AddSourceAsset("Game/DataTables/UIForm.txt");
        AddSourceAsset("Game/UI/UIForms/GameForm.prefab");
        Services.DataTable.LoadDataTable("Quillory.DRUIForm", "UIForm", "", "Assets/Game/DataTables/UIForm.txt", 0);
        Services.Assets->Add("Assets/Game/Entities/Restaurant1.prefab", R"({"name": "Restaurant1"})");
        Services.Assets->Add("Assets/Game/Entities/Restaurant2.prefab", R"({"name": "Restaurant2"})");
        LoadTable("Entity", {"12\tscene 1\tRestaurant1", "14\tscene 2\tRestaurant2"});
        LoadTable("Scene", {SceneRow(1, Scene1Background, 0, 0), SceneRow(2, Scene2Background, 5, 6),
                            SceneRow(3, Scene1Background, 5, 20)});
        SaveData.SetCurrentLevel(1);
    }

    ~MainPhaseTest() override {
        Services.Harness.App().SetFrameworkUpdate({});
        Services.Registry.Shutdown();
        GameEntry::InitBuiltinComponents(framework::FrameworkRegistry{});
        GameEntry::InitCustomComponents(framework::FrameworkRegistry{});
        auto& registry = engine::ComponentRegistry::Instance();
        registry.Unregister(EntityExtension::GameBackgroundLogic);
        if (m_PreviousScene) registry.Register(m_PreviousScene->name, m_PreviousScene->type, m_PreviousScene->create);
        ResetRunState();
    }

    static void ResetRunState() {
        Global::SetInChallenge(false);
        Global::SetChallengeSuc(false);
        Global::SetOfflineFormShown(false);
        Global::SetPlayDaySent(false);
        Global::GameStartEventSent = false;
    }

    // A "Scene" row: unlocked with coins from level 30, with diamonds and videos from the given levels.
    static std::string SceneRow(int id, int backgroundId, int diamondLevel, int adLevel) {
        return std::to_string(id) + "\t30\t0\tPlate\tFlag\t" + std::to_string(backgroundId) + "\tScene\t" +
               std::to_string(diamondLevel) + "\t300,200,100\t" + std::to_string(adLevel) + "\t3\t0\tBg\t#FFF\t#FFF";
    }

    // A file of the game's own assets ("Game/...") under its run-time name ("Assets/Game/...").
    void AddSourceAsset(const std::string& path) {
        Services.Assets->Add("Assets/" + path, testsupport::SourceAsset(path));
    }
    // One of the game's atlases ("UI"), as an asset and registered with the sprite manager.
    void AddSourceAtlas(const std::string& name) {
        AddSourceAsset("Game/SpriteAtlas/" + name + ".spriteatlas");
        testsupport::RegisterSourceAtlas(name);
    }

    // The object a template field (one of FIELDS) refers to below the form.
    static engine::GameObject* FieldObject(const engine::Component& form, const nlohmann::json& fields,
                                           const std::string& name) {
        engine::Transform* t = form.GetTransform()->Find(fields.at(name).at("ref").get<std::string>());
        EXPECT_NE(t, nullptr) << name;
        return t ? t->GetGameObject() : nullptr;
    }

    // Enters the main phase (after a splash scene when one is given) and runs the frames of its shows.
    ProcedureMain& EnterMainPhase(const std::string& splashScene = "") {
        std::vector<std::unique_ptr<framework::ProcedureBase>> procedures;
        procedures.push_back(std::make_unique<ProcedureMain>());
        Procedure.Initialize(std::move(procedures));
        if (!splashScene.empty()) ProcedureBase::SetCurrentSceneName(Procedure, splashScene);
        Procedure.StartProcedure<ProcedureMain>();
        Step(4);
        return *static_cast<ProcedureMain*>(Procedure.CurrentProcedure());
    }

    // The shown stand-in scene, or null.
    std::vector<SceneStandIn*> ShownScenes() const {
        std::vector<SceneStandIn*> scenes;
        for (framework::Entity* entity : Entities.GetAllLoadedEntities())
            if (auto* scene = dynamic_cast<SceneStandIn*>(entity->Logic())) scenes.push_back(scene);
        return scenes;
    }

    // Fires a CommonEvent queued from sender and runs the frame that handles it.
    void Fire(CommonEventType type, void* sender, std::any extraData = {}) {
        auto* event = framework::ReferencePool::Acquire<CommonEvent>();
        event->EventType = type;
        event->ExtraData = std::move(extraData);
        Services.Event.Fire(sender, event);
        Step();
    }

    int HostCallCount(const std::string& method) const {
        int count = 0;
        for (const auto& call : Host.Calls()) count += call.Method == method ? 1 : 0;
        return count;
    }

    // Loads the table `name` ("Quillory.DR" + name) from its rows, each "Id\tcolumn\tcolumn...".
    void LoadTable(const std::string& name, const std::vector<std::string>& rows) { Services.LoadTable(name, rows); }
    void Step(int frames = 1) { Services.Harness.Step(frames); }
    const framework::LogCapture& Log() const { return Services.Harness.Log(); }

    CoreServices Services;
    framework::ObjectPoolComponent& ObjectPools = Services.Registry.Add<framework::ObjectPoolComponent>();
    framework::EntityComponent& Entities =
        Services.Registry.Add<framework::EntityComponent>(Services.Resource, Services.Event, ObjectPools);
    framework::UIComponent& UI =
        Services.Registry.Add<framework::UIComponent>(Services.Resource, Services.Event, ObjectPools);
    framework::SceneComponent& Scenes =
        Services.Registry.Add<framework::SceneComponent>(Services.Resource, Services.Event);
    framework::ProcedureComponent& Procedure = Services.Registry.Add<framework::ProcedureComponent>();
    backends::StandInHost Host{Services.Harness.App(), {}};
    framework::FrameworkRegistry CustomRegistry;
    PersistentDataComponent& SaveData = CustomRegistry.Add<PersistentDataComponent>(Services.Store);
    MobileSDKComponent& Sdk = CustomRegistry.Add<MobileSDKComponent>();

private:
    std::optional<engine::ComponentRegistry::Entry> m_PreviousScene;
};

}  // namespace Quillory::testing

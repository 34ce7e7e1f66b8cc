// Fixture of the form tests: the real services on the headless harness (event pool, resources over in-memory
// assets, data tables, localization, sound, entities, forms, object pools), the save data over an in-memory
// store, the UI groups as at start-up and the real form table. The tests give the form templates: a plain
// form logic that counts back-key presses, a status-bar dialog and the toast. No sound table is loaded, so
// every sound a form asks for is logged with its id. The asset cache is emptied before and after each test.
#pragma once

#include <any>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/type_registry.h"
#include "engine/ui_registration.h"
#include "framework/entity_component.h"
#include "framework/object_pool_component.h"
#include "framework/ui_component.h"
#include "game/core/item_resource_helper.h"
#include "game/data/persistent_data_component.h"
#include "game/data/ui_form_opener.h"
#include "game/phases/game_registration.h"
#include "game/ui/status_form_base.h"
#include "game/ui/ugui_form.h"
#include "game/ui/ui_registration.h"
#include "tests/game/core/core_services.h"
#include "tests/support/source_assets.h"

namespace Quillory::testing {

// A form that counts the back-key presses it receives and keeps the base answer.
class CountingForm : public UGuiForm {
public:
    static constexpr const char* TypeName = "Quillory.Tests.CountingForm";
    void AndroidBackButtonClicked() override {
        ++BackPresses;
        UGuiForm::AndroidBackButtonClicked();
    }
    int BackPresses = 0;
};

// The status-bar base as a dialog, with its helpers and fields open to the tests.
class StatusForm : public StatusFormBase {
public:
    static constexpr const char* TypeName = "Quillory.Tests.StatusForm";
    using StatusFormBase::CloseButton;
    using StatusFormBase::coinEffects;
    using StatusFormBase::CoinIcon;
    using StatusFormBase::CoinText;
    using StatusFormBase::diamondEffects;
    using StatusFormBase::DiamondIcon;
    using StatusFormBase::DiamondText;
    using StatusFormBase::EffectSlots;
    using StatusFormBase::LevelTitleText;
};

class FormTest : public ::testing::Test {
protected:
    // Form-table ids and their groups in the real table.
    static constexpr int MainForm = 1;      // "GameForm", group Main
    static constexpr int DialogForm = 2;    // "BurgerForm", group Dialog
    static constexpr int OtherDialog = 3;   // "LevelUpForm", group Dialog
    static constexpr int ToastForm = 4;     // "TipMessageForm", group Tip
    static constexpr int StatusDialog = 7;  // "ShopForm", group Dialog

    FormTest() {
        engine::RegisterPresentationTypes();
        RegisterUITypes();
        engine::RegisterComponent<CountingForm>(CountingForm::TypeName);
        engine::RegisterComponent<StatusForm>(StatusForm::TypeName);
        AddGameGroups(Entities, UI);
        GameEntry::InitBuiltinComponents(Services.Registry);
        GameEntry::InitCustomComponents(CustomRegistry);
        ItemResourceHelper::SharedInstance().ClearAllCachedAssets();

        AddSourceAsset("Game/DataTables/UIForm.txt");
        Services.DataTable.LoadDataTable("Quillory.DRUIForm", "UIForm", "", "Assets/Game/DataTables/UIForm.txt", 0);
        AddForm("GameForm", CountingForm::TypeName);
        AddForm("BurgerForm", CountingForm::TypeName);
        AddForm("LevelUpForm", CountingForm::TypeName);
        Step(2);
    }

    ~FormTest() override {
        Services.Harness.App().SetFrameworkUpdate({});
        Services.Registry.Shutdown();
        GameEntry::InitBuiltinComponents(framework::FrameworkRegistry{});
        GameEntry::InitCustomComponents(framework::FrameworkRegistry{});
        ItemResourceHelper::SharedInstance().ClearAllCachedAssets();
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

    // A form template of the logic type, with a label "Label" (text "Hello") and a nested canvas "Inner"
    // that sorts at +5, or the given children.
    void AddForm(const std::string& assetName, const std::string& logicType,
                 const std::string& children =
                     R"([{"name": "Label", "components": [{"type": "engine.Text", "fields": {"text": "Hello"}}]},
                      {"name": "Inner", "active": false, "components": [{"type": "engine.Canvas", "fields": {"overrideSorting": true, "sortingOrder": 5}}]}])",
                 const std::string& logicFields = "{}", const std::string& rootComponents = "") {
        Services.Assets->Add("Assets/Game/UI/UIForms/" + assetName + ".prefab",
                             R"({"name": ")" + assetName + R"(", "components": [)" + rootComponents + R"({"type": ")" +
                                 logicType + R"(", "fields": )" + logicFields + R"(}], "children": )" + children + "}");
    }

    // Opens the form of that table id and runs the frames until it is open; null when it does not open.
    template <class Logic = UGuiForm>
    Logic* Open(int uiFormId, std::any userData = {}) {
        const std::optional<int> serialId = UIExtension::OpenUIForm(UI, uiFormId, std::move(userData));
        if (!serialId) return nullptr;
        for (int frame = 0; frame < 5 && !UI.HasUIForm(*serialId); ++frame) Step();
        framework::UIForm* form = UI.GetUIForm(*serialId);
        return form ? dynamic_cast<Logic*>(form->Logic()) : nullptr;
    }

    bool IsOpen(const UGuiForm* form) const { return form != nullptr && form->Available(); }

    // How many times a sound of that table id was asked for (each is logged: there is no sound table).
    int SoundRequests(int soundId) const {
        const std::string line = "Can not load sound '" + std::to_string(soundId) + "' from data table.";
        int count = 0;
        for (const std::string& logged : Log().Lines()) count += logged.find(line) != std::string::npos ? 1 : 0;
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
    framework::FrameworkRegistry CustomRegistry;
    PersistentDataComponent& SaveData = CustomRegistry.Add<PersistentDataComponent>(Services.Store);
};

}  // namespace Quillory::testing

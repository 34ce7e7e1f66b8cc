// Fixture of the level-up and offline-earnings dialogs: the form fixture's real services with the host bridge
// on the stand-in host (a requested video completes after its delay), the shipped templates of both dialogs,
// data tables from texts the test gives, and a record of the CommonEvents fired. Helpers reach the dialog's
// template references by their field names.
#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backends/headless/stand_in_host.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui_button.h"
#include "engine/ui_text.h"
#include "game/core/common_event.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/level_up_form.h"
#include "game/ui/offline_form.h"
#include "tests/game/ui/form_fixture.h"
#include "tests/support/host_calls.h"
#include "tests/support/source_assets.h"

namespace Quillory::testing {

class RewardFormTest : public FormTest {
protected:
    static constexpr int LevelUpDialog = 3;  // "LevelUpForm"
    static constexpr int OfflineDialog = 5;  // "OfflineEarning"

    struct Fired {
        CommonEventType Type;
        std::any ExtraData;
    };

    RewardFormTest() {
        GameEntry::InitCustomComponents(CustomRegistry);
        Sdk.InitAndroidSDK();
        Services.Localization.AddRawString("Level_LV", "Lv.{[Int]}");
        for (const auto& [asset, type] :
             {std::pair{"LevelUpForm", LevelUpForm::TypeName}, std::pair{"OfflineEarning", OfflineForm::TypeName}}) {
            const std::string path = std::string("Game/UI/UIForms/") + asset + ".prefab";
            AddSourceAsset(path);
            m_Fields[asset] = testsupport::TemplateFields(path, type);
        }
        Services.Event.Subscribe(CommonEvent::EventId(), {this, &RewardFormTest::OnCommonEvent});
    }

    // The object that the dialog's template field refers to.
    engine::GameObject* Field(const UGuiForm* form, const std::string& name) const {
        const char* asset = dynamic_cast<const LevelUpForm*>(form) ? "LevelUpForm" : "OfflineEarning";
        const nlohmann::json& fields = m_Fields.at(asset);
        if (!fields.contains(name)) {
            ADD_FAILURE() << asset << " has no field " << name;
            return nullptr;
        }
        engine::Transform* target = form->GetTransform()->Find(fields[name]["ref"].get<std::string>());
        return target ? target->GetGameObject() : nullptr;
    }
    std::string TextOf(const UGuiForm* form, const std::string& field) const {
        return Field(form, field)->GetComponent<engine::Text>()->GetText();
    }
    void Press(const UGuiForm* form, const std::string& field) const {
        Field(form, field)->GetComponent<engine::Button>()->onClick.Invoke();
    }

    // The analytics events of that name sent since the start, as their JSON texts.
    std::vector<std::string> Analytics(std::string_view eventName) const {
        return testsupport::SentAnalytics(Host, eventName);
    }
    int VideoRequests() const { return testsupport::VideoRequests(Host); }
    std::vector<Fired> FiredOf(CommonEventType type) const {
        std::vector<Fired> out;
        for (const Fired& e : Events)
            if (e.Type == type) out.push_back(e);
        return out;
    }

    backends::StandInHost Host{Services.Harness.App(), {}};
    MobileSDKComponent& Sdk = CustomRegistry.Add<MobileSDKComponent>();
    std::vector<Fired> Events;

private:
    std::map<std::string, nlohmann::json> m_Fields;  // each template's logic fields, by its asset name

    void OnCommonEvent(void*, const framework::GameEventArgs& e) {
        const auto& common = static_cast<const CommonEvent&>(e);
        Events.push_back({common.EventType, common.ExtraData});
    }
};

}  // namespace Quillory::testing

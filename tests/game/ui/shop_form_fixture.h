// Fixture of the shop tests: the form fixture's real services with the host bridge on the stand-in host (a
// requested video completes after its delay), the shipped shop template with the toast and the reward
// effects, the UI atlas, small shop tables the tests can read at a glance, and a record of what the shop
// fired. Helpers reach the shop's template references by their field names.
#pragma once

#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backends/headless/stand_in_host.h"
#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/sprite_atlas.h"
#include "engine/sprite_atlas_manager.h"
#include "engine/transform.h"
#include "engine/ui_button.h"
#include "engine/ui_text.h"
#include "game/core/common_event.h"
#include "game/data/achievement_events.h"
#include "game/data/guide_events.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/new_shop_form.h"
#include "game/ui/ui_extension.h"
#include "tests/game/ui/form_fixture.h"
#include "tests/support/host_calls.h"
#include "tests/support/source_assets.h"

namespace Quillory::testing {

class ShopFormTest : public FormTest {
protected:
    static constexpr int ShopDialog = 7;  // "ShopForm"
    static constexpr int Toast = 4;       // "TipMessageForm"

    // A moment well inside a day, so an hour later is the same calendar day.
    static engine::DateTime Noon() { return engine::DateTime(2026, 3, 10, 12, 0, 0); }

    ShopFormTest() {
        Services.Harness.SetNow(Noon());
        GameEntry::InitCustomComponents(CustomRegistry);
        Sdk.InitAndroidSDK();
        AddSourceAtlas("UI");
        for (const char* asset :
             {"Game/UI/UIForms/ShopForm.prefab", "Game/UI/UIForms/TipMessageForm.prefab",
              "Game/Entities/Effect/P_GetReward_Coin.prefab", "Game/Entities/Effect/P_GetReward_Diamond.prefab"})
            AddSourceAsset(asset);
        m_Fields = testsupport::TemplateFields("Game/UI/UIForms/ShopForm.prefab", NewShopForm::TypeName);
        m_ToastFields = testsupport::TemplateFields("Game/UI/UIForms/TipMessageForm.prefab", "Quillory.TipMessageForm");
        for (const auto& [key, value] : {std::pair{"Level_Level", "Level {[Int]}"},
                                         {"Level_LV", "Lv.{[Int]}"},
                                         {"Shop_Income", "Income x{[Int]}"},
                                         {"Shop_Tips_Earning", "Income x{[0:Int]} for {[1:Int]} min!"},
                                         {"Shop_Tips_SuperBurger", "Super burgers: {[Int]} per round!"},
                                         {"Shop_Tips_Vip", "VIPs order {[Int]}"},
                                         {"Shop_Tips_Lobby", "Lobby manager on duty"},
                                         {"Shop_Tips_Duty", "Night manager on duty"},
                                         {"Tips_NotEnoughDiamonds", "Not enough diamonds"}})
            Services.Localization.AddRawString(key, value);

        LoadTable("Param", {"1\tShop_BuyCoins_Less\t10,20,30", "2\tShop_BuyCoins_More\t40,80,120",
                            "3\tShop_Manager_Lobby_Multiple\t3"});
        // Boosts: x2 for 30 min (30 diamonds), x5 for 120 min (300 diamonds).
        LoadTable("Earning", {"1\t2\t30\t30\tU_Earning_1", "2\t2\t120\t100\tU_Earning_2", "3\t5\t30\t90\tU_Earning_3",
                              "4\t5\t120\t300\tU_Earning_4"});
        LoadTable("SuperBurgerLevel", {"1\t3\t0\tU_SuperBurger_Level_1", "2\t4\t80\tU_SuperBurger_Level_2",
                                       "3\t5\t180\tU_SuperBurger_Level_3"});
        LoadTable("VipLevel", {"1\t2\t0\tU_Vip_Level_1", "2\t3\t80\tU_Vip_Level_2"});
        LoadTable("Coin", {"0\t2120\t12700", "1\t2510\t15100", "2\t4860\t29200"});

        SaveData.SetPlayerLevel(2);
        SaveData.SetCoinCount(BigInteger(1000));
        SaveData.SetDiamondCount(100);
        Services.Event.Subscribe(CommonEvent::EventId(), {this, &ShopFormTest::OnCommon});
        Services.Event.Subscribe(AchievementSystemEvent::EventId(), {this, &ShopFormTest::OnAchievement});
        Services.Event.Subscribe(SendToGuideSystemEvent::EventId(), {this, &ShopFormTest::OnGuide});
    }

    ~ShopFormTest() override {
        Services.Event.Unsubscribe(CommonEvent::EventId(), {this, &ShopFormTest::OnCommon});
        Services.Event.Unsubscribe(AchievementSystemEvent::EventId(), {this, &ShopFormTest::OnAchievement});
        Services.Event.Unsubscribe(SendToGuideSystemEvent::EventId(), {this, &ShopFormTest::OnGuide});
        engine::SpriteAtlasManager::Clear();
    }

    // Opens the shop and runs the frames in which its effect templates arrive.
    NewShopForm* OpenShop() {
        auto* shop = Open<NewShopForm>(ShopDialog);
        Step(2);
        return shop;
    }

    // The object that the shop's template field refers to (entry `index` of an array field).
    engine::GameObject* Field(const UGuiForm* form, const std::string& name, int index = 0) const {
        if (!m_Fields.contains(name)) {
            ADD_FAILURE() << "the shop has no field " << name;
            return nullptr;
        }
        const nlohmann::json& ref = m_Fields[name].is_array() ? m_Fields[name][index] : m_Fields[name];
        engine::Transform* target = form->GetTransform()->Find(ref["ref"].get<std::string>());
        return target ? target->GetGameObject() : nullptr;
    }
    template <class T>
    T* FieldOf(const UGuiForm* form, const std::string& name, int index = 0) const {
        engine::GameObject* object = Field(form, name, index);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // A text below an item's object, by its path from the item.
    std::string TextBelow(const UGuiForm* form, const std::string& field, const std::string& path,
                          int index = 0) const {
        engine::Transform* found = Field(form, field, index)->GetTransform()->Find(path);
        return found ? found->GetGameObject()->GetComponent<engine::Text>()->GetText() : "<no " + path + ">";
    }
    bool Shown(const UGuiForm* form, const std::string& field, int index = 0) const {
        return Field(form, field, index)->ActiveInHierarchy();
    }
    bool Usable(const UGuiForm* form, const std::string& field, int index = 0) const {
        return FieldOf<engine::Button>(form, field, index)->IsInteractable();
    }
    // A tap on the button of that field (the item's own button for an item), as the event system gives it.
    void Press(const UGuiForm* form, const std::string& field, int index = 0) {
        FieldOf<engine::Button>(form, field, index)->OnPointerClick();
        Step();
    }

    // The message of the toast open now; empty when none is open.
    std::string ToastText() const {
        UGuiForm* toast = UIExtension::GetUIForm(UI, Toast);
        if (toast == nullptr) return {};
        const std::string path = m_ToastFields["TextTip"]["ref"].get<std::string>();
        const auto* label = toast->GetTransform()->Find(path)->GetGameObject()->GetComponent<engine::Text>();
        return label->GetGameObject()->ActiveInHierarchy() ? label->GetText() : std::string("<amount>");
    }

    // The analytics events of that name sent since the start, as their JSON texts.
    std::vector<std::string> Analytics(std::string_view eventName) const {
        return testsupport::SentAnalytics(Host, eventName);
    }
    int VideoRequests() const { return testsupport::VideoRequests(Host); }
    int FiredCount(CommonEventType type) const {
        int count = 0;
        for (CommonEventType fired : Fired) count += fired == type ? 1 : 0;
        return count;
    }

    backends::StandInHost Host{Services.Harness.App(), {}};
    MobileSDKComponent& Sdk = CustomRegistry.Add<MobileSDKComponent>();
    std::vector<CommonEventType> Fired;
    // The achievement events' data: (multiple, minutes) of each EarningAdded.
    std::vector<Pair<int, int>> EarningsAdded;
    int GuideShopOpened = 0;

private:
    void OnCommon(void*, const framework::GameEventArgs& e) {
        Fired.push_back(static_cast<const CommonEvent&>(e).EventType);
    }
    void OnAchievement(void*, const framework::GameEventArgs& e) {
        const auto& achievement = static_cast<const AchievementSystemEvent&>(e);
        if (achievement.Type != AchievementEventType::EarningAdded) return;
        if (const auto* data = std::any_cast<Pair<int, int>>(&achievement.Data)) EarningsAdded.push_back(*data);
    }
    void OnGuide(void*, const framework::GameEventArgs& e) {
        GuideShopOpened += static_cast<const SendToGuideSystemEvent&>(e).Type == GuideEventType::ShopFormOpen ? 1 : 0;
    }

    nlohmann::json m_Fields;
    nlohmann::json m_ToastFields;
};

}  // namespace Quillory::testing

// Fixture of the boss dialogs, the pause and loading dialogs and the boss album: the form fixture's real
// services with the shipped templates of those dialogs and the boss pictures, two scenes of bosses (scene 1:
// three regular bosses and a final one, ids 1 to 4; scene 2: one regular and a final boss, ids 5 and 6, the
// first rewarding a coin and two tools, the second with rewards that do not read), the
// shipped tools, the scene names, and a record of the CommonEvents and BossShowEvents fired. Helpers reach a
// dialog's template references by their field names.
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_text.h"
#include "game/core/common_event.h"
#include "game/restaurant/boss.h"
#include "tests/game/ui/form_fixture.h"
#include "tests/support/source_assets.h"

namespace Quillory::testing {

class BossDialogTest : public FormTest {
protected:
    // Form-table ids.
    static constexpr int LoadingDialog = 12;
    static constexpr int BossDialog = 15;
    static constexpr int PauseDialog = 16;
    static constexpr int BossShowDialog = 17;
    static constexpr int CollectionDialog = 18;

    BossDialogTest() {
        for (const char* form : {"BossForm", "PauseForm", "BossShowForm", "CollectionForm", "LoadingForm"}) {
            const std::string path = std::string("Game/UI/UIForms/") + form + ".prefab";
            AddSourceAsset(path);
            m_Fields[form] = testsupport::TemplateFields(path, std::string("Quillory.") + form);
        }
        for (int scene = 1; scene <= 8; ++scene) {
            const std::string prefix = "Game/UI/UIItems/UIBoss" + std::to_string(scene);
            for (const char* suffix : {"_Small1", "_Small1_Shade", "_Small2", "_Small2_Shade", "_Small3",
                                       "_Small3_Shade", "_Big", "_Big_Shade", "_Big_Block"})
                AddSourceAsset(prefix + suffix + ".prefab");
        }
        Services.Localization.AddRawString("Scene_Name_Stage1", "Corner Diner");
        Services.Localization.AddRawString("Scene_Name_Stage2", "Seaside Grill");
        // Id, Remark, unlock level, ..., as the scene table's columns.
        LoadTable("Scene", {SceneRow(1), SceneRow(2)});
        LoadTable("Challenge", {Boss(1, "UIBoss1_Small1", 1, false, "1,7180;2,10;3,1"),
                                Boss(2, "UIBoss1_Small2", 1, false, "1,118000;2,15;3,2"),
                                Boss(3, "UIBoss1_Small3", 1, false, "1,2770000;2,20;3,3"),
                                Boss(4, "UIBoss1_Big", 1, true, "1,7880000;2,50;3,4;3,1", "Grumbly Gus"),
                                Boss(5, "UIBoss2_Small1", 2, false, "3,2;1,500;3,3"),
                                Boss(6, "UIBoss2_Big", 2, true, "1,x", "Madame Marmelade")});
        AddSourceAsset("Game/DataTables/ChallengeItem.txt");
        Services.DataTable.LoadDataTable("Quillory.DRChallengeItem", "ChallengeItem", "",
                                         "Assets/Game/DataTables/ChallengeItem.txt", 0);
        Step(2);
        SaveData.SetCurrentLevel(1);
        Services.Harness.SetNow(engine::DateTime(2025, 1, 5, 12, 0, 0));
        Services.Event.Subscribe(CommonEvent::EventId(), {this, &BossDialogTest::OnCommonEvent});
        Services.Event.Subscribe(BossShowEvent::EventId(), {this, &BossDialogTest::OnBossShowEvent});
    }

    ~BossDialogTest() override {
        Services.Event.Unsubscribe(CommonEvent::EventId(), {this, &BossDialogTest::OnCommonEvent});
        Services.Event.Unsubscribe(BossShowEvent::EventId(), {this, &BossDialogTest::OnBossShowEvent});
    }

    static std::string SceneRow(int id) {
        return std::to_string(id) + "\t30\t0\tPlate\tFlag\t12\tScene\t5\t300,200,100\t6\t3\t0\tBg\t#FFF\t#FFF";
    }
    static std::string Boss(int id, const std::string& picture, int scene, bool final, const std::string& rewards,
                            const std::string& name = "") {
        const std::string clips = final ? "\tBoss_Eat\tBoss_Win\tBoss_Lose\tBoss_Reset" : "\t\t\t\t";
        return std::to_string(id) + "\t" + std::to_string(1000 + id) + "\t" + picture + "\t" + std::to_string(scene) +
               "\t" + (final ? "True" : "False") + "\t431\t0\t\t" + rewards + "\t60\t" + name + clips;
    }

    // The object a template field of the dialog refers to (entry `index` of an array field).
    engine::GameObject* Field(const UGuiForm* form, const std::string& name, int index = -1) const {
        std::string asset = form->Name();
        if (const auto clone = asset.find("(Clone)"); clone != std::string::npos) asset.erase(clone);
        const nlohmann::json& fields = m_Fields.at(asset);
        if (!fields.contains(name)) {
            ADD_FAILURE() << asset << " has no field " << name;
            return nullptr;
        }
        const nlohmann::json& ref = index < 0 ? fields[name] : fields[name][index];
        engine::Transform* target = form->GetTransform()->Find(ref["ref"].get<std::string>());
        return target ? target->GetGameObject() : nullptr;
    }
    bool Shown(const UGuiForm* form, const std::string& name, int index = -1) const {
        const engine::GameObject* object = Field(form, name, index);
        return object != nullptr && object->ActiveInHierarchy();
    }
    std::string TextOf(const UGuiForm* form, const std::string& name) const {
        return Field(form, name)->GetComponent<engine::Text>()->GetText();
    }
    void Press(const UGuiForm* form, const std::string& name) const {
        Field(form, name)->GetComponent<engine::Button>()->onClick.Invoke();
    }
    static bool Playing(const engine::GameObject* object, std::string_view tween) {
        const engine::Tween* found = object ? engine::Tween::GetInChildren(*object, tween, true) : nullptr;
        return found != nullptr && found->IsPlaying();
    }
    int Fired(CommonEventType type) const {
        int count = 0;
        for (CommonEventType fired : Events) count += fired == type ? 1 : 0;
        return count;
    }

    std::vector<CommonEventType> Events;
    int IntroductionsEnded = 0;

private:
    std::map<std::string, nlohmann::json> m_Fields;  // each template's logic fields, by its root's name

    void OnCommonEvent(void*, const framework::GameEventArgs& e) {
        Events.push_back(static_cast<const CommonEvent&>(e).EventType);
    }
    void OnBossShowEvent(void*, const framework::GameEventArgs& e) {
        if (static_cast<const BossShowEvent&>(e).EventType == BossShowType::BossAnimationCompleted)
            ++IntroductionsEnded;
    }
};

}  // namespace Quillory::testing

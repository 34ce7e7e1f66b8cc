// BossShowForm: the final boss's introduction, opened by the restaurant scene when a final boss's challenge
// starts (no user data). It shows the boss picture (the row's UIPrefab UI item) over its shade (the row's
// "<UIPrefab>_Shade" item) and the boss's name, and plays its introduction clip (the Animation on its root,
// restarted on every opening); the clip's last event, OnBossShrinkCompleted, closes the dialog and tells the
// scene (BossShowEvent BossAnimationCompleted), which then lets the boss walk in. The back key does nothing:
// the challenge waits for the introduction's end. The pictures stay under their containers when it closes
// and give way to the next opening's.
//
// Template fields (references, all required): BossShadeContainer, BossContainer (transforms), TxtBossName
// (text).
#pragma once

#include <any>
#include <string>

#include "engine/ref.h"
#include "game/ui/ugui_form.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quillory {

class BossShowForm : public UGuiForm {
public:
    static constexpr const char* TypeName = "Quillory.BossShowForm";
    // The method the introduction clip's last event calls.
    static constexpr const char* ShrinkCompletedMethod = "OnBossShrinkCompleted";

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void AndroidBackButtonClicked() override {}

    // Closes the dialog, then fires BossShowEvent BossAnimationCompleted.
    void OnBossShrinkCompleted();

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    // Makes the UI item of that name under the container once it has loaded.
    void ShowPicture(const std::string& assetName, engine::Ref<engine::GameObject> container);

    // The objects of the transforms the template names.
    engine::Ref<engine::GameObject> BossShadeContainer;
    engine::Ref<engine::GameObject> BossContainer;
    engine::Ref<engine::Text> TxtBossName;
};

}  // namespace Quillory

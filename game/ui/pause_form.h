// PauseForm: the pause dialog of a boss challenge, opened from the boss panel's pause button (no user data).
// Once its frame has come in ("Frame_In" completes) the game is paused; the resume button closes it and the
// game runs again; the quit button closes it, runs the game again and then fires CommonEvent ChallengeOver
// (the player gives up). Closing plays "Frame_Out" and ends when "Shadow_Out" completes; both run on
// unscaled time, as the game is paused meanwhile. The back key resumes. A dialog closed in any other way
// does not leave the game paused. On close every tween below it is rewound.
//
// Template fields (references, all required): ResumeButton, QuiteButton (buttons).
#pragma once

#include <any>
#include <functional>

#include "engine/ref.h"
#include "game/ui/ugui_form.h"

namespace engine {
class Button;
}

namespace Quillory {

class PauseForm : public UGuiForm {
public:
    static constexpr const char* TypeName = "Quillory.PauseForm";

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void AndroidBackButtonClicked() override;

    // "Frame_Out" plays; when "Shadow_Out" completes the dialog closes and then the callback runs. A closing
    // dialog takes no second close.
    void AnimateClose(std::function<void()> callback);

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    void ResumeGame();
    void OnResumeClicked();
    void OnQuitClicked();

    engine::Ref<engine::Button> ResumeButton;
    engine::Ref<engine::Button> QuiteButton;
    bool m_Closing = false;
};

}  // namespace Quillory

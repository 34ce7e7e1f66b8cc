// The challenge's pause dialog: the pause once it has come in, resume or give up, and the close that runs the
// game again.
#include "game/ui/pause_form.h"

#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "framework/base_component.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"

namespace Quillory {

namespace {

// Holds the game paused while the dialog is up and releases it on the way out. OnOpen plays the
// entry tweens and takes the pause; both buttons and the back key go through AnimateClose, which
// plays the exit tweens and then closes and runs the button's callback. m_Closing blocks further
// input from the first accepted click until the next opening.
constexpr std::string_view ShadowIn = "Shadow_In";
constexpr std::string_view ShadowOut = "Shadow_Out";
constexpr std::string_view FrameIn = "Frame_In";
constexpr std::string_view FrameOut = "Frame_Out";

}  // namespace

void PauseForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"ResumeButton", "QuiteButton"};
    engine::RejectUnknownFields(fields, {kFields});
    auto require = [&](std::string_view key, auto& member) {
        // A failed read and a reference that resolves to nothing are both rejected, so OnOpen can
        // use the buttons without checks.
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the pause dialog needs this reference");
    };
    require("ResumeButton", ResumeButton);
    require("QuiteButton", QuiteButton);
}

void PauseForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    m_Closing = false;
    engine::GameObject& root = *GetGameObject();
    // The pause is held by this dialog, so only its own resume lifts it.
    if (engine::Tween* frameIn = engine::Tween::GetInChildren(root, FrameIn)) {
        // The pause waits for the frame tween to finish. The handler is set before the restart; a
        // dialog without this tween pauses at once.
        frameIn->SetOnComplete([this] {
            if (framework::BaseComponent* base = GameEntry::Base()) base->Pause(this);
        });
        frameIn->Restart();
    } else if (framework::BaseComponent* base = GameEntry::Base()) {
        base->Pause(this);
    }
    engine::Tween::RestartInChildren(root, ShadowIn);

    // The same form can open again; without the removal each opening would add another listener
    // and one click would run the handler several times.
    ResumeButton->onClick.RemoveAllListeners();
    ResumeButton->onClick.AddListener(this, &PauseForm::OnResumeClicked);
    QuiteButton->onClick.RemoveAllListeners();
    QuiteButton->onClick.AddListener(this, &PauseForm::OnQuitClicked);
}

void PauseForm::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    engine::Tween::RewindAll(*GetGameObject(), true);
    // Covers a close that did not come from a button, which would otherwise leave this dialog's
    // pause in place.
    ResumeGame();
}

void PauseForm::AndroidBackButtonClicked() { OnResumeClicked(); }

void PauseForm::OnResumeClicked() {
    if (m_Closing) return;
    PlaySound(Constant::Sound::ButtonTap);
    AnimateClose([this] { ResumeGame(); });
}

void PauseForm::OnQuitClicked() {
    if (m_Closing) return;
    PlaySound(Constant::Sound::ButtonTap);
    AnimateClose([this] {
        // This dialog's pause is lifted before ChallengeOver is fired, so the end of the challenge
        // is not handled under it.
        ResumeGame();
        auto* e = framework::ReferencePool::Acquire<CommonEvent>();
        e->EventType = CommonEventType::ChallengeOver;
        GameEntry::Event()->Fire(this, e);
    });
}

void PauseForm::ResumeGame() {
    if (framework::BaseComponent* base = GameEntry::Base()) base->Resume(this);
}

void PauseForm::AnimateClose(std::function<void()> callback) {
    if (m_Closing) return;
    m_Closing = true;
    engine::GameObject& root = *GetGameObject();
    // Owns the callback by value, because the tween runs it after this function has returned. The
    // form is closed first, then the callback runs.
    auto finish = [this, callback = std::move(callback)] {
        Close();
        if (callback) callback();
    };
    engine::Tween* shadowOut = engine::Tween::GetInChildren(root, ShadowOut);
    // The shadow tween's completion is what closes the form. Without that tween finish must run
    // here, or m_Closing would stay true and the buttons would stay dead.
    if (shadowOut == nullptr) {
        framework::Log::Warning("Pause dialog '{0}' has no tween '{1}'; it closes at once.", Name(), ShadowOut);
        finish();
        return;
    }
    shadowOut->SetOnComplete(std::move(finish));
    // Nothing waits for the frame tween, so a frame that runs longer than the shadow is cut off by
    // the close.
    engine::Tween::RestartInChildren(root, FrameOut);
    shadowOut->Restart();
}

}  // namespace Quillory

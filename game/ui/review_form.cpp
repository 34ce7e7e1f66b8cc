// The rating dialog: the stars, the submit to the host and the review flag.
#include "game/ui/review_form.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "framework/log.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/data/persistent_data_component.h"
#include "game/host/mobile_sdk_component.h"

namespace Quillory {

namespace {

// Runs one rating from opening to close. OnOpen clears the score and the closing latch and wires
// the buttons; the star taps set mScore, and Submit sends that number on. Submit and the close
// button both end in AnimateClose, whose m_Closing latch lets the closing tweens start once per
// opening.
constexpr std::string_view ShadowIn = "Shadow_In";
constexpr std::string_view ShadowOut = "Shadow_Out";
constexpr std::string_view FrameOut = "Frame_Out";

}  // namespace

void ReviewForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    mScore = 0;
    m_Closing = false;
    SubmitButton->SetInteractable(false);
    for (const engine::Ref<engine::Button>& star : m_Stars)
        if (engine::Transform* lit = star->GetTransform()->Find(LitStar)) lit->GetGameObject()->SetActive(false);
    engine::Tween::RestartInChildren(*GetGameObject(), ShadowIn);

    // Old listeners go first, because the same form can open again and a tap would otherwise run
    // its action twice. The action is captured by value, as it must outlive this call.
    const auto wire = [this](engine::Button& button, auto action) {
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener([this, action] {
            PlaySound(Constant::Sound::ButtonTap);
            action();
        });
    };
    for (int k = 0; k < StarCount; ++k)
        wire(*m_Stars[static_cast<std::size_t>(k)], [this, k] { StarButtonClicked(k); });
    wire(*CloseButton, [this] { AnimateClose(); });
    wire(*SubmitButton, [this] { Submit(); });
}

void ReviewForm::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    engine::Tween::RewindAll(*GetGameObject());
}

// Index 2 lights stars 0, 1 and 2, darkens 3 and 4 and gives a score of 3; a later tap on index 0
// darkens all but the first and gives 1. An index out of range leaves the stars and the score as
// they were, and with a score of 0 Submit still sends nothing.
void ReviewForm::StarButtonClicked(int index) {
    if (index >= 0 && index < StarCount) {
        for (int k = 0; k < StarCount; ++k)
            if (engine::Transform* lit = m_Stars[static_cast<std::size_t>(k)]->GetTransform()->Find(LitStar))
                lit->GetGameObject()->SetActive(k <= index);
        mScore = index + 1;
    }
    SubmitButton->SetInteractable(true);
}

void ReviewForm::Submit() {
    if (mScore <= 0) return;
    SubmitButton->SetInteractable(false);
    // Without the mobile SDK no score is sent, yet the review flag is still set and the dialog
    // still closes.
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK()) sdk->SubmitScore(mScore);
    GameEntry::PersistentData()->SetReviewFlag(true);
    AnimateClose();
}

void ReviewForm::AnimateClose() {
    if (m_Closing) return;
    m_Closing = true;
    engine::GameObject& root = *GetGameObject();
    engine::Tween::RestartInChildren(root, ShadowOut);
    engine::Tween* frameOut = engine::Tween::GetInChildren(root, FrameOut);
    if (frameOut == nullptr) {
        Close();
        return;
    }
    // The completion runs later, so it holds a Ref and asks Available() before closing: the form
    // may be gone or already closed by then.
    const engine::Ref<ReviewForm> self = this;
    frameOut->SetOnComplete([self] {
        if (ReviewForm* form = self.Get(); form != nullptr && form->Available()) form->Close();
    });
    frameOut->Restart();
}

void ReviewForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    // The star names must stay first and in star order, as the loop below pairs kFields[k] with
    // m_Stars[k]: k = 2 reads "ButtonStar3" into the third star.
    static constexpr std::string_view kFields[] = {"ButtonStar1", "ButtonStar2",  "ButtonStar3", "ButtonStar4",
                                                   "ButtonStar5", "SubmitButton", "CloseButton"};
    engine::RejectUnknownFields(fields, {kFields});
    auto require = [&](std::string_view key, engine::Ref<engine::Button>& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the review dialog needs this reference");
    };
    for (std::size_t k = 0; k < m_Stars.size(); ++k) require(kFields[k], m_Stars[k]);
    require("SubmitButton", SubmitButton);
    require("CloseButton", CloseButton);
}

}  // namespace Quillory

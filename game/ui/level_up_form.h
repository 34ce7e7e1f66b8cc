// LevelUpForm: the dialog that opens after the player level rises (the main phase opens it without user
// data). It shows the old and the new level and counts the level's coin reward (the Reward of the
// PlayerLevel row of the saved level) up from 0; the player takes it once (CloseButton) or watches a
// rewarded video for MultipleFac() times it (AdButton). Either pays into the saved coins, fires CommonEvent
// GotLevelBonus (ExtraData: true when paid through the video), sends the "player_levelup" analytics and
// closes with the dialog's animation.
//
// - Opening: sound LevelUp; "Shadow_In" and "Frame_In" play; once "Frame_In" has started the reward label
//   waits 0.3 s, counts up over 0.3 s and then "Button_In" on CloseButton introduces the take button.
// - One payment per opening: the first payment (take, video or the back key, which takes) latches the
//   dialog until it opens again; after it both buttons do nothing and a video answer is ignored, as is an
//   answer that reaches the dialog while it is closed.
// - Closing: "Frame_Out" and "Shadow_Out" play and the completion of "Shadow_Out" closes the form; on close
//   every tween is rewound and the level labels get their templates back.
//
// Template fields (references, all required): "OldLevel", "NewLevel", "FacText", "RewardText" (texts),
// "AdButton", "CloseButton" (buttons). The level labels' texts are templates with "{[Int]}".
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/routine.h"
#include "game/core/big_integer.h"
#include "game/host/ad_source.h"
#include "game/ui/ugui_form.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quillory {

class LevelUpForm : public UGuiForm, public IAdSource {
public:
    static constexpr const char* TypeName = "Quillory.LevelUpForm";
    static constexpr std::string_view VideoPlace = "levelup";
    static constexpr float RollSeconds = 0.3f;

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    // Takes the reward once, as the take button does.
    void AndroidBackButtonClicked() override;

    // Pays the multiple for a played video of this dialog's type while it is open and has not paid.
    void AdEvent(bool played, AdType adType) override;

    // The video's multiple: the parameter "Advertisement_LevelUp", 3 without it.
    static int MultipleFac();

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    // The rolling count-up of the reward label, then the take button's entrance.
    engine::Routine RollCoinTextCo(float duration);
    // "Frame_Out" and "Shadow_Out" play; the completion of "Shadow_Out" closes the form.
    void AnimationClose();
    // GotLevelBonus with adShown, and the analytics of the level (multiple type 3 through the video, else 1).
    void SendEvent(bool adShown);

private:
    void OnAdButtonClick();
    void OnCloseButtonClick();
    // Adds the amount to the saved coins and latches the dialog.
    void Pay(const BigInteger& amount);
    bool CanPay() const { return Available() && !m_Paid; }

    engine::Ref<engine::Text> OldLevel;
    engine::Ref<engine::Text> NewLevel;
    engine::Ref<engine::Button> AdButton;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Text> FacText;
    engine::Ref<engine::Text> RewardText;

    std::string oldFormat;
    std::string newFormat;
    BigInteger reward;
    bool m_Paid = false;
};

}  // namespace Quillory

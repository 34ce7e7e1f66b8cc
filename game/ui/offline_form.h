// OfflineForm: the offline-earnings dialog. The run state's offline check opens it with the coins earned
// while the game was away (a BigInteger) as user data, once the economy calculator found some. It counts
// them up from 0; the player takes them once (CloseButton) or watches a rewarded video for `times` times
// them (AdButton). Either pays into the saved coins, fires CommonEvent GotOfflineBonus and closes with the
// dialog's animation; the close clears Global::OfflineFormShown, so the next absence can open it again.
//
// - Opening: "Shadow_In" and "Frame_In" play; once "Frame_In" has started the reward label waits 0.3 s,
//   counts up over 0.3 s and then "Button_In" on CloseButton introduces the take button. The multiple is
//   the parameter "Advertisement_Offline" (3 without it), read once per opening.
// - One payment per opening: the first payment (take, video or the back key, which takes) latches the
//   dialog until it opens again; after it both buttons do nothing and a video answer is ignored, as is an
//   answer that reaches the dialog while it is closed.
// - Closing: "Frame_Out" and "Shadow_Out" play and the completion of "Shadow_Out" closes the form; on close
//   every tween is rewound.
//
// Template fields (references, all required): "RewardText", "TimesText" (texts), "AdButton", "CloseButton"
// (buttons).
#pragma once

#include <any>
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

class OfflineForm : public UGuiForm, public IAdSource {
public:
    static constexpr const char* TypeName = "Quillory.OfflineForm";
    static constexpr std::string_view VideoPlace = "offline";
    static constexpr float RollSeconds = 0.3f;

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    // Takes the coins once, as the take button does.
    void AndroidBackButtonClicked() override;

    // Pays the multiple for a played video of this dialog's type while it is open and has not paid.
    void AdEvent(bool played, AdType adType) override;

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    // The rolling count-up of the reward label, then the take button's entrance.
    engine::Routine RollCoinTextCo(float duration);
    // "Frame_Out" and "Shadow_Out" play; the completion of "Shadow_Out" closes the form.
    void AnimationClose();
    // GotOfflineBonus, without extra data.
    void SendEvent();

private:
    void OnAdButtonClick();
    void OnCloseButtonClick();
    // Adds the amount to the saved coins and latches the dialog.
    void Pay(const BigInteger& amount);
    bool CanPay() const { return Available() && !m_Paid; }

    engine::Ref<engine::Button> AdButton;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Text> RewardText;
    engine::Ref<engine::Text> TimesText;

    BigInteger coins;
    int times = 0;
    bool m_Paid = false;
};

}  // namespace Quillory

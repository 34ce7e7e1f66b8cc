// RewardDialog: what the level-up and the offline-earnings dialogs share. The dialog counts a coin reward
// up from 0; the player takes it once (CloseButton) or watches a rewarded video for a multiple of it
// (AdButton). Either pays into the saved coins, tells the game (SendEvent) and closes with the dialog's
// animation.
//
// - Opening (OpenReward, from the dialog's OnOpen once it knows the reward and the multiple): "Shadow_In"
//   and "Frame_In" play; once "Frame_In" has started the reward label waits 0.3 s, counts up over 0.3 s and
//   then "Button_In" on CloseButton introduces the take button.
// - One payment per opening: the first payment (take, video or the back key, which takes) latches the
//   dialog until it opens again; after it both buttons do nothing and a video answer is ignored, as is an
//   answer that reaches the dialog while it is closed.
// - Closing: "Frame_Out" and "Shadow_Out" play and the completion of "Shadow_Out" closes the form; on close
//   every tween is rewound.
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

class RewardDialog : public UGuiForm, public IAdSource {
public:
    static constexpr float RollSeconds = 0.3f;

    void OnClose(bool isShutdown, const std::any& userData) override;
    // Takes the reward once, as the take button does.
    void AndroidBackButtonClicked() override;

    // Pays the multiple for a played video of this dialog's type while it is open and has not paid.
    void AdEvent(bool played, AdType adType) override;

protected:
    // The dialog's name in log lines, its video's type and the place its video is reported for.
    RewardDialog(std::string_view dialogName, AdType videoType, std::string_view videoPlace)
        : m_DialogName(dialogName), m_VideoType(videoType), m_VideoPlace(videoPlace) {}

    // Reads the three references every reward dialog needs; a missing one fails the template.
    void ReadRewardFields(const nlohmann::json& fields, engine::PrefabReader& reader);
    // Unlatches the dialog, wires its buttons and starts the opening tweens and the count-up of REWARD.
    void OpenReward(const BigInteger& reward, int multiple);

    // The rolling count-up of the reward label, then the take button's entrance.
    engine::Routine RollCoinTextCo(float duration);
    // "Frame_Out" and "Shadow_Out" play; the completion of "Shadow_Out" closes the form.
    void AnimationClose();
    // Tells the game the reward was paid, through the video or not.
    virtual void SendEvent(bool adShown) = 0;

    engine::Ref<engine::Button> AdButton;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Text> RewardText;

private:
    void OnAdButtonClick();
    void OnCloseButtonClick();
    // Adds the amount to the saved coins and latches the dialog.
    void Pay(const BigInteger& amount);
    bool CanPay() const { return Available() && !m_Paid; }

    const std::string_view m_DialogName;
    const AdType m_VideoType;
    const std::string_view m_VideoPlace;
    BigInteger m_Reward;
    int m_Multiple = 1;
    bool m_Paid = false;
};

}  // namespace Quillory

// The reward dialogs' shared part: the rolling reward, taking it once or its multiple after a video.
#include "game/ui/reward_dialog.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_text.h"
#include "framework/log.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/data/persistent_data_component.h"
#include "game/host/mobile_sdk_component.h"

namespace Quillory {

namespace {

// Rolls a coin reward up on a label and pays it out once, plain or multiplied. A derived dialog
// reads its references with ReadRewardFields, then calls OpenReward, which clears m_Paid and
// stores the amount and the multiple. The take button pays directly, while the video button only
// asks for a video and AdEvent pays when the answer comes. Both paths pass CanPay, then run Pay,
// SendEvent and AnimationClose in that order.
constexpr std::string_view ShadowIn = "Shadow_In";
constexpr std::string_view FrameIn = "Frame_In";
constexpr std::string_view ShadowOut = "Shadow_Out";
constexpr std::string_view FrameOut = "Frame_Out";
constexpr std::string_view ButtonIn = "Button_In";

}  // namespace

void RewardDialog::ReadRewardFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, fmt::format("the {} needs this reference", m_DialogName));
    };
    require("AdButton", AdButton);
    require("CloseButton", CloseButton);
    require("RewardText", RewardText);
}

void RewardDialog::OpenReward(const BigInteger& reward, int multiple) {
    m_Paid = false;
    m_Reward = reward;
    m_Multiple = multiple;

    RewardText->SetText("0");
    engine::GameObject& root = *GetGameObject();
    if (engine::Tween* frameIn = engine::Tween::GetInChildren(root, FrameIn)) {
        // The start callback is set before Restart, so that it is in place when the tween starts.
        // The roll hangs on this callback, so a template without the tween has to start it
        // directly, as below.
        frameIn->SetOnStart([this] { StartRoutine(RollCoinTextCo(RollSeconds)); });
        frameIn->Restart();
    } else {
        framework::Log::Warning("The {0} '{1}' has no tween '{2}'; the reward counts up at once.", m_DialogName, Name(),
                                FrameIn);
        StartRoutine(RollCoinTextCo(RollSeconds));
    }
    engine::Tween::RestartInChildren(root, ShadowIn);

    AdButton->onClick.RemoveAllListeners();
    AdButton->onClick.AddListener(this, &RewardDialog::OnAdButtonClick);
    CloseButton->onClick.RemoveAllListeners();
    CloseButton->onClick.AddListener(this, &RewardDialog::OnCloseButtonClick);
}

void RewardDialog::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    engine::Tween::RewindAll(*GetGameObject());
}

void RewardDialog::AndroidBackButtonClicked() { OnCloseButtonClick(); }

// Pays nothing and does not latch the dialog: until AdEvent brings a played video, the player can
// still take the plain reward.
void RewardDialog::OnAdButtonClick() {
    if (!CanPay()) return;
    PlaySound(Constant::Sound::ButtonTap);
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK()) {
        sdk->ShowRewardVideo(this, m_VideoType);
        sdk->SendEvent_RewardAd(std::string(m_VideoPlace), GameEntry::PersistentData()->GetPlayerLevel());
    }
}

void RewardDialog::OnCloseButtonClick() {
    if (!CanPay()) return;
    PlaySound(Constant::Sound::ButtonTap);
    Pay(m_Reward);
    SendEvent(false);
    AnimationClose();
}

// With a reward of 200 and a multiple of 3, a played video pays 600. A video that was not played
// through changes nothing, so both buttons keep working.
void RewardDialog::AdEvent(bool played, AdType adType) {
    if (adType != m_VideoType || !played || !CanPay()) return;
    Pay(m_Reward * m_Multiple);
    SendEvent(true);
    AnimationClose();
}

void RewardDialog::Pay(const BigInteger& amount) {
    // The latch is set before anything else, so from here on CanPay refuses a second payment until
    // OpenReward clears it.
    m_Paid = true;
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    PlaySound(Constant::Sound::GotCoin);
    saveData.AddCoinCount(amount);
}

engine::Routine RewardDialog::RollCoinTextCo(float duration) {
    co_await engine::WaitSeconds(0.3f);
    for (float t = 0.0f; t < duration;) {
        t += engine::Time::DeltaTime();
        // The share is a whole percent, clamped because the last frame can carry t past the
        // duration. Halfway through, a reward of 250 shows 250 * 50 / 100 = 125. Multiplying first
        // matters for small rewards, which a division by 100 up front would cut to 0.
        const int percent = static_cast<int>(std::clamp(t / duration, 0.0f, 1.0f) * 100.0f);
        RewardText->SetText((m_Reward * percent / 100).CustomString());
        co_await engine::EndOfFrame();
    }
    RewardText->SetText(m_Reward.CustomString());
    if (engine::Tween::PlayById(*CloseButton->GetGameObject(), ButtonIn) == 0)
        framework::Log::Warning("The {0} '{1}': its take button has no tween '{2}'.", m_DialogName, Name(), ButtonIn);
}

// Has no latch of its own; the callers above reach it only after Pay has set m_Paid. Only
// "Shadow_Out" decides when the form closes, so without it the form closes at once and "Frame_Out"
// is not played.
void RewardDialog::AnimationClose() {
    engine::GameObject& root = *GetGameObject();
    engine::Tween* shadowOut = engine::Tween::GetInChildren(root, ShadowOut);
    if (shadowOut == nullptr) {
        framework::Log::Warning("The {0} '{1}' has no tween '{2}'; it closes at once.", m_DialogName, Name(),
                                ShadowOut);
        Close();
        return;
    }
    shadowOut->SetOnComplete([this] { Close(); });
    engine::Tween::RestartInChildren(root, FrameOut);
    shadowOut->Restart();
}

}  // namespace Quillory

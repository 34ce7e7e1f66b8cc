// The offline-earnings dialog: the rolling reward, taking it once or its multiple after a video.
#include "game/ui/offline_form.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/data/dr_param.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/host/mobile_sdk_component.h"

namespace Quillory {

namespace {

constexpr std::string_view ShadowIn = "Shadow_In";
constexpr std::string_view FrameIn = "Frame_In";
constexpr std::string_view ShadowOut = "Shadow_Out";
constexpr std::string_view FrameOut = "Frame_Out";
constexpr std::string_view ButtonIn = "Button_In";

}  // namespace

void OfflineForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"AdButton", "CloseButton", "RewardText", "TimesText"};
    engine::RejectUnknownFields(fields, {kFields});
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the offline-earnings dialog needs this reference");
    };
    require("AdButton", AdButton);
    require("CloseButton", CloseButton);
    require("RewardText", RewardText);
    require("TimesText", TimesText);
}

void OfflineForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    m_Paid = false;

    RewardText->SetText("0");
    engine::GameObject& root = *GetGameObject();
    if (engine::Tween* frameIn = engine::Tween::GetInChildren(root, FrameIn)) {
        frameIn->SetOnStart([this] { StartRoutine(RollCoinTextCo(RollSeconds)); });
        frameIn->Restart();
    } else {
        framework::Log::Warning("Offline-earnings dialog '{0}' has no tween '{1}'; the reward counts up at once.",
                                Name(), FrameIn);
        StartRoutine(RollCoinTextCo(RollSeconds));
    }
    if (engine::Tween* shadowIn = engine::Tween::GetInChildren(root, ShadowIn)) shadowIn->Restart();

    if (const auto* reward = std::any_cast<BigInteger>(&userData)) {
        coins = *reward;
    } else {
        framework::Log::Error(
            "Offline-earnings dialog: its user data is not the reward (a BigInteger); the "
            "reward is 0.");
        coins = 0;
    }

    AdButton->onClick.RemoveAllListeners();
    AdButton->onClick.AddListener(this, &OfflineForm::OnAdButtonClick);
    CloseButton->onClick.RemoveAllListeners();
    CloseButton->onClick.AddListener(this, &OfflineForm::OnCloseButtonClick);
    times = DRParam::AdvertisementOffline();
    TimesText->SetText(fmt::format("x{}", times));
}

void OfflineForm::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    engine::Tween::RewindAll(*GetGameObject());
    Global::SetOfflineFormShown(false);
}

void OfflineForm::AndroidBackButtonClicked() { OnCloseButtonClick(); }

void OfflineForm::OnAdButtonClick() {
    if (!CanPay()) return;
    PlaySound(Constant::Sound::ButtonTap);
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK()) {
        sdk->ShowRewardVideo(this, AdType::Offline);
        sdk->SendEvent_RewardAd(std::string(VideoPlace), GameEntry::PersistentData()->GetPlayerLevel());
    }
}

void OfflineForm::OnCloseButtonClick() {
    if (!CanPay()) return;
    PlaySound(Constant::Sound::ButtonTap);
    Pay(coins);
    SendEvent();
    AnimationClose();
}

void OfflineForm::AdEvent(bool played, AdType adType) {
    if (adType != AdType::Offline || !played || !CanPay()) return;
    Pay(coins * times);
    SendEvent();
    AnimationClose();
}

void OfflineForm::Pay(const BigInteger& amount) {
    m_Paid = true;
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    const BigInteger saved = saveData.GetCoinCount();
    PlaySound(Constant::Sound::GotCoin);
    saveData.SetCoinCount(amount + saved);
}

void OfflineForm::SendEvent() {
    auto* e = framework::ReferencePool::Acquire<CommonEvent>();
    e->EventType = CommonEventType::GotOfflineBonus;
    e->ExtraData.reset();
    GameEntry::Event()->Fire(this, e);
}

engine::Routine OfflineForm::RollCoinTextCo(float duration) {
    co_await engine::WaitSeconds(0.3f);
    for (float t = 0.0f; t < duration;) {
        t += engine::Time::DeltaTime();
        const int percent = static_cast<int>(std::clamp(t / duration, 0.0f, 1.0f) * 100.0f);
        RewardText->SetText((coins * percent / 100).CustomString());
        co_await engine::EndOfFrame();
    }
    RewardText->SetText(coins.CustomString());
    if (engine::Tween::PlayById(*CloseButton->GetGameObject(), ButtonIn) == 0)
        framework::Log::Warning("Offline-earnings dialog '{0}': its take button has no tween '{1}'.", Name(), ButtonIn);
}

void OfflineForm::AnimationClose() {
    engine::GameObject& root = *GetGameObject();
    engine::Tween* shadowOut = engine::Tween::GetInChildren(root, ShadowOut);
    if (shadowOut == nullptr) {
        framework::Log::Warning("Offline-earnings dialog '{0}' has no tween '{1}'; it closes at once.", Name(),
                                ShadowOut);
        Close();
        return;
    }
    shadowOut->SetOnComplete([this] { Close(); });
    if (engine::Tween* frameOut = engine::Tween::GetInChildren(root, FrameOut)) frameOut->Restart();
    shadowOut->Restart();
}

}  // namespace Quillory

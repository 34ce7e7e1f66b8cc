// The level-up dialog: the level labels, the rolling reward, taking it once or its multiple after a video.
#include "game/ui/level_up_form.h"

#include <algorithm>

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
#include "game/data/dr_shop.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/host/mobile_sdk_component.h"

namespace Quillory {

namespace {

constexpr std::string_view ShadowIn = "Shadow_In";
constexpr std::string_view FrameIn = "Frame_In";
constexpr std::string_view ShadowOut = "Shadow_Out";
constexpr std::string_view FrameOut = "Frame_Out";
constexpr std::string_view ButtonIn = "Button_In";
constexpr int AdMultipleType = 3;
constexpr int TakeMultipleType = 1;

}  // namespace

void LevelUpForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"OldLevel",    "NewLevel", "AdButton",
                                                   "CloseButton", "FacText",  "RewardText"};
    engine::RejectUnknownFields(fields, {kFields});
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the level-up dialog needs this reference");
    };
    require("OldLevel", OldLevel);
    require("NewLevel", NewLevel);
    require("AdButton", AdButton);
    require("CloseButton", CloseButton);
    require("FacText", FacText);
    require("RewardText", RewardText);
}

void LevelUpForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    PlaySound(Constant::Sound::LevelUp);
    m_Paid = false;

    RewardText->SetText("0");
    engine::GameObject& root = *GetGameObject();
    if (engine::Tween* frameIn = engine::Tween::GetInChildren(root, FrameIn)) {
        frameIn->SetOnStart([this] { StartRoutine(RollCoinTextCo(RollSeconds)); });
        frameIn->Restart();
    } else {
        framework::Log::Warning("Level-up dialog '{0}' has no tween '{1}'; the reward counts up at once.", Name(),
                                FrameIn);
        StartRoutine(RollCoinTextCo(RollSeconds));
    }
    if (engine::Tween* shadowIn = engine::Tween::GetInChildren(root, ShadowIn)) shadowIn->Restart();

    oldFormat = OldLevel->GetText();
    newFormat = NewLevel->GetText();
    const int level = GameEntry::PersistentData()->GetPlayerLevel();
    OldLevel->SetText(LocalizeFormatHelper::FormatValue(oldFormat, level - 1));
    NewLevel->SetText(LocalizeFormatHelper::FormatValue(newFormat, level));
    const auto* table = Table<DRPlayerLevel>();
    if (const DRPlayerLevel* row = table ? table->GetDataRow(level) : nullptr) {
        reward = row->Reward();
    } else {
        framework::Log::Error(
            "Level-up dialog: player level '{0}' has no row in the table PlayerLevel; the "
            "reward is 0.",
            level);
        reward = 0;
    }

    AdButton->onClick.RemoveAllListeners();
    AdButton->onClick.AddListener(this, &LevelUpForm::OnAdButtonClick);
    CloseButton->onClick.RemoveAllListeners();
    CloseButton->onClick.AddListener(this, &LevelUpForm::OnCloseButtonClick);
    FacText->SetText(fmt::format("x{}", MultipleFac()));
}

void LevelUpForm::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    engine::Tween::RewindAll(*GetGameObject());
    OldLevel->SetText(oldFormat);
    NewLevel->SetText(newFormat);
}

void LevelUpForm::AndroidBackButtonClicked() { OnCloseButtonClick(); }

int LevelUpForm::MultipleFac() { return DRParam::AdvertisementLevelUp(); }

void LevelUpForm::OnAdButtonClick() {
    if (!CanPay()) return;
    PlaySound(Constant::Sound::ButtonTap);
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK()) {
        sdk->ShowRewardVideo(this, AdType::LevelUp);
        sdk->SendEvent_RewardAd(std::string(VideoPlace), GameEntry::PersistentData()->GetPlayerLevel());
    }
}

void LevelUpForm::OnCloseButtonClick() {
    if (!CanPay()) return;
    PlaySound(Constant::Sound::ButtonTap);
    Pay(reward);
    SendEvent(false);
    AnimationClose();
}

void LevelUpForm::AdEvent(bool played, AdType adType) {
    if (adType != AdType::LevelUp || !played || !CanPay()) return;
    Pay(reward * MultipleFac());
    SendEvent(true);
    AnimationClose();
}

void LevelUpForm::Pay(const BigInteger& amount) {
    m_Paid = true;
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    const BigInteger coins = saveData.GetCoinCount();
    PlaySound(Constant::Sound::GotCoin);
    saveData.SetCoinCount(amount + coins);
}

void LevelUpForm::SendEvent(bool adShown) {
    auto* e = framework::ReferencePool::Acquire<CommonEvent>();
    e->EventType = CommonEventType::GotLevelBonus;
    e->ExtraData = adShown;
    GameEntry::Event()->Fire(this, e);
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK())
        sdk->SendEvent_PlayerLevelUp(GameEntry::PersistentData()->GetPlayerLevel(),
                                     adShown ? AdMultipleType : TakeMultipleType);
}

engine::Routine LevelUpForm::RollCoinTextCo(float duration) {
    co_await engine::WaitSeconds(0.3f);
    for (float t = 0.0f; t < duration;) {
        t += engine::Time::DeltaTime();
        const int percent = static_cast<int>(std::clamp(t / duration, 0.0f, 1.0f) * 100.0f);
        RewardText->SetText((reward * percent / 100).CustomString());
        co_await engine::EndOfFrame();
    }
    RewardText->SetText(reward.CustomString());
    if (engine::Tween::PlayById(*CloseButton->GetGameObject(), ButtonIn) == 0)
        framework::Log::Warning("Level-up dialog '{0}': its take button has no tween '{1}'.", Name(), ButtonIn);
}

void LevelUpForm::AnimationClose() {
    engine::GameObject& root = *GetGameObject();
    engine::Tween* shadowOut = engine::Tween::GetInChildren(root, ShadowOut);
    if (shadowOut == nullptr) {
        framework::Log::Warning("Level-up dialog '{0}' has no tween '{1}'; it closes at once.", Name(), ShadowOut);
        Close();
        return;
    }
    shadowOut->SetOnComplete([this] { Close(); });
    if (engine::Tween* frameOut = engine::Tween::GetInChildren(root, FrameOut)) frameOut->Restart();
    shadowOut->Restart();
}

}  // namespace Quillory

// The ad-earnings dialog: the boost's time left and its countdown, the tutorial's free first boost, and the
// seconds a played video adds.
#include "game/ui/ad_earning_form.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/pair.h"
#include "game/data/achievement_events.h"
#include "game/data/ad_earning_event.h"
#include "game/data/dr_param.h"
#include "game/data/persistent_data_component.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/countdown_text.h"
#include "game/ui/guide_instance.h"

namespace Quillory {

namespace {

// Shows how long the saved boost still runs and extends it, free during the tutorial and otherwise
// after a played video. The saved duration and start time are the source of truth: each extension
// is saved first, then UpdateUI reads it back and starts a new countdown. A video runs from
// OnAdButtonClick to AdEvent, with m_VideoPending marking that a result is awaited. Closing sets
// m_Closing, which blocks further taps while the closing tween plays.
constexpr std::string_view ShadowIn = "Shadow_In";
constexpr std::string_view ShadowOut = "Shadow_Out";
constexpr std::string_view FrameOut = "Frame_Out";

void SetChildActive(engine::Button& button, std::string_view child, bool active) {
    if (engine::Transform* node = button.GetTransform()->Find(child)) node->GetGameObject()->SetActive(active);
}

// The seconds the saved boost has left; none when it is not running.
std::optional<int> SecondsLeft() {
    // The saved pair holds the duration in seconds and the time it was set; a missing pair or
    // other types count as no boost. With 600 seconds set 90.7 seconds ago, the elapsed time is
    // cut to 90 and 510 are left. At 600 elapsed seconds the result is none, not 0.
    const std::shared_ptr<ObjectPair> boost = GameEntry::PersistentData()->GetAdEarning();
    if (boost == nullptr) return std::nullopt;
    const int* duration = std::any_cast<int>(&boost->First());
    const auto* setAt = std::any_cast<engine::DateTime>(&boost->Second());
    if (duration == nullptr || setAt == nullptr) return std::nullopt;
    const double elapsed = (engine::Clock::Now() - *setAt).TotalSeconds();
    if (elapsed >= *duration) return std::nullopt;
    // A set time ahead of the clock (the clock was turned back) counts no time as passed.
    return *duration - static_cast<int>(std::max(elapsed, 0.0));
}

}  // namespace

void AdEarningForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    // Each name here needs its require call below, and the other way round, or a template's key is
    // either ignored or rejected.
    static constexpr std::string_view kFields[] = {"Slider", "CounterDownText", "AdButton", "AddTimeText",
                                                   "CloseButton"};
    engine::RejectUnknownFields(fields, {kFields});
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the ad-earnings dialog needs this reference");
    };
    require("Slider", Slider);
    require("CounterDownText", CounterDownText);
    require("AdButton", AdButton);
    require("AddTimeText", AddTimeText);
    require("CloseButton", CloseButton);
}

void AdEarningForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // The flags are cleared on every opening, so that a video, free boost or closing from an
    // earlier one does not carry over.
    m_VideoPending = false;
    m_FreeGranted = false;
    m_Closing = false;
    m_CounterDown = {};

    if (engine::Tween* shadowIn = engine::Tween::GetInChildren(*GetGameObject(), ShadowIn)) {
        // The guide hears of the opening once the shadow tween has ended, unless the player is
        // already closing the dialog. Without that tween it is told at once, so the guide does not
        // wait in vain.
        shadowIn->SetOnComplete([this] {
            if (!m_Closing) FireGuideEvent(GuideEventType::AdFormOpen);
        });
        shadowIn->Restart();
    } else {
        framework::Log::Warning("Ad-earnings dialog '{0}' has no tween '{1}'.", Name(), ShadowIn);
        FireGuideEvent(GuideEventType::AdFormOpen);
    }
    CloseButton->onClick.RemoveAllListeners();
    CloseButton->onClick.AddListener(this, &AdEarningForm::OnCloseButtonClick);

    const std::optional<int> add = DRParam::AdvertisementMultipleAdd();
    const std::optional<int> max = DRParam::AdvertisementMultipleMax();
    // Both values must be present and positive. Otherwise both become 0, which makes
    // OnAdButtonClick return early and keeps ShowLeft from dividing by zero.
    m_HasParams = add && max && *add > 0 && *max > 0;
    mAddSeconds = m_HasParams ? *add : 0;
    mMaxAddSec = m_HasParams ? *max : 0;
    if (!m_HasParams)
        framework::Log::Error(
            "Ad-earnings dialog: the parameters 'Advertisement_Multiple_Add' and 'Advertisement_Multiple_Max' "
            "must both be above 0; the video button does nothing.");
    AddTimeText->SetText(
        LocalizeFormatHelper::FormatValue(LocalizeFormatHelper::GetLocalizedString("Income_Des"), mAddSeconds));

    RefreshGuideUI(false);
    // Comes after the parameters are read, because the bar is scaled by mMaxAddSec.
    UpdateUI();

    AdButton->onClick.RemoveAllListeners();
    AdButton->onClick.AddListener(this, &AdEarningForm::OnAdButtonClick);
}

void AdEarningForm::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    engine::Tween::RewindAll(*GetGameObject());
    // A video result that arrives after closing is then dropped by AdEvent.
    m_VideoPending = false;
}

void AdEarningForm::AndroidBackButtonClicked() { OnCloseButtonClick(); }

bool AdEarningForm::UnderEarning() { return SecondsLeft().has_value(); }

// m_FreeGranted covers the time between the free boost and the guide recording its step, so a
// second tap in the same opening leads to a video.
bool AdEarningForm::TutorialPassed() const {
    return m_FreeGranted || GuideInstance::Instance().HasPassGuide(GuideStepEnum::PlayerToAd);
}

void AdEarningForm::OnAdButtonClick() {
    if (!Available() || m_Closing || !m_HasParams) return;
    PlaySound(Constant::Sound::ButtonTap);
    if (TutorialPassed()) {
        if (MobileSDKComponent* sdk = GameEntry::MobileSDK()) {
            // Set before the call, so that a result reported while ShowRewardVideo is still
            // running is accepted.
            m_VideoPending = true;
            sdk->ShowRewardVideo(this, AdType::AdEarning);
        }
        return;
    }
    // The tutorial's first boost comes free; its AdEarningEvent completes the step.
    m_FreeGranted = true;
    RefreshGuideUI(true);
    ExtendBoost();
}

void AdEarningForm::AdEvent(bool played, AdType adType) {
    if (adType != AdType::AdEarning || !Available() || !m_VideoPending) return;
    // Cleared before anything is granted: a result reported twice extends the boost once, and an
    // unplayed video ends the wait without a reward.
    m_VideoPending = false;
    if (!played) return;
    MobileSDKComponent* sdk = GameEntry::MobileSDK();
    // Asked before ExtendBoost, as it reports whether a boost was already running; afterwards the
    // new one would count.
    if (sdk) sdk->SendEvent_EarningAd(UnderEarning() ? 1 : 0);
    ExtendBoost();
    auto* added = framework::ReferencePool::Acquire<AchievementSystemEvent>();
    added->Type = AchievementEventType::EarningAdded;
    // Whole minutes by integer division: 1800 seconds give 30, and 90 give 1.
    added->Data = Pair<int, int>(BoostMultiple, mAddSeconds / 60);
    GameEntry::Event()->Fire(this, added);
    if (sdk) sdk->SendEvent_RewardAd(std::string(VideoPlace), GameEntry::PersistentData()->GetPlayerLevel());
}

// Saving comes first, because UpdateUI reads the time left from the saved data and the event
// announces a boost that is already stored.
void AdEarningForm::ExtendBoost() {
    GameEntry::PersistentData()->SetAdEarning(mAddSeconds, mMaxAddSec);
    UpdateUI();
    GameEntry::Event()->Fire(this, framework::ReferencePool::Acquire<AdEarningEvent>());
}

void AdEarningForm::UpdateUI() {
    // The old countdown is stopped first; otherwise two routines would write to the same text and
    // bar in turn.
    StopRoutine(m_CounterDown);
    m_CounterDown = {};
    if (const std::optional<int> left = SecondsLeft()) {
        m_CounterDown = StartRoutine(CounterDownCo(*left));
        return;
    }
    ShowLeft(0);
}

// With force the button shows its video face without asking TutorialPassed.
void AdEarningForm::RefreshGuideUI(bool force) {
    const bool passed = force || TutorialPassed();
    SetChildActive(*AdButton, GuideTextNode, !passed);
    SetChildActive(*AdButton, VideoFaceNode, passed);
}

// Started with 3, it shows 3, 2 and 1 a second apart, then 0. It counts on its own and does not
// read the saved boost again; a changed boost needs UpdateUI.
engine::Routine AdEarningForm::CounterDownCo(int duration) {
    for (int n = duration; n > 0; --n) {
        ShowLeft(n);
        co_await engine::WaitSeconds(1.0f);
    }
    ShowLeft(0);
}

// With a cap of 3600, 900 seconds fill a quarter of the bar; more than the cap still shows as
// full.
void AdEarningForm::ShowLeft(int seconds) {
    // The bar is the share of the cap still to run; the text minutes and seconds (minutes past 99 widen it).
    Slider->SetValue(mMaxAddSec > 0 ? std::min(1.0f, static_cast<float>(seconds) / mMaxAddSec) : 0.0f);
    CounterDownText->SetText(CountdownText::Format(seconds));
}

void AdEarningForm::OnCloseButtonClick() {
    if (!Available() || m_Closing) return;
    PlaySound(Constant::Sound::ButtonTap);
    FireGuideEvent(GuideEventType::AdFormClose);
    AnimateClose();
}

void AdEarningForm::AnimateClose() {
    // Set before the tweens start, so that a second tap on either button is ignored and a late
    // opening tween no longer reports AdFormOpen.
    m_Closing = true;
    engine::GameObject& root = *GetGameObject();
    engine::Tween* shadowOut = engine::Tween::GetInChildren(root, ShadowOut);
    if (shadowOut == nullptr) {
        framework::Log::Warning("Ad-earnings dialog '{0}' has no tween '{1}'; it closes at once.", Name(), ShadowOut);
        Close();
        return;
    }
    shadowOut->SetOnComplete([this] {
        // The dialog may have been closed by other means while the tween played, so it is checked
        // again here.
        if (Available()) Close();
    });
    engine::Tween::RestartInChildren(root, FrameOut);
    shadowOut->Restart();
}

void AdEarningForm::FireGuideEvent(GuideEventType type) {
    auto* e = framework::ReferencePool::Acquire<SendToGuideSystemEvent>();
    e->Type = type;
    // Every field is set because the event object comes from a pool and may carry values from an
    // earlier use; hence also the reset of Data below.
    e->Count = BigInteger();
    if (type == GuideEventType::AdFormOpen)
        e->Data = static_cast<UGuiForm*>(this);
    else
        e->Data.reset();
    GameEntry::Event()->Fire(this, e);
}

}  // namespace Quillory

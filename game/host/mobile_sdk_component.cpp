// Calls to the host, the host's callbacks, rewarded-video routing, purchases, restores and pauses.
#include "game/host/mobile_sdk_component.h"

#include <charconv>
#include <variant>

#include <fmt/format.h>

#include "framework/base_component.h"
#include "framework/event_pool.h"
#include "framework/localization_component.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/host/host_events.h"
#include "game/host/purchase_data.h"

namespace Quillory {

namespace {

// The dictionary text of the key, or the key itself when there is none (or no localization service).
std::string LocalizedOrKey(const std::string& key) {
    // The service is checked first, so the lookup helper is not called without one.
    return GameEntry::Localization() ? LocalizeFormatHelper::GetLocalizedString(key) : key;
}

// Packs four texts into one argument, split by "||" and told apart only by position. With no
// localization service it reads "Push_FreeGems||Push_2Hours||Push_24Hours||Push_48Hours".
std::string PushMessageText() {
    return fmt::format("{}||{}||{}||{}", LocalizedOrKey("Push_FreeGems"), LocalizedOrKey("Push_2Hours"),
                       LocalizedOrKey("Push_24Hours"), LocalizedOrKey("Push_48Hours"));
}

}  // namespace

// Both saved pointers are compared with the current instance before use, since the application or
// player class may have been replaced or be gone by now. The frame hook captures this object and
// is removed only here, not in Shutdown.
MobileSDKComponent::~MobileSDKComponent() {
    if (m_Application && engine::Application::Current() == m_Application) m_Application->RemoveHook(m_EndOfFrameHook);
    if (m_HostPlayerClass && framework::HostPlayerClass::Installed() == m_HostPlayerClass)
        m_HostPlayerClass->SetReceiver(nullptr);
}

// The receiver is set before the host is greeted, so a callback made in reply already arrives
// here. The hook id and the subscription flag keep a second call from adding either one twice.
void MobileSDKComponent::InitAndroidSDK() {
    m_HostPlayerClass = framework::HostPlayerClass::Installed();
    if (m_HostPlayerClass) m_HostPlayerClass->SetReceiver(this);
    m_Application = engine::Application::Current();
    if (m_Application && m_EndOfFrameHook == 0) {
        m_EndOfFrameHook = m_Application->AddHook(engine::FrameStep::EndOfFrame, [this] {
            // Runs at the end of every frame and acts only after PauseGame has raised the flag.
            // The flag is lowered first, so one request pauses once.
            if (!m_PauseAtEndOfFrame) return;
            m_PauseAtEndOfFrame = false;
            if (GameEntry::Base()) GameEntry::Base()->Pause(this);
        });
    }
    if (GameEntry::Event() && !m_SubscribedToDictionary) {
        GameEntry::Event()->Subscribe(framework::LoadDictionarySuccessEventArgs::EventId(),
                                      {this, &MobileSDKComponent::OnDictionaryLoaded});
        m_SubscribedToDictionary = true;
    }
    CallHost("OnSDKManagerCreated", {""});
    RefreshPushMessageText();
}

void MobileSDKComponent::Shutdown() {
    // The flag limits this to a subscription that was really made, and clearing it afterwards lets
    // a later InitAndroidSDK subscribe again.
    if (m_SubscribedToDictionary && GameEntry::Event())
        GameEntry::Event()->Unsubscribe(framework::LoadDictionarySuccessEventArgs::EventId(),
                                        {this, &MobileSDKComponent::OnDictionaryLoaded});
    m_SubscribedToDictionary = false;
    if (m_HostPlayerClass && framework::HostPlayerClass::Installed() == m_HostPlayerClass)
        m_HostPlayerClass->SetReceiver(nullptr);
    // From here on CallHost does nothing, and the destructor skips its receiver step.
    m_HostPlayerClass = nullptr;
}

// Sends the texts again because the earlier call may have had only bare keys to send.
void MobileSDKComponent::OnDictionaryLoaded(void*, const framework::GameEventArgs&) { RefreshPushMessageText(); }

void MobileSDKComponent::CallHost(const std::string& method, const std::vector<std::string>& arguments) {
    if (!m_HostPlayerClass) return;
    // The activity is asked for on every call and not kept, so a change of activity is followed.
    if (framework::IHostActivity* activity = m_HostPlayerClass->CurrentActivity())
        activity->CallMethod(method, arguments);
}

void MobileSDKComponent::RefreshPushMessageText() { CallHost("SetLocalizedPushMessageText", {PushMessageText()}); }

// The request is stored before the host is called, so an answer given during that call already
// finds it. A null source leaves nothing pending, and its answer is only logged.
void MobileSDKComponent::ShowRewardVideo(IAdSource* source, AdType type) {
    m_AdSource = source;
    m_AdSourceLiveness = source ? source->Liveness() : std::weak_ptr<const int>();
    m_AdType = type;
    CallHost("ShowRewardVideo", {""});
}

void MobileSDKComponent::ShowIntAd() {
    // The time is marked before the call and whether or not a host is there to show the
    // advertisement.
    if (m_Hooks.MarkIntAdShown) m_Hooks.MarkIntAdShown();
    CallHost("ShowInterstitialAD", {});
}

void MobileSDKComponent::SubmitScore(int score) { CallHost("SubmitScore", {std::to_string(score)}); }

void MobileSDKComponent::SendPlayerLevelMessage(const std::string& msg) { CallHost("GotPlayerLevel", {msg}); }

void MobileSDKComponent::BuyProduct(const std::string& productId) { CallHost("BuyProduct", {productId}); }

void MobileSDKComponent::SendCustomEvent(const std::string& eventName, const std::string& jsonString) {
    CallHost("SendCustomEvent", {eventName, jsonString});
}

void MobileSDKComponent::ConsumePurchase(const std::string& purchaseData) {
    CallHost("ConsumePurchase", {purchaseData});
}

void MobileSDKComponent::SetupFreePushTask(std::int64_t t) {
    // Level 3 sends nothing and level 4 does; with no PlayerLevel hook nothing is sent either.
    if (m_Hooks.PlayerLevel && m_Hooks.PlayerLevel() > 3) CallHost("SetupFreePushTask", {std::to_string(t)});
}

void MobileSDKComponent::OnHostMessage(const std::string& method, const std::string& argument) {
    using Handler = void (*)(MobileSDKComponent&, const std::string&);
    // Lambdas without captures convert to plain function pointers, so the table is built once and
    // shared. A new host callback needs a row here; names are compared exactly, including case.
    static const std::pair<std::string_view, Handler> kCallbacks[] = {
        {"OnVideoReady", [](MobileSDKComponent& c, const std::string& a) { c.OnVideoReady(a); }},
        {"OnVideoFailed", [](MobileSDKComponent& c, const std::string& a) { c.OnVideoFailed(a); }},
        {"OnRewardVideoCompleted", [](MobileSDKComponent& c, const std::string& a) { c.OnRewardVideoCompleted(a); }},
        {"OnProductBought", [](MobileSDKComponent& c, const std::string& a) { c.OnProductBought(a); }},
        {"OnBoughtFailed", [](MobileSDKComponent& c, const std::string& a) { c.OnBoughtFailed(a); }},
        {"OnRestoreProduct", [](MobileSDKComponent& c, const std::string& a) { c.OnRestoreProduct(a); }},
        {"BackgroundBonus", [](MobileSDKComponent& c, const std::string& a) { c.BackgroundBonus(a); }},
        {"PauseGame", [](MobileSDKComponent& c, const std::string&) { c.PauseGame(); }},
        {"ResumeGame", [](MobileSDKComponent& c, const std::string&) { c.ResumeGame(); }},
    };
    for (const auto& [name, handler] : kCallbacks) {
        if (name == method) {
            handler(*this, argument);
            return;
        }
    }
    framework::Log::Warning("Host callback '{0}' is unknown; ignored.", method);
}

void MobileSDKComponent::OnVideoReady(const std::string&) { framework::Log::Debug("reward video loaded"); }

// The tip is shown even when no request is pending; only the answer depends on one.
void MobileSDKComponent::OnVideoFailed(const std::string&) {
    if (m_Hooks.ShowTip) m_Hooks.ShowTip("Tips_UnAdvertisement");
    AnswerRewardVideo("OnVideoFailed", false);
}

void MobileSDKComponent::OnRewardVideoCompleted(const std::string&) {
    // Uses the same mark as ShowIntAd, so a completed rewarded video also resets the interstitial
    // time.
    if (m_Hooks.MarkIntAdShown) m_Hooks.MarkIntAdShown();
    AnswerRewardVideo("OnRewardVideoCompleted", true);
}

void MobileSDKComponent::AnswerRewardVideo(const char* callback, bool played) {
    if (!m_AdSource) {
        framework::Log::Warning("Host callback '{0}' came with no rewarded video pending; nothing granted.", callback);
        return;
    }
    IAdSource* source = m_AdSource;
    // The request is cleared before the requester is told, so AdEvent may call ShowRewardVideo
    // again without its new request being wiped, and a repeated callback finds nothing to answer.
    m_AdSource = nullptr;
    // The raw pointer may dangle once the requester is destroyed, so the liveness token has to be
    // tested before the pointer is used.
    if (m_AdSourceLiveness.expired()) {
        framework::Log::Warning(
            "Host callback '{0}' answered a rewarded video whose requester is gone; nothing granted.", callback);
        return;
    }
    source->AdEvent(played, m_AdType);
}

void MobileSDKComponent::OnProductBought(const std::string& purchaseData) {
    auto parsed = PurchaseData::Parse(purchaseData);
    // Parse gives either the record or a text with the cause. An unreadable record is announced as
    // a failed purchase, so listeners still get an answer.
    if (const auto* cause = std::get_if<std::string>(&parsed)) {
        framework::Log::Error("Host callback 'OnProductBought': purchase record refused: {0}.", *cause);
        FireProductBought(false, "Purchase record refused: " + *cause + ".");
        return;
    }
    framework::Log::Info("Host callback 'OnProductBought': product '{0}' bought.",
                         std::get<PurchaseData>(parsed).productId);
    // The original text is passed on, not the parsed record, because listeners such as
    // GiftPurchase::BoughtBy parse it themselves.
    FireProductBought(true, purchaseData);
}

void MobileSDKComponent::OnBoughtFailed(const std::string& msg) {
    framework::Log::Info("Host callback 'OnBoughtFailed': the purchase failed.");
    FireProductBought(false, msg);
}

void MobileSDKComponent::FireProductBought(bool success, std::string eventData) {
    // Checked before a record is taken from the pool, so none is acquired without an event service
    // to hand it to.
    if (!GameEntry::Event()) return;
    auto* record = framework::ReferencePool::Acquire<ProductBoughtArgs>();
    record->EventData = std::move(eventData);
    record->Success = success;
    GameEntry::Event()->Fire(this, record);
}

void MobileSDKComponent::OnRestoreProduct(const std::string& productId) {
    if (productId.empty()) {
        framework::Log::Error("Host callback 'OnRestoreProduct': the product id is empty; nothing restored.");
        return;
    }
    auto set = [this](RestoredFlag flag) {
        if (m_Hooks.SetRestoredFlag) m_Hooks.SetRestoredFlag(flag);
    };
    // The full gift also includes the removal of advertisements, so it sets two flags and counts
    // toward the achievement. An id that matches no branch sets no flag, but the event below is
    // still fired for it.
    if (productId == Constant::ProductId::NPGiftPId) {
        set(RestoredFlag::NewPlayerGift);
        set(RestoredFlag::NoAdvertisement);
        if (m_Hooks.CountFreshGift) m_Hooks.CountFreshGift();
    } else if (productId == Constant::ProductId::NoAdPid) {
        set(RestoredFlag::NoAdvertisement);
    } else if (productId == Constant::ProductId::LobbyPId) {
        set(RestoredFlag::LobbyManager);
    } else if (productId == Constant::ProductId::DutyPId) {
        set(RestoredFlag::DutyManager);
    }
    if (!GameEntry::Event()) return;
    auto* record = framework::ReferencePool::Acquire<ProductRestoreArgs>();
    record->ProductId = productId;
    GameEntry::Event()->Fire(this, record);
}

void MobileSDKComponent::BackgroundBonus(const std::string& interval) {
    int seconds = 0;
    const char* end = interval.data() + interval.size();
    // The whole text must be a number: "120" gives 120, while "12a" stops early, "+5" and " 5" do
    // not start with a digit or minus, and "3000000000" is out of range; all of those are refused.
    const auto [stop, error] = std::from_chars(interval.data(), end, seconds);
    if (interval.empty() || error != std::errc() || stop != end) {
        framework::Log::Error("Host callback 'BackgroundBonus': '{0}' is not a 32-bit integer; ignored.", interval);
        return;
    }
    // Zero and negative values are valid integers but no absence, so they are dropped without a
    // log.
    if (seconds > 0 && m_Hooks.CheckOfflineReward) m_Hooks.CheckOfflineReward(seconds);
}

void MobileSDKComponent::PauseGame() { m_PauseAtEndOfFrame = true; }

void MobileSDKComponent::ResumeGame() {
    // Cancels a pause still waiting for the end of the frame; otherwise a pause and resume within
    // one frame would leave the game paused.
    m_PauseAtEndOfFrame = false;
    if (GameEntry::Base()) GameEntry::Base()->Resume(this);
}

}  // namespace Quillory

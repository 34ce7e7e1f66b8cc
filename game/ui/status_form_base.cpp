// The status bar: its labels, the count-ups, the reward effects and the income while the dialog is open.
#include "game/ui/status_form_base.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/particle_system.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/time.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/asset_utility.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/game_events.h"
#include "game/core/item_resource_helper.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/data/persistent_data_component.h"
#include "game/ui/par_move.h"
#include "game/ui/ui_extension.h"

namespace Quillory {

namespace {

// Keeps the bar's labels in step with the saved totals and adds the show around a change:
// count-up, particles, sound and icon tween. OnOpen fills the labels, subscribes to the income and
// requests the effects; OnClose undoes the last two. AddCoins and AddDiamond take the old total
// from the save and hand it with the difference to a routine that only writes the label. Effects
// are placed and played in separate calls, which share tagTransform and pick a free slot each
// time.
engine::Image* IconBelow(const engine::Text* label) {
    return label ? label->GetComponentInChildren<engine::Image>(true) : nullptr;
}

}  // namespace

void StatusFormBase::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    engine::RejectUnknownFields(fields, {kStatusBarFields});
    ReadStatusBarFields(fields, reader);
}

void StatusFormBase::ReadStatusBarFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    // The results are not tested here, unlike in the shop items, so the code that uses these
    // references has to allow for null.
    reader.ReadRef(fields, "CloseButton", CloseButton);
    reader.ReadRef(fields, "CoinText", CoinText);
    reader.ReadRef(fields, "DiamondText", DiamondText);
    reader.ReadRef(fields, "LevelTitleText", LevelTitleText);
}

engine::Image* StatusFormBase::CoinIcon() const { return IconBelow(CoinText.Get()); }

engine::Image* StatusFormBase::DiamondIcon() const { return IconBelow(DiamondText.Get()); }

void StatusFormBase::OnInit(const std::any& userData) {
    IPxLayout::OnInit(userData);
    // Added here and not in OnOpen, where each opening would add another listener and one tap
    // would close repeatedly.
    if (CloseButton) CloseButton->onClick.AddListener(this, &StatusFormBase::OnCloseButtonClick);
}

void StatusFormBase::OnCloseButtonClick() {
    PlaySound(Constant::Sound::ButtonTap);
    Close();
}

void StatusFormBase::OnOpen(const std::any& userData) {
    IPxLayout::OnOpen(userData);
    InitStatusBarText();
    if (framework::EventPool* events = GameEntry::Event())
        events->Subscribe(BurgerOutEvent::EventId(), {this, &StatusFormBase::OnBurgerOut});
    // The slots are emptied and the opening counted before the requests, because LoadEffects
    // captures the number and its callback fills the slots.
    coinEffects = {};
    diamondEffects = {};
    ++m_Openings;
    LoadEffects(CoinEffectName, &StatusFormBase::coinEffects);
    LoadEffects(DiamondEffectName, &StatusFormBase::diamondEffects);
}

void StatusFormBase::OnClose(bool isShutdown, const std::any& userData) {
    IPxLayout::OnClose(isShutdown, userData);
    for (EffectSlots* slots : {&coinEffects, &diamondEffects})
        for (engine::Ref<engine::GameObject>& effect : *slots) {
            if (effect) engine::Destroy(effect.Get());
            effect.Reset();
        }
    // The target and method must be the same pair that OnOpen subscribed.
    if (framework::EventPool* events = GameEntry::Event())
        events->Unsubscribe(BurgerOutEvent::EventId(), {this, &StatusFormBase::OnBurgerOut});
}

void StatusFormBase::LoadEffects(std::string_view effectName, EffectSlots StatusFormBase::*slots) {
    const engine::Ref<StatusFormBase> self = this;
    const int opening = m_Openings;
    const std::string path = AssetUtility::GetEffectAssets(effectName);
    ItemResourceHelper::SharedInstance().LoadPrefab(
        path,
        [self, opening, slots, path](std::shared_ptr<const engine::Prefab> prefab) {
            StatusFormBase* form = self.Get();
            // If the form closes and opens again before the template arrives, opening is 1 but
            // m_Openings is 2, and the first callback gives up. Otherwise both callbacks would
            // fill the same slots, and the first three instances would be lost to OnClose, which
            // destroys only what the slots hold.
            if (form == nullptr || form->m_Openings != opening || !form->Available() || prefab == nullptr) return;
            for (engine::Ref<engine::GameObject>& slot : form->*slots) {
                engine::Result<engine::GameObject*> made = engine::Instantiate(*prefab, form->GetTransform());
                if (!made.Ok()) {
                    framework::Log::Error("Reward effect '{0}' can not be made: {1}", path, made.Error());
                    // Slots not yet filled stay empty, and the Pick methods skip them.
                    return;
                }
                slot = made.Value();
            }
        },
        [path](const std::string& errorMessage) {
            framework::Log::Error("Reward effect '{0}' can not be loaded: {1}", path, errorMessage);
        });
}

void StatusFormBase::OnBurgerOut(void* /*sender*/, const framework::GameEventArgs& e) {
    // The event's coins are already in the save, so only the label has to catch up.
    AddCoins(static_cast<const BurgerOutEvent&>(e).AddedCoin, true);
}

void StatusFormBase::InitStatusBarText() {
    PersistentDataComponent* save = GameEntry::PersistentData();
    if (save == nullptr) return;
    if (LevelTitleText)
        LevelTitleText->SetText(LocalizeFormatHelper::FormatValue(
            LocalizeFormatHelper::GetLocalizedString("Level_Level"), save->GetPlayerLevel()));
    if (CoinText) CoinText->SetText(save->GetCoinCount().CustomString());
    UpdateDiamondText();
}

void StatusFormBase::UpdateDiamondText() {
    PersistentDataComponent* save = GameEntry::PersistentData();
    if (save != nullptr && DiamondText) DiamondText->SetText(std::to_string(save->GetDiamondCount()));
}

engine::GameObject* StatusFormBase::PickCoinEffect() const {
    for (const engine::Ref<engine::GameObject>& effect : coinEffects) {
        const auto* system = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
        if (system != nullptr && !system->IsPlaying()) return effect.Get();
    }
    return nullptr;
}

engine::GameObject* StatusFormBase::PickDiamondEffect() const {
    for (const engine::Ref<engine::GameObject>& effect : diamondEffects) {
        const auto* system = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
        if (system != nullptr && !system->IsPlaying()) return effect.Get();
    }
    return nullptr;
}

// The choice is not remembered: AddCoins picks again and finds the same effect only if no slot has
// changed its playing state. Place the effect right before adding.
void StatusFormBase::SetCoinEffectPosition(const engine::Transform* source, engine::RectTransform* icon) {
    PlaceEffect(PickCoinEffect(), source, icon);
}

void StatusFormBase::SetDiamondEffectPosition(const engine::Transform* source, engine::RectTransform* icon) {
    PlaceEffect(PickDiamondEffect(), source, icon);
}

// Both currencies share one target, so placing a diamond effect after a coin effect also redirects
// the coin particles. A null source keeps the effect where it is but still changes the target;
// with no free effect the old target stays.
void StatusFormBase::PlaceEffect(engine::GameObject* effect, const engine::Transform* source,
                                 engine::RectTransform* icon) {
    if (effect == nullptr) return;
    if (source != nullptr) effect->GetTransform()->SetPosition(source->Position());
    tagTransform = icon;
}

bool StatusFormBase::PlayEffect(engine::GameObject* effect) {
    if (effect == nullptr) return false;
    if (engine::RectTransform* target = tagTransform.Get())
        if (auto* move = effect->GetComponent<ParMove>()) move->Play(target);
    // True means that an effect was free, even if no target was set and nothing flew. AddDiamond
    // ties its sound to this result; AddCoins plays its sound regardless.
    return true;
}

void StatusFormBase::AddCoins(const BigInteger& diff, bool saved) {
    PersistentDataComponent* save = GameEntry::PersistentData();
    if (save == nullptr) return;
    if (!saved && diff > 0) {
        PlayEffect(PickCoinEffect());
        PlaySound(Constant::Sound::TaskCoin);
    }
    // The count has to start from the total before the change. If the save already holds 1200
    // including a diff of 200, it starts at 1000; otherwise the balance is copied here, before
    // AddCoinCount alters it.
    BigInteger start = save->GetCoinCount();
    if (saved)
        start -= diff;
    else if (!save->AddCoinCount(diff))
        return;  // refused (logged): the balance and its label stay
    // Two routines writing the same label would make it flicker between their values, so the older
    // one ends first.
    StopRoutine(coinCoroutine);
    coinCoroutine = StartRoutine(CoinCountUp(start, diff));
}

void StatusFormBase::AddDiamond(int diff) {
    PersistentDataComponent* save = GameEntry::PersistentData();
    if (save == nullptr) return;
    if (diff > 0 && PlayEffect(PickDiamondEffect())) PlaySound(Constant::Sound::GotDiamond);
    const int start = save->GetDiamondCount();
    StopRoutine(diamondCoroutine);
    diamondCoroutine = StartRoutine(DiamondCountUp(start, diff));
    // The routine has its own start and diff and does not read the save, so saving after its start
    // is fine. Saving must precede the event, so that a listener reading the save finds the new
    // total.
    save->SetDiamondCount(start + diff);
    if (framework::EventPool* events = GameEntry::Event()) {
        auto* changed = framework::ReferencePool::Acquire<CommonEvent>();
        changed->EventType = CommonEventType::DiamondChanged;
        // A pooled event may still carry data from its last use.
        changed->ExtraData.reset();
        events->Fire(this, changed);
    }
}

// Both parameters are copies because the routine outlives AddCoins, whose diff may refer into the
// arguments of an event.
engine::Routine StatusFormBase::CoinCountUp(BigInteger start, BigInteger diff) {
    if (diff == 0)
        co_await engine::NextFrame();
    else if (diff > 0)
        UIExtension::PlayCoinAnimation(CoinIcon(), ZoomTween);
    float t = 0.0f;
    while (t < CountUpDuration) {
        t += engine::Time::DeltaTime();
        const int percent = static_cast<int>(engine::Mathf::Clamp01(t / CountUpDuration) * 100.0f);
        // Multiplying comes first to keep integer division from losing small amounts. From 1000
        // with a diff of 50, at 0.25 seconds percent is 50 and the label shows 1000 + 2500 / 100 =
        // 1025; 50 / 100 on its own would be 0.
        if (CoinText) CoinText->SetText((start + diff * percent / 100).CustomString());
        co_await engine::EndOfFrame();
    }
    if (CoinText) CoinText->SetText((start + diff).CustomString());
}

engine::Routine StatusFormBase::DiamondCountUp(int start, int diff) {
    if (diff == 0)
        co_await engine::NextFrame();
    else if (diff > 0)
        UIExtension::PlayDiamondAnimation(DiamondIcon(), ZoomTween);
    float t = 0.0f;
    while (t < CountUpDuration) {
        t += engine::Time::DeltaTime();
        const float progress = engine::Mathf::Clamp01(t / CountUpDuration);
        if (DiamondText)
            DiamondText->SetText(std::to_string(start + static_cast<int>(static_cast<float>(diff) * progress)));
        co_await engine::EndOfFrame();
    }
    // The sum is repeated in integers because a float can't hold every whole number above
    // 16777216, so a very large diff could end slightly off.
    if (DiamondText) DiamondText->SetText(std::to_string(start + diff));
}

}  // namespace Quillory

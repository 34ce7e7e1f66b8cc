// A row of the achievements dialog: its display of the achievement's record and the claim of a level.
#include "game/ui/achievement_item.h"

#include <climits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "game/core/big_integer.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/data/achievement_events.h"
#include "game/data/achievement_instance.h"
#include "game/data/dr_acheive.h"
#include "game/data/persistent_data_component.h"
#include "game/data/sound_extension.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/achievement_form.h"
#include "game/ui/ui_extension.h"

namespace Quillory {

namespace {

// Draws one achievement row from its table row and the achievement's live record, and turns a tap
// into a claim. SetData binds the row and draws it in full; after that, RefreshAchievement events
// redraw just the progress and panels, and a successful claim draws everything again. The record's
// level counts the levels already claimed, so it doubles as the index of the next level in the
// table's target, reward and trophy lists. A claim therefore notes that index before the record
// moves on, then pays through the dialog given to SetData.
constexpr std::string_view CoinIcon = "U_Icon_Coin_1";
constexpr std::string_view DiamondIcon = "U_Icon_Diamond_1";

void SetShown(engine::GameObject* part, bool shown) {
    if (part != nullptr) part->SetActive(shown);
}

// Gives null past the end of the list. Rewards and trophies are lists separate from the targets,
// so a level can have a target and still lack an entry in one of them.
template <class T>
const T* Entry(const std::vector<T>& entries, std::size_t index) {
    return index < entries.size() ? &entries[index] : nullptr;
}

}  // namespace

// ---- display ----

void AchievementItem::SetData(AchievementForm* parent, const DRAcheive* acheive) {
    // A null table row is stored too: drawing, claims and events then return early. Otherwise the
    // type must be set before the drawing below, which finds the record by it.
    _Parent = parent;
    _AchievementTable = acheive;
    if (acheive == nullptr) return;
    _AchievementType = AchievementInstance::Instance().GetAchievementByTableId(acheive->AchievementType(),
                                                                               acheive->AchievementSubType());
    if (AchievementInstance::Instance().GetAchievement(_AchievementType) == nullptr)
        framework::Log::Warning(
            "Achievement row {0} (tab {1}, index {2}) has no achievement type; it shows no progress.", acheive->Id(),
            acheive->AchievementType(), acheive->AchievementSubType());
    _RefreshAllUI(true, false);
}

void AchievementItem::_RefreshAllUI(bool isInit, bool isButtonClick) {
    const DRAcheive* row = _AchievementTable;
    if (row == nullptr) return;
    const AchievementInstance& achievements = AchievementInstance::Instance();
    const Achievement* record = achievements.GetAchievement(_AchievementType);
    const BigInteger count = record ? record->Count() : BigInteger(0);
    // With level 2 and five targets, the row shows targets[2], the third level. Without a record
    // it counts 0 and shows the first target.
    const std::size_t claimed = record ? static_cast<std::size_t>(record->level) : 0;
    const std::vector<BigInteger>& targets = row->AchievementTargets();
    const bool claimable = achievements.GetAchievementHasNewLevel(_AchievementType);

    if (isInit) {
        UIExtension::LoadUISprite(AchievementImage, row->AchievementIcon(), "Achievement row");
        AchievemenText->SetText(LocalizeFormatHelper::GetLocalizedString(row->AchievementDes()));
    }
    if (claimed < targets.size()) {
        const BigInteger& target = targets[claimed];
        if (row->AchievementTargetType() == 1) {
            AchievementSliderText->SetText(
                fmt::format("{0} / {1}", (claimable ? target : count).CustomString(), target.CustomString()));
            // The division is reached only below the target, so a counter that has run past it
            // gives a full bar: 30 of 120 gives 0.25, 150 of 120 gives 1.
            AchievementSlider->SetValue(count >= target ? 1.0f : count.DivideFloatLessOne(target));
        } else {
            AchievementSliderText->SetText(fmt::format("{0} / {1}", claimable ? 1 : 0, target.CustomString()));
            AchievementSlider->SetValue(claimable ? 1.0f : 0.0f);
        }
        SetShown(AchievementMaxTransform.Get(), false);
        SetShown(AchievementLockTransform.Get(), !claimable);
        ShowClaimable(claimable);
        // Both panels show the same level, so a row that turns claimable while shown has its trophy and reward.
        if (isInit || isButtonClick) ShowLevel(claimed);
    } else if (isInit || isButtonClick) {
        SetShown(AchievementMaxTransform.Get(), true);
        SetShown(AchievementLockTransform.Get(), false);
        ShowClaimable(false);
        UIExtension::LoadUISprite(AchievementMaxImage, row->AchievementCompleteIcon(), "Achievement row");
        AchievementSlider->SetValue(1.0f);
        AchievementSliderText->SetText(LocalizeFormatHelper::GetLocalizedString("Achieve_Complete"));
    }
}

// After a claim that leaves no further claimable level, this also ends the tween OnClaimClicked
// has just restarted; it plays on when the next level is claimable too.
void AchievementItem::ShowClaimable(bool shown) {
    // A hidden panel does not play: its claim tween ends at once, so that the panel shows at rest next time.
    if (!shown && AchievementUnLockAnimation->IsPlaying()) AchievementUnLockAnimation->Kill(true);
    SetShown(AchievementUnLockAnimation->GetGameObject(), shown);
}

// Expects a bound table row, which _RefreshAllUI has checked. A level without a reward entry
// blanks both labels, while one without a trophy entry leaves the images as they were.
void AchievementItem::ShowLevel(std::size_t level) {
    const DRAcheive& row = *_AchievementTable;
    const BigInteger* reward = Entry(row.AchievementRewardCounts(), level);
    const std::string rewardText = reward ? reward->CustomString() : std::string();
    const std::string* trophy = Entry(row.TrophyIcons(), level);
    const std::string currency(row.AchievementRewardType() == TaskRewardType::Coin ? CoinIcon : DiamondIcon);
    // Both panels are filled whichever one is visible, since a later event switches between them
    // without coming back here.
    for (const auto& [image, label] : {std::pair{AchievementLockImage, AchievementRewardLockText},
                                       std::pair{AchievementUnLockImage, AchievementRewardUnLockText}}) {
        label->SetText(rewardText);
        if (auto* icon = label->GetComponentInChildren<engine::Image>(true))
            UIExtension::LoadUISprite(engine::Ref<engine::Image>(icon), currency, "Achievement row");
        if (trophy != nullptr) UIExtension::LoadUISprite(image, *trophy, "Achievement row");
    }
}

// ---- claim ----

void AchievementItem::Start() {
    // Clearing first leaves exactly one listener, so that one tap makes one claim attempt.
    AchievementUnLockButton->onClick.RemoveAllListeners();
    AchievementUnLockButton->onClick.AddListener(this, &AchievementItem::OnClaimClicked);
}

void AchievementItem::OnClaimClicked() {
    const DRAcheive* row = _AchievementTable;
    // A tap while the last claim's tween plays comes from the same look of the row: it claims nothing more.
    if (row == nullptr || AchievementUnLockAnimation->IsPlaying()) return;
    if (framework::SoundComponent* sound = GameEntry::Sound())
        SoundExtension::PlaySound(*sound, Constant::Sound::ButtonTap);

    AchievementInstance& achievements = AchievementInstance::Instance();
    const Achievement* record = achievements.GetAchievement(_AchievementType);
    // The level is copied and the reward looked up before UpdateAchievement, because a successful
    // claim moves the record to the next level. Read afterwards, the row would pay the following
    // level's reward.
    const std::size_t before = record ? static_cast<std::size_t>(record->level) : 0;
    const BigInteger* reward = Entry(row->AchievementRewardCounts(), before);
    if (achievements.UpdateAchievement(_AchievementType)) {
        // Restarted before the redraw, so that the redraw can still end the tween if the panel is
        // to be hidden. It also makes further taps return early while it plays.
        AchievementUnLockAnimation->Restart();
        if (reward != nullptr)
            Pay(*reward);
        else
            framework::Log::Warning("Achievement row {0} has no reward for level {1}; the claim pays nothing.",
                                    row->Id(), before + 1);
        // With three targets, claiming from level 2 gives 2 + 1 == 3 and plays the completion
        // tween; claiming from level 0 or 1 does not.
        if (before + 1 == row->AchievementTargets().size()) AchievementCompleteAnimation->Restart();
        // Drawn as an initial refresh, because the next level brings a new trophy and reward, or
        // the completed plate, which an event refresh would skip.
        _RefreshAllUI(true, false);
    }
    // Sent whether or not the claim succeeded. Without saved data the player level is reported as
    // 0.
    PersistentDataComponent* save = GameEntry::PersistentData();
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK())
        sdk->SendEvent_Achievement(row->Id(), save ? save->GetPlayerLevel() : 0);
}

// The effect's start position is given before the balance is raised, in both currencies. If the
// dialog is gone, nothing is paid.
void AchievementItem::Pay(const BigInteger& reward) {
    AchievementForm* parent = _Parent.Get();
    if (parent == nullptr) return;
    const engine::Transform* source = AchievementLockImage->GetTransform();
    if (_AchievementTable->AchievementRewardType() == TaskRewardType::Coin) {
        parent->SetCoinEffectPosition(source);
        parent->AddCoins(reward, false);
        return;
    }
    // The diamond balance is raised by an int, so the range is checked first: std::stoi throws for
    // a value such as 2147483648. Coins stay a BigInteger and need no such limit.
    if (reward < 0 || reward > INT_MAX) {
        framework::Log::Warning("Achievement row {0}: the diamond reward {1} is out of range; the claim pays nothing.",
                                _AchievementTable->Id(), reward.ToString());
        return;
    }
    parent->SetDiamondEffectPosition(source);
    parent->AddDiamond(std::stoi(reward.ToString()));
}

// ---- events ----

void AchievementItem::OnEnable() {
    if (framework::EventPool* events = GameEntry::Event())
        events->Subscribe(AchievementSystemEvent::EventId(), {this, &AchievementItem::_OnAchievementSystemEvent});
}

// Must name the same event id and handler as OnEnable, or the subscription would outlive the row's
// enabled time.
void AchievementItem::OnDisable() {
    if (framework::EventPool* events = GameEntry::Event())
        events->Unsubscribe(AchievementSystemEvent::EventId(), {this, &AchievementItem::_OnAchievementSystemEvent});
}

void AchievementItem::_OnAchievementSystemEvent(void* /*sender*/, const framework::GameEventArgs& e) {
    // The cast relies on the subscription being made under AchievementSystemEvent's own id; a
    // handler added for another id must not share this method.
    const auto& event = static_cast<const AchievementSystemEvent&>(e);
    if (event.Type != AchievementEventType::RefreshAchievement) return;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such an event is ignored.
    const auto* type = std::any_cast<AchievementType>(&event.Data);
    if (type != nullptr && *type == _AchievementType && _AchievementTable != nullptr) _RefreshAllUI(false, false);
}

// ---- template references ----

void AchievementItem::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    // Keep this list in step with the QUILLORY_FIELD lines below: a name missing here is rejected
    // as unknown when a template supplies it, and one missing there is accepted but never read.
    static constexpr std::string_view kFields[] = {"AchievementImage",          "AchievemenText",
                                                   "AchievementSlider",         "AchievementSliderText",
                                                   "AchievementLockTransform",  "AchievementLockImage",
                                                   "AchievementRewardLockText", "AchievementUnLockAnimation",
                                                   "AchievementUnLockImage",    "AchievementRewardUnLockText",
                                                   "AchievementUnLockButton",   "AchievementMaxTransform",
                                                   "AchievementMaxImage",       "AchievementCompleteAnimation"};
    engine::RejectUnknownFields(fields, {kFields});
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the achievement row needs this reference");
    };
// The template key is the member's own name turned into a string, so renaming a member also
// changes the key that templates must use.
#define QUILLORY_FIELD(name) require(#name, name)
    QUILLORY_FIELD(AchievementImage);
    QUILLORY_FIELD(AchievemenText);
    QUILLORY_FIELD(AchievementSlider);
    QUILLORY_FIELD(AchievementSliderText);
    QUILLORY_FIELD(AchievementLockTransform);
    QUILLORY_FIELD(AchievementLockImage);
    QUILLORY_FIELD(AchievementRewardLockText);
    QUILLORY_FIELD(AchievementUnLockAnimation);
    QUILLORY_FIELD(AchievementUnLockImage);
    QUILLORY_FIELD(AchievementRewardUnLockText);
    QUILLORY_FIELD(AchievementUnLockButton);
    QUILLORY_FIELD(AchievementMaxTransform);
    QUILLORY_FIELD(AchievementMaxImage);
    QUILLORY_FIELD(AchievementCompleteAnimation);
#undef QUILLORY_FIELD
}

}  // namespace Quillory
